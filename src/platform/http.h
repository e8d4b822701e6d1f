#pragma once
// HTTP GET for the main loop. A request runs in the background and advances only inside
// Http::poll(), which the loop calls once a frame: no threads of our own, and every field of a
// request changes only there. Only http:// and https:// addresses are fetched (https:// alone
// with `https_only`); redirects are followed up to `max_redirects`; certificates and host
// names are always verified, against the system's trust store unless `ca_file` names another.
//
//   auto req = Http::get(url, opts);                  // body into memory
//   auto dl = Http::download(url, path, opts, sha);   // body streamed into "<path>.part"
//   ... each frame: Http::poll(); if (req->done()) ...
//
// The caller owns the request; destroying it cancels a transfer still running (and removes
// a download's ".part" file). A request that cannot be started comes back already done, with
// an error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mopli {

struct HttpOptions {
  double timeout_sec = 5.0;  // the whole request, redirects included
  bool https_only = false;   // refuse http:// addresses and redirects to them
  int max_redirects = 5;     // one more ends the request with an error
  // A body announced as, or growing to, more bytes than this ends the request (too_large)
  // before anything beyond the cap is kept; -1: no cap.
  int64_t max_bytes = -1;
  std::string ca_file;  // a PEM file of the authorities to trust instead of the system's
};

// Why a request ended without its whole body.
enum class HttpFailure {
  none,
  start,      // could not be started
  network,    // no connection, refused address or redirect, certificate, broken transfer
  timeout,
  too_large,  // beyond max_bytes
  write,      // the part file could not be written
  digest,     // the body's SHA-256 is not the one asked for
  rejected,   // the download's accept check refused the file
};

class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool done() const;
  // Done, with a 2xx response and no error; for a download, the file is in place.
  bool ok() const;
  // The response code of the final response (after redirects); 0 when none arrived.
  int status() const;
  // Why the request failed, in words and as a kind. Empty (none) while running and when a
  // whole response arrived, whatever its code (a 404 is a response, not an error).
  const std::string& error() const;
  HttpFailure failure() const;
  // The body of a request into memory (empty for a download).
  const std::string& body() const;
  // Bytes of the body received so far, and the size the server announced (-1 until known or
  // when it announces none).
  int64_t received() const;
  int64_t total() const;

 private:
  friend class Http;
  struct Impl;
  explicit HttpRequest(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class Http {
 public:
  // Looks at a finished download's part file before it replaces the target; false refuses it.
  using AcceptFile = std::function<bool(const std::string& part_path)>;

  // GET into memory.
  static std::unique_ptr<HttpRequest> get(const std::string& url, const HttpOptions& opts);
  // GET streamed into "<path>.part". The part file becomes path (replacing any file there)
  // only when the transfer completed with a 2xx code, the lower-case hexadecimal SHA-256 of
  // the body equals sha256_hex and `accept` (when given) takes it; otherwise it is removed
  // and path is left as it was.
  static std::unique_ptr<HttpRequest> download(const std::string& url, const std::string& path,
                                               const HttpOptions& opts, const std::string& sha256_hex,
                                               AcceptFile accept = {});
  // Advances every running request; called once a frame by the main loop. While requests run
  // it may wait up to 2 ms for their sockets, so an answer that is ready at once lands in the
  // same frame.
  static void poll();
};

}  // namespace mopli
