#pragma once
// A few threads that run independent jobs handed over by the main loop (decoding pictures),
// so that work which splits into pieces uses the device's other cores.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace mopli {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  // Runs the jobs still queued, then stops.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The game's pool: up to three threads, one fewer than the device has cores (at least one).
  static WorkerPool& shared();

  template <class Job>
  std::future<std::invoke_result_t<Job>> submit(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    _push([task] { (*task)(); });
    return result;
  }

 private:
  void _push(std::function<void()> job);
  void _run();

  std::mutex m_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace mopli
