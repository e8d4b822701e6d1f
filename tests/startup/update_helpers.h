#pragma once
// What the updater's tests stand on: a certificate authority made for the test, a hostile
// HTTPS server on 127.0.0.1 whose answers the test sets path by path, small zip packs, a
// patch folder to prepare, and a loop that runs routines as the main loop would.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/scene_tree.h"
#include "startup/updater.h"

namespace mopli {
inline void PrintTo(UpdateStatus s, std::ostream* os) { *os << '"' << status_text(s) << '"'; }
}  // namespace mopli

namespace mopli::test {

// A certificate authority of the test's own, written as a PEM file that MOPLI_TEST_CA or
// UpdaterConfig::ca_file can name. It signs server certificates for given host names.
class TestCa {
 public:
  explicit TestCa(const std::string& dir);
  ~TestCa();
  const std::string& ca_file() const { return ca_file_; }

  struct Leaf;
  // A server certificate and key for the subject alternative names ("IP:127.0.0.1,DNS:localhost").
  std::shared_ptr<Leaf> issue(const std::string& alt_names) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string ca_file_;
};

// How the server answers one path.
struct Answer {
  enum class Send {
    whole,    // the head and the whole body, then a clean close
    nothing,  // no answer at all until the server stops (a time-out)
    cut,      // the head and `part` bytes of the body, then the connection drops
    drip,     // the head and `part` bytes at once, then one byte a second
  };
  static constexpr int64_t BODY_SIZE = -1, NO_LENGTH = -2;

  int code = 200;
  std::string body;
  Send send = Send::whole;
  int64_t length = BODY_SIZE;  // the Content-Length announced; NO_LENGTH: ended by the close
  size_t part = 0;
  std::string location;  // sent as Location when set (redirects)

  static Answer of(std::string body, int code = 200);
  static Answer silent();
  static Answer redirect(std::string to);
  Answer cut_after(size_t bytes) const;
  Answer dripping_after(size_t bytes) const;
  Answer announcing(int64_t bytes) const;
};

// A TLS server on 127.0.0.1 at a free port, one thread per connection. Unknown paths get 404.
class HostileServer {
 public:
  HostileServer(const TestCa& ca, const std::string& alt_names = "IP:127.0.0.1,DNS:localhost");
  ~HostileServer();
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  // Sets the answer for a path (without its query).
  void answer(const std::string& path, Answer a);
  // The paths asked for so far, with their queries.
  std::vector<std::string> requests();

 private:
  void accept_loop();
  void serve(int fd);
  bool stopping();
  bool send_body(void* ssl, const Answer& a);

  struct Tls;
  std::unique_ptr<Tls> tls_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
};

// A zip archive (stored, no compression) of name -> bytes entries: a content pack.
std::string zip_of(const std::vector<std::pair<std::string, std::string>>& files);

// The server paths of base 2.
inline std::string base_path(const std::string& file) { return "/android/base2/" + file; }
// A manifest's JSON text.
std::string manifest_json(int version, const std::string& file, const std::string& sha256,
                          const std::string& notes = "", int base = Updater::BASE);

// Runs routines on a headless tree, polling HTTP once a frame as the main loop does.
struct Loop {
  SceneTree tree;
  // Starts the task and runs frames until no routine is left (or bound_sec of real time).
  void run(Task task, double bound_sec = 30);
  // Runs frames until ready() holds (or bound_sec of real time); false when it never did.
  bool run_until(const std::function<bool()>& ready, double bound_sec = 30);
};

// A full check with a short manifest time-out: what Updater::check does.
Task fetch_and_download(Updater& u, double timeout_sec, bool* ok = nullptr);

// A folder of its own under the test data folder, made empty; removed at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& tag);
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

}  // namespace mopli::test
