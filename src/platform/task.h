#pragma once
// Routines: C++20 coroutines resumed by the main loop. A routine is started with
// SceneTree::start(task, owner) and runs at once until its first wait; it is resumed in the
// loop's "resumed waits" phase, in the order routines were started, and cancelled (its frame
// destroyed) when its owner goes. Inside a routine:
//   co_await seconds(0.8);            // resumes in the first frame at least 0.8 s later
//   co_await next_frame();            // resumes in the next frame
//   co_await next_drawn_frame();      // resumes after the next frame has been drawn
//   co_await until([&] { return req.done(); });   // an outside answer (HTTP, a signal...)
//   co_await other_routine();         // runs a sub-routine to its end
// A coroutine lambda's captures live in the lambda object, not in the coroutine frame: keep
// the lambda alive while the routine runs, or pass what it needs as parameters (copied into
// the frame), e.g. tree.start([](Screen* s) -> Task { ... }(this), this).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace mopli {

class SceneTree;

// What a suspended routine waits for.
struct WaitState {
  enum class Kind { None, Seconds, Frame, DrawnFrame, Until } kind = Kind::None;
  double seconds = 0;      // Seconds: how long, turned into until_sec when armed
  double until_sec = 0;
  uint64_t after = 0;      // Frame / DrawnFrame: the count that must be passed
  std::function<bool()> ready;
};

// The shared state of one started routine: where to resume and what it waits for.
struct RoutineRoot {
  SceneTree* tree = nullptr;
  std::coroutine_handle<> resume_point;
  WaitState wait;
  bool done = false;
};

class [[nodiscard]] Task {
 public:
  struct promise_type {
    RoutineRoot* root = nullptr;
    std::coroutine_handle<> continuation;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.root) p.root->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() { reset(); }

  // Awaiting a task runs it as a sub-routine of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    h_.promise().root = parent.promise().root;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() noexcept {}

  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);  // arms the wait on the routine's tree
  void await_resume() noexcept {}
};
}  // namespace detail

// Awaitables; they read the tree's clock when awaited.
detail::WaitAwaiter seconds(double s);
detail::WaitAwaiter next_frame();
detail::WaitAwaiter next_drawn_frame();
detail::WaitAwaiter until(std::function<bool()> ready);

}  // namespace mopli
