#include "platform/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "loopback_listen.h"
#include "platform/sha256.h"

namespace fs = std::filesystem;
using namespace mopli;

namespace {

const std::string BIG(1 << 20, 'x');

const std::string PACK = [] {
  std::string s(256 * 1024, '\0');
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(i * 7 + i / 1024);
  return s;
}();

std::string response(const char* status_line, const std::string& body) {
  return std::string("HTTP/1.1 ") + status_line + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A small HTTP server on 127.0.0.1 at a free port, one thread per connection. Fixed answers
// by path; "/silent" never answers, "/pack-held" sends half of PACK and waits for open_gate().
class LoopbackServer {
 public:
  LoopbackServer() {
    test::Listener l = test::listen_on_loopback();
    listen_fd_ = l.fd;
    port_ = l.port;
    acceptor_ = std::thread([this] { accept_loop(); });
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    acceptor_.join();
    for (auto& t : connections_) t.join();
    close(listen_fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }
  void open_gate() {
    {
      std::lock_guard lock(mu_);
      gate_open_ = true;
    }
    cv_.notify_all();
  }

 private:
  void accept_loop() {
    while (!stopping()) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listen_fd_, nullptr, nullptr);
      if (fd >= 0) connections_.emplace_back([this, fd] { serve(fd); });
    }
  }

  void serve(int fd) {
    std::string request;
    char buf[1024];
    ssize_t n;
    while (request.find("\r\n\r\n") == std::string::npos && (n = recv(fd, buf, sizeof buf, 0)) > 0)
      request.append(buf, static_cast<size_t>(n));
    auto start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    static const std::map<std::string, std::string> FIXED = {
        {"/ok", response("200 OK", "hello")},
        {"/missing", response("404 Not Found", "not found")},
        {"/moved", "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"/chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                     "3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n"},
        {"/broken", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten.."},
        {"/pack", response("200 OK", PACK)},
        {"/big", response("200 OK", BIG)},
        {"/big-unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + BIG},
        {"/hop1", "HTTP/1.1 302 Found\r\nLocation: /hop2\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"/hop2", "HTTP/1.1 302 Found\r\nLocation: /hop3\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"/hop3", "HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
    };
    std::unique_lock lock(mu_);
    if (auto it = FIXED.find(path); it != FIXED.end()) {
      send_all(fd, it->second);
    } else if (path == "/pack-held") {
      std::string whole = response("200 OK", PACK);
      size_t head = whole.size() - PACK.size() / 2;
      send_all(fd, whole.substr(0, head));
      cv_.wait(lock, [this] { return gate_open_ || stop_; });
      send_all(fd, whole.substr(head));
    } else {  // "/silent"
      cv_.wait(lock, [this] { return stop_; });
    }
    close(fd);
  }

  static void send_all(int fd, const std::string& data) {
    for (size_t at = 0; at < data.size();) {
      ssize_t n = send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }

  bool stopping() {
    std::lock_guard lock(mu_);
    return stop_;
  }

  int listen_fd_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor only, joined after it
  std::mutex mu_;
  std::condition_variable cv_;
  bool stop_ = false;
  bool gate_open_ = false;
};

HttpOptions timeout(double sec) {
  HttpOptions o;
  o.timeout_sec = sec;
  return o;
}
HttpOptions capped(int64_t max_bytes) {
  HttpOptions o;
  o.max_bytes = max_bytes;
  return o;
}
HttpOptions redirects(int n) {
  HttpOptions o;
  o.max_redirects = n;
  return o;
}
HttpOptions https_only() {
  HttpOptions o;
  o.https_only = true;
  return o;
}

// Polls as the main loop would, until the request is done or a generous bound passes.
template <class Until>
void poll_until(Until until) {
  for (int i = 0; i < 2000 && !until(); ++i) {
    Http::poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
void finish(HttpRequest& r) {
  poll_until([&] { return r.done(); });
}

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy of the machine must not see loopback requests
    dir_ = fs::temp_directory_path() / ("mopli_http_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream(target(), std::ios::binary) << "old pack";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path target() const { return dir_ / "pack.zip"; }
  fs::path part() const { return dir_ / "pack.zip.part"; }

  LoopbackServer server_;
  fs::path dir_;
};

}  // namespace

TEST_F(HttpTest, GetIntoMemory) {
  struct Case {
    const char* path;
    int status;
    const char* body;
    int64_t total;
  };
  const Case cases[] = {
      {"/ok", 200, "hello", 5},
      {"/missing", 404, "not found", 9},  // a response, not an error
      {"/moved", 200, "hello", 5},        // redirects are followed
      {"/chunked", 200, "abcdef", -1},    // no size announced
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto req = Http::get(server_.url(c.path), timeout(5.0));
    EXPECT_FALSE(req->done());
    finish(*req);
    ASSERT_TRUE(req->done());
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->status(), c.status);
    EXPECT_EQ(req->ok(), c.status == 200);
    EXPECT_EQ(req->body(), c.body);
    EXPECT_EQ(req->received(), static_cast<int64_t>(std::string(c.body).size()));
    EXPECT_EQ(req->total(), c.total);
  }
}

TEST_F(HttpTest, FailuresEndWithAnError) {
  std::string refused = LoopbackServer().url("/ok");  // nothing listens there any more
  struct Case {
    std::string url;
    int status;
  };
  const Case cases[] = {
      {server_.url("/silent"), 0},  // time-out
      {refused, 0},
      {server_.url("/broken"), 200},  // the body stops short of its announced size
      {"file://" + target().string(), 0},
      {"ftp://127.0.0.1:" + std::to_string(server_.port()) + "/ok", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto req = Http::get(c.url, timeout(0.3));
    finish(*req);
    ASSERT_TRUE(req->done());
    EXPECT_NE(req->error(), "");
    EXPECT_FALSE(req->ok());
    EXPECT_EQ(req->status(), c.status);
    EXPECT_EQ(req->body().find("old pack"), std::string::npos);  // no local file is read
  }
}

TEST_F(HttpTest, DownloadStreamsIntoPartFileThenReplacesTarget) {
  auto req = Http::download(server_.url("/pack-held"), target().string(), timeout(5.0), sha256_hex(PACK));
  auto half = static_cast<int64_t>(PACK.size() / 2);
  poll_until([&] { return req->received() >= half; });
  EXPECT_FALSE(req->done());
  EXPECT_EQ(req->received(), half);
  EXPECT_EQ(req->total(), static_cast<int64_t>(PACK.size()));
  EXPECT_TRUE(fs::exists(part()));
  EXPECT_EQ(read_file(target()), "old pack");

  server_.open_gate();
  finish(*req);
  EXPECT_TRUE(req->ok()) << req->error();
  EXPECT_EQ(req->received(), static_cast<int64_t>(PACK.size()));
  EXPECT_EQ(req->body(), "");
  EXPECT_TRUE(read_file(target()) == PACK);
  EXPECT_FALSE(fs::exists(part()));
}

TEST_F(HttpTest, FailedDownloadLeavesTargetAsItWas) {
  struct Case {
    const char* path;
    std::string sha256;
    int status;
    bool error;
  };
  const Case cases[] = {
      {"/missing", sha256_hex("not found"), 404, false},
      {"/broken", sha256_hex("only ten.."), 200, true},
      {"/pack", sha256_hex("another pack"), 200, true},
      {"/pack", "", 200, true},
      {"/silent", sha256_hex(""), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto req = Http::download(server_.url(c.path), target().string(), timeout(0.3), c.sha256);
    finish(*req);
    ASSERT_TRUE(req->done());
    EXPECT_FALSE(req->ok());
    EXPECT_EQ(req->status(), c.status);
    EXPECT_EQ(!req->error().empty(), c.error) << req->error();
    EXPECT_EQ(read_file(target()), "old pack");
    EXPECT_FALSE(fs::exists(part()));
  }

  auto unwritable = Http::download(server_.url("/pack"), (dir_ / "no/such/dir/pack.zip").string(), timeout(5.0), "");
  EXPECT_TRUE(unwritable->done());  // cannot be started: done at once
  EXPECT_NE(unwritable->error(), "");
}

TEST_F(HttpTest, DestroyingCancelsAndRemovesPartFile) {
  auto req = Http::download(server_.url("/pack-held"), target().string(), timeout(5.0), sha256_hex(PACK));
  poll_until([&] { return req->received() > 0; });
  ASSERT_FALSE(req->done());
  req.reset();
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_EQ(read_file(target()), "old pack");
  Http::poll();  // nothing left to advance
}

TEST_F(HttpTest, OptionsBoundWhatIsFetched) {
  constexpr int64_t CAP = 64 * 1024;
  struct Case {
    const char* path;
    HttpOptions opts;
    HttpFailure failure;
    int status;
  };
  const Case cases[] = {
      {"/big", capped(CAP), HttpFailure::too_large, 200},  // refused by its announced size
      {"/big-unannounced", capped(CAP), HttpFailure::too_large, 200},
      {"/big", capped(int64_t(BIG.size())), HttpFailure::none, 200},
      {"/hop2", redirects(3), HttpFailure::none, 200},  // three redirects
      {"/hop1", redirects(3), HttpFailure::network, 302},
      {"/ok", https_only(), HttpFailure::network, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto req = Http::get(server_.url(c.path), c.opts);
    finish(*req);
    ASSERT_TRUE(req->done());
    EXPECT_EQ(req->failure(), c.failure) << req->error();
    EXPECT_EQ(req->error().empty(), c.failure == HttpFailure::none);
    EXPECT_EQ(req->status(), c.status);
    if (c.opts.max_bytes >= 0) {
      EXPECT_LE(static_cast<int64_t>(req->body().size()), c.opts.max_bytes);
    }
  }

  // A download beyond the cap keeps nothing: the part file goes and the target stays.
  auto dl = Http::download(server_.url("/big-unannounced"), target().string(), capped(CAP), sha256_hex(BIG));
  finish(*dl);
  EXPECT_EQ(dl->failure(), HttpFailure::too_large);
  EXPECT_LE(dl->received(), CAP);
  EXPECT_EQ(read_file(target()), "old pack");
  EXPECT_FALSE(fs::exists(part()));
}

TEST_F(HttpTest, AcceptCheckSeesThePartFileAndCanRefuseIt) {
  for (bool take : {false, true}) {
    std::string seen;
    auto req = Http::download(server_.url("/pack"), target().string(), {}, sha256_hex(PACK), [&](const std::string& p) {
      seen = read_file(p);
      return take;
    });
    finish(*req);
    EXPECT_TRUE(seen == PACK);
    EXPECT_EQ(req->ok(), take);
    EXPECT_EQ(req->failure(), take ? HttpFailure::none : HttpFailure::rejected);
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_EQ(read_file(target()) == PACK, take);
  }
}
