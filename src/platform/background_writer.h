#pragma once
// Writes whole files on a thread of its own, so that no frame waits on the disk. A write hands
// over the file's complete new contents (a snapshot taken by the caller); snapshots of a file
// that arrive while the writer is busy are coalesced, only the newest of them reaching the
// disk, in the order the files were first asked for. Destroying the writer finishes every
// write asked for before it returns, so a save made while quitting is on the disk at exit.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace mopli {

class BackgroundWriter {
 public:
  // Writes one file whole; false when it could not. Runs on the writer's thread.
  using WriteFn = std::function<bool(const std::string& path, std::string_view data)>;

  // Without a function, files are written with user_dir::write_atomic.
  explicit BackgroundWriter(WriteFn write = {});
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues the file's new contents and returns at once. The thread starts with the first write.
  void write(const std::string& path, std::string data);
  // Waits until every write asked for so far is done; false when one since the last flush failed.
  bool flush();

 private:
  void run();

  WriteFn write_;
  std::mutex m_;
  std::condition_variable wake_;  // work arrived, or stop
  std::condition_variable idle_;  // the queue ran dry
  std::vector<std::pair<std::string, std::string>> queue_;  // newest contents per path
  bool busy_ = false;
  bool stop_ = false;
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace mopli
