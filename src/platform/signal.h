#pragma once
// Synchronous signals. emit() calls every live connection in the order of connecting, inside
// the emitting operation. A connection made with a receiver (any object deriving from
// Lifetime, such as a Node) ends when that receiver is destroyed; connections may be added or
// the signal emitted again from inside a handler.
#include <functional>
#include <memory>
#include <vector>

namespace mopli {

// Base of objects whose connections, routines and animations end with them.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : alive_(std::make_shared<bool>(true)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  std::weak_ptr<bool> lifetime_token() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  // Connects fn; with a receiver the connection dies with it.
  void connect(Fn fn, const Lifetime* receiver = nullptr) {
    Slot s{std::move(fn), {}, receiver != nullptr};
    if (receiver) s.token = receiver->lifetime_token();
    slots_.push_back(std::move(s));
  }
  void disconnect_all() { slots_.clear(); }
  size_t connection_count() const {
    size_t n = 0;
    for (const auto& s : slots_) n += s.alive() ? 1 : 0;
    return n;
  }

  void emit(Args... args) {
    // Index loop: handlers may connect more slots while we walk.
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].alive()) continue;
      Fn fn = slots_[i].fn;  // a handler may clear the signal under us
      fn(args...);
    }
    std::erase_if(slots_, [](const Slot& s) { return !s.alive(); });
  }

 private:
  struct Slot {
    Fn fn;
    std::weak_ptr<bool> token;
    bool bound = false;
    bool alive() const { return !bound || !token.expired(); }
  };
  std::vector<Slot> slots_;
};

}  // namespace mopli
