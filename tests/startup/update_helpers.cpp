#include "update_helpers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "loopback_listen.h"
#include "platform/http.h"
#include "platform/json.h"

namespace mopli::test {

namespace fs = std::filesystem;

// --- Certificates ---------------------------------------------------------------------------

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void add_ext(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  ASSERT_NE(ext, nullptr) << value;
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `key` named `cn`, issued by issuer (itself when null), valid for a day;
// signed by the caller once its extensions are added.
Cert make_cert(EVP_PKEY* key, const char* cn, X509* issuer, long serial) {
  Cert cert(X509_new());
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  return cert;
}

}  // namespace

struct TestCa::Leaf {
  Key key;
  Cert cert;
};

struct TestCa::Impl {
  Key key;
  Cert cert;
  mutable long serial = 2;
};

TestCa::TestCa(const std::string& dir) : impl_(std::make_unique<Impl>()) {
  impl_->key.reset(EVP_EC_gen("P-256"));
  impl_->cert = make_cert(impl_->key.get(), "Mopli test authority", nullptr, 1);
  X509* c = impl_->cert.get();
  add_ext(c, c, NID_basic_constraints, "critical,CA:TRUE");
  add_ext(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
  add_ext(c, c, NID_subject_key_identifier, "hash");
  X509_sign(c, impl_->key.get(), EVP_sha256());
  ca_file_ = dir + "/test_ca.pem";
  FILE* f = std::fopen(ca_file_.c_str(), "w");
  EXPECT_NE(f, nullptr) << ca_file_;
  if (!f) return;
  PEM_write_X509(f, c);
  std::fclose(f);
}

TestCa::~TestCa() = default;

std::shared_ptr<TestCa::Leaf> TestCa::issue(const std::string& alt_names) const {
  auto leaf = std::make_shared<Leaf>();
  leaf->key.reset(EVP_EC_gen("P-256"));
  leaf->cert = make_cert(leaf->key.get(), "mopli test server", impl_->cert.get(), ++impl_->serial);
  X509* c = leaf->cert.get();
  add_ext(c, impl_->cert.get(), NID_basic_constraints, "critical,CA:FALSE");
  add_ext(c, impl_->cert.get(), NID_ext_key_usage, "serverAuth");
  add_ext(c, impl_->cert.get(), NID_subject_alt_name, alt_names.c_str());
  X509_sign(c, impl_->key.get(), EVP_sha256());
  return leaf;
}

// --- Answers ---------------------------------------------------------------------------------

Answer Answer::of(std::string body, int code) {
  Answer a;
  a.code = code;
  a.body = std::move(body);
  return a;
}
Answer Answer::silent() {
  Answer a;
  a.send = Send::nothing;
  return a;
}
Answer Answer::redirect(std::string to) {
  Answer a = of("", 302);
  a.location = std::move(to);
  return a;
}
Answer Answer::cut_after(size_t bytes) const {
  Answer a = *this;
  a.send = Send::cut;
  a.part = bytes;
  return a;
}
Answer Answer::dripping_after(size_t bytes) const {
  Answer a = *this;
  a.send = Send::drip;
  a.part = bytes;
  return a;
}
Answer Answer::announcing(int64_t bytes) const {
  Answer a = *this;
  a.length = bytes;
  return a;
}

// --- The server -----------------------------------------------------------------------------

struct HostileServer::Tls {
  std::shared_ptr<TestCa::Leaf> leaf;
  SSL_CTX* ctx = nullptr;
  ~Tls() { SSL_CTX_free(ctx); }
};

namespace {

constexpr auto DRIP_EVERY = std::chrono::seconds(1);
constexpr auto WAIT_SLICE = std::chrono::milliseconds(10);

bool ssl_send(SSL* ssl, const char* data, size_t size) {
  while (size > 0) {
    int n = SSL_write(ssl, data, static_cast<int>(std::min<size_t>(size, 1 << 14)));
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string head_of(const Answer& a) {
  std::string h = "HTTP/1.1 " + std::to_string(a.code) + " Answer\r\nConnection: close\r\n";
  int64_t length = a.length == Answer::BODY_SIZE ? static_cast<int64_t>(a.body.size()) : a.length;
  if (length != Answer::NO_LENGTH) h += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!a.location.empty()) h += "Location: " + a.location + "\r\n";
  return h + "\r\n";
}

}  // namespace

HostileServer::HostileServer(const TestCa& ca, const std::string& alt_names) : tls_(std::make_unique<Tls>()) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
  tls_->leaf = ca.issue(alt_names);
  tls_->ctx = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(tls_->ctx, tls_->leaf->cert.get());
  SSL_CTX_use_PrivateKey(tls_->ctx, tls_->leaf->key.get());

  Listener l = listen_on_loopback();
  listen_fd_ = l.fd;
  port_ = l.port;
  acceptor_ = std::thread([this] { accept_loop(); });
}

HostileServer::~HostileServer() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  cv_.notify_all();
  acceptor_.join();
  for (auto& t : connections_) t.join();
  close(listen_fd_);
}

void HostileServer::answer(const std::string& path, Answer a) {
  std::lock_guard lock(mu_);
  answers_[path] = std::move(a);
}

std::vector<std::string> HostileServer::requests() {
  std::lock_guard lock(mu_);
  return requests_;
}

bool HostileServer::stopping() {
  std::lock_guard lock(mu_);
  return stop_;
}

void HostileServer::accept_loop() {
  while (!stopping()) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = accept(listen_fd_, nullptr, nullptr);
    if (fd >= 0) connections_.emplace_back([this, fd] { serve(fd); });
  }
}

void HostileServer::serve(int fd) {
  SSL* ssl = SSL_new(tls_->ctx);
  SSL_set_fd(ssl, fd);
  std::string request;
  if (SSL_accept(ssl) == 1) {
    char buf[1024];
    int n;
    while (request.find("\r\n\r\n") == std::string::npos && (n = SSL_read(ssl, buf, sizeof buf)) > 0)
      request.append(buf, static_cast<size_t>(n));
  }
  auto start = request.find(' ') + 1;
  std::string target = request.empty() ? "" : request.substr(start, request.find(' ', start) - start);
  std::string path = target.substr(0, target.find('?'));
  Answer a = Answer::of("not here", 404);
  {
    std::lock_guard lock(mu_);
    if (!target.empty()) requests_.push_back(target);
    if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
  }
  bool clean = !request.empty() && send_body(ssl, a);
  if (clean) SSL_shutdown(ssl);
  SSL_free(ssl);
  close(fd);
}

// Sends the answer's head and body as its kind says; false when the connection is to drop
// without a clean close.
bool HostileServer::send_body(void* ssl_ptr, const Answer& a) {
  SSL* ssl = static_cast<SSL*>(ssl_ptr);
  if (a.send == Answer::Send::nothing) {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return stop_; });
    return false;
  }
  std::string head = head_of(a);
  if (!ssl_send(ssl, head.data(), head.size())) return false;
  size_t at = a.send == Answer::Send::whole ? a.body.size() : std::min(a.part, a.body.size());
  if (!ssl_send(ssl, a.body.data(), at)) return false;
  if (a.send == Answer::Send::cut) return false;
  while (a.send == Answer::Send::drip && at < a.body.size()) {
    auto next = std::chrono::steady_clock::now() + DRIP_EVERY;
    while (std::chrono::steady_clock::now() < next) {
      if (stopping()) return false;
      std::this_thread::sleep_for(WAIT_SLICE);
    }
    if (!ssl_send(ssl, a.body.data() + at, 1)) return false;
    ++at;
  }
  return true;
}

// --- Packs, manifests, folders ----------------------------------------------------------------

namespace {

uint32_t crc32_of(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

std::string zip_of(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string out, central;
  for (const auto& [name, data] : files) {
    const uint32_t crc = crc32_of(data), size = static_cast<uint32_t>(data.size());
    const uint32_t offset = static_cast<uint32_t>(out.size());
    auto common = [&](std::string& s) {
      put16(s, 20);  // version needed
      put16(s, 0);   // flags
      put16(s, 0);   // stored
      put16(s, 0);   // time
      put16(s, 0x21);  // date: 1980-01-01
      put32(s, crc);
      put32(s, size);
      put32(s, size);
      put16(s, static_cast<uint32_t>(name.size()));
      put16(s, 0);  // extra
    };
    put32(out, 0x04034b50);
    common(out);
    out += name + data;
    put32(central, 0x02014b50);
    put16(central, 20);  // made by
    common(central);
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    put32(central, 0);  // external attributes
    put32(central, offset);
    central += name;
  }
  const uint32_t at = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(files.size()));
  put16(out, static_cast<uint32_t>(files.size()));
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, at);
  put16(out, 0);
  return out;
}

std::string manifest_json(int version, const std::string& file, const std::string& sha256, const std::string& notes,
                          int base) {
  return Dict{{"base", base}, {"version", version}, {"file", file}, {"sha256", sha256}, {"notes", notes}}.dump();
}

void Loop::run(Task task, double bound_sec) {
  tree.start(std::move(task));
  run_until([this] { return tree.running_routines() == 0; }, bound_sec);
}

bool Loop::run_until(const std::function<bool()>& ready, double bound_sec) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound_sec);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return false;
    tree.frame(1.0 / 60.0);
    Http::poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

Task fetch_and_download(Updater& u, double timeout_sec, bool* ok) {
  std::optional<Manifest> m;
  co_await u.fetch_manifest(m, timeout_sec);
  bool done = false;
  if (m) co_await u.download(*m, done);
  if (ok) *ok = done;
}

TempDir::TempDir(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* base = std::getenv("MOPLI_DATA_DIR");
  fs::path root = fs::path(base && *base ? base : fs::temp_directory_path().c_str()) / "update_tests";
  path_ = (root / (tag + "." + info->name() + "." + std::to_string(getpid()))).string();
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

void write_file(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace mopli::test
