#pragma once
// HTTP GET for the main loop. A request runs in the background and advances only inside
// Http::poll(), which the loop calls once a frame: no threads of our own, and every field of a
// request changes only there. Only http:// and https:// addresses are fetched; redirects are
// followed; certificates are checked.
//
//   auto req = Http::get(url, 5.0);                  // body into memory
//   auto dl = Http::download(url, path, 120.0, sha); // body streamed into "<path>.part"
//   ... each frame: Http::poll(); if (req->done()) ...
//
// The caller owns the request; destroying it cancels a transfer still running (and removes
// a download's ".part" file). A request that cannot be started comes back already done, with
// an error.
#include <cstdint>
#include <memory>
#include <string>

namespace mopli {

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
  // Why the request failed: no connection, time-out, broken transfer, a file that could not
  // be written, or a digest that did not match. Empty while running and when a whole response
  // arrived, whatever its code (a 404 is a response, not an error).
  const std::string& error() const;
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
  // GET into memory, given up after timeout_sec seconds in all.
  static std::unique_ptr<HttpRequest> get(const std::string& url, double timeout_sec);
  // GET streamed into "<path>.part". The part file becomes path (replacing any file there)
  // only when the transfer completed with a 2xx code and the lower-case hexadecimal SHA-256
  // of the body equals sha256_hex; otherwise it is removed and path is left as it was.
  static std::unique_ptr<HttpRequest> download(const std::string& url, const std::string& path,
                                               double timeout_sec, const std::string& sha256_hex);
  // Advances every running request; called once a frame by the main loop.
  static void poll();
};

}  // namespace mopli
