/*
 * Queues file contents under a mutex for one worker thread, which takes them from the front and
 * writes them with the lock released, so write() does not wait on the disk.
 */
#include "platform/background_writer.h"

#include <algorithm>

#include "platform/user_dir.h"

namespace mopli {

BackgroundWriter::BackgroundWriter(WriteFn write)
    : write_(write ? std::move(write) : WriteFn(user_dir::write_atomic)) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(m_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::write(const std::string& path, std::string data) {
  {
    std::lock_guard lock(m_);
    auto same = std::find_if(queue_.begin(), queue_.end(), [&](const auto& w) { return w.first == path; });
    if (same != queue_.end())
      same->second = std::move(data);
    else
      queue_.emplace_back(path, std::move(data));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_one();
}

bool BackgroundWriter::flush() {
  std::unique_lock lock(m_);
  // The queue is already empty while the last file is being written, hence busy_.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  return !std::exchange(failed_, false);
}

// Stops only once the queue is empty, so that the destructor's join finishes the last writes.
void BackgroundWriter::run() {
  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    auto [path, data] = std::move(queue_.front());
    // Removed before writing, so newer contents for the same path queue a fresh entry.
    queue_.erase(queue_.begin());
    busy_ = true;
    lock.unlock();
    const bool ok = write_(path, data);
    lock.lock();
    busy_ = false;
    failed_ = failed_ || !ok;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace mopli
