#include "platform/http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sha256.h"

namespace mopli {

namespace fs = std::filesystem;

namespace {
constexpr const char* ANY_PROTOCOL = "http,https";
constexpr const char* HTTPS = "https";

// The curl results that have a kind of their own; every other error is a network failure.
struct CodeKind {
  CURLcode code;
  HttpFailure kind;
};
constexpr CodeKind CODE_KINDS[] = {
    {CURLE_OPERATION_TIMEDOUT, HttpFailure::timeout},
    {CURLE_FILESIZE_EXCEEDED, HttpFailure::too_large},
};

// The system's folder of certificates by subject hash, when curl knows one: OpenSSL reads
// from it only the certificates a chain needs, where the bundle file would be parsed whole
// (tens of milliseconds of one frame) at every connection.
const char* system_ca_folder() {
  static const char* folder = [] {
    const char* dir = curl_version_info(CURLVERSION_NOW)->capath;
    std::error_code ec;
    return dir && fs::is_directory(dir, ec) ? dir : nullptr;
  }();
  return folder;
}

HttpFailure kind_of(CURLcode code) {
  for (const auto& k : CODE_KINDS)
    if (k.code == code) return k.kind;
  return HttpFailure::network;
}

int g_transfers = 0;  // easy handles in the multi handle

// How long one poll may wait for the network, so that a frame is never held for long.
constexpr auto POLL_BUDGET = std::chrono::milliseconds(2);

// One multi handle carries every transfer; made with the first request, kept until exit.
CURLM* multi() {
  static CURLM* handle = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return handle;
}
}  // namespace

struct HttpRequest::Impl {
  CURL* easy = nullptr;
  bool done = false;
  int status = 0;
  std::string error;
  HttpFailure failure = HttpFailure::none;
  int64_t max_bytes = -1;
  bool too_large = false;
  std::string body;
  int64_t received = 0;
  int64_t total = -1;
  char curl_error[CURL_ERROR_SIZE] = {};

  // Downloads only: the target path, its part file being written and the digest it must have.
  std::string path;
  std::FILE* file = nullptr;
  Sha256 digest;
  std::string want_sha256;
  Http::AcceptFile accept;
  bool write_failed = false;

  ~Impl() {
    detach();
    if (file) {
      std::fclose(file);
      std::error_code ec;
      fs::remove(part(), ec);
    }
  }

  std::string part() const { return path + ".part"; }

  void fail(HttpFailure kind, std::string why) {
    failure = kind;
    error = std::move(why);
  }

  void fail_to_start(std::string why) {
    fail(HttpFailure::start, std::move(why));
    done = true;
    if (file) settle_download();
  }

  void start(const std::string& url, const HttpOptions& opts) {
    easy = curl_easy_init();
    if (!easy) return fail_to_start("cannot start a request");
    auto timeout_ms = std::max(1L, std::lround(opts.timeout_sec * 1000.0));
    const char* protocols = opts.https_only ? HTTPS : ANY_PROTOCOL;
    max_bytes = opts.max_bytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(opts.max_redirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opts.ca_file.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, opts.ca_file.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    } else if (const char* folder = system_ca_folder()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
      curl_easy_setopt(easy, CURLOPT_CAPATH, folder);
    }
    if (max_bytes >= 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mopli");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curl_error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi(), easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      easy = nullptr;
      return fail_to_start("cannot start a request");
    }
    ++g_transfers;
  }

  static size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Impl*>(user);
    size_t len = size * count;
    if (self->total < 0) self->read_total();
    if (self->max_bytes >= 0 && self->received + static_cast<int64_t>(len) > self->max_bytes) {
      self->too_large = true;
      return 0;
    }
    if (self->file) {
      if (std::fwrite(data, 1, len, self->file) != len) {
        self->write_failed = true;
        return 0;  // a short count makes curl abort the transfer
      }
      self->digest.update(data, len);
    } else {
      self->body.append(data, len);
    }
    self->received += static_cast<int64_t>(len);
    return len;
  }

  void read_total() {
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) total = length;
  }

  void finish(CURLcode code) {
    long response = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response);
    status = static_cast<int>(response);
    if (total < 0) read_total();
    if (write_failed) {
      fail(HttpFailure::write, "cannot write " + part());
    } else if (too_large) {
      fail(HttpFailure::too_large, "body larger than " + std::to_string(max_bytes) + " bytes");
    } else if (code != CURLE_OK) {
      fail(kind_of(code), curl_error[0] ? curl_error : curl_easy_strerror(code));
    }
    detach();
    if (file) settle_download();
    done = true;
  }

  // Closes the part file and either moves it over the target or removes it.
  void settle_download() {
    bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    bool closed = std::fclose(file) == 0;
    file = nullptr;
    bool complete = error.empty() && status / 100 == 2;
    if (complete && !(flushed && closed)) fail(HttpFailure::write, "cannot write " + part());
    if (complete && error.empty() && digest.hex_digest() != want_sha256) fail(HttpFailure::digest, "digest mismatch");
    if (complete && error.empty() && accept && !accept(part())) fail(HttpFailure::rejected, "file refused");
    std::error_code ec;
    if (complete && error.empty()) {
      fs::rename(part(), path, ec);
      if (!ec) return;
      fail(HttpFailure::write, "cannot rename " + part() + ": " + ec.message());
    }
    fs::remove(part(), ec);
  }

  void detach() {
    if (!easy) return;
    curl_multi_remove_handle(multi(), easy);
    curl_easy_cleanup(easy);
    easy = nullptr;
    --g_transfers;
  }
};

HttpRequest::HttpRequest(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
HttpRequest::~HttpRequest() = default;

bool HttpRequest::done() const { return impl_->done; }
bool HttpRequest::ok() const { return impl_->done && impl_->error.empty() && impl_->status / 100 == 2; }
int HttpRequest::status() const { return impl_->status; }
const std::string& HttpRequest::error() const { return impl_->error; }
HttpFailure HttpRequest::failure() const { return impl_->failure; }
const std::string& HttpRequest::body() const { return impl_->body; }
int64_t HttpRequest::received() const { return impl_->received; }
int64_t HttpRequest::total() const { return impl_->total; }

std::unique_ptr<HttpRequest> Http::get(const std::string& url, const HttpOptions& opts) {
  auto impl = std::make_unique<HttpRequest::Impl>();
  impl->start(url, opts);
  return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(impl)));
}

std::unique_ptr<HttpRequest> Http::download(const std::string& url, const std::string& path,
                                            const HttpOptions& opts, const std::string& sha256_hex,
                                            AcceptFile accept) {
  auto impl = std::make_unique<HttpRequest::Impl>();
  impl->path = path;
  impl->want_sha256 = sha256_hex;
  impl->accept = std::move(accept);
  impl->file = std::fopen(impl->part().c_str(), "wb");
  if (!impl->file)
    impl->fail_to_start("cannot write " + impl->part());
  else
    impl->start(url, opts);
  return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(impl)));
}

void Http::poll() {
  if (g_transfers == 0) return;
  const auto until = std::chrono::steady_clock::now() + POLL_BUDGET;
  while (true) {
    int running = 0;
    curl_multi_perform(multi(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi(), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURLcode code = msg->data.result;  // read before finish() removes the handle
      HttpRequest::Impl* req = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &req);
      req->finish(code);
    }
    if (running == 0 || std::chrono::steady_clock::now() >= until) return;
    // A short wait for the sockets: a fast server's answer then arrives in this frame rather
    // than one round trip per frame.
    curl_multi_poll(multi(), nullptr, 0, 1, nullptr);
  }
}

}  // namespace mopli
