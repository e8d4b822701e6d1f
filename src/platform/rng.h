#pragma once
// Seeded pseudo-random generator: PCG32 (XSH-RR output, 64-bit state, fixed stream).
// The same seed yields the same sequence on every run and device; daily tasks, orders and
// dirt shapes depend on it, so the algorithm and the draw methods must never change.
#include <cstdint>

namespace mopli {

class Rng {
 public:
  explicit Rng(uint64_t seed) { set_seed(seed); }
  // A generator seeded at random, for draws that need not repeat.
  static Rng unseeded();

  void set_seed(uint64_t seed) {
    state_ = 0;
    next_u32();
    state_ += seed;
    next_u32();
  }

  uint32_t next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + INC;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  // A real in [0, 1): the top 24 bits of one draw.
  double next_unit() { return (next_u32() >> 8) * (1.0 / 16777216.0); }
  // A real in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * next_unit(); }
  // An integer in [lo, hi], both ends included; hi < lo gives lo.
  int64_t range_int(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int64_t>(next_u32() % span);
  }

 private:
  static constexpr uint64_t INC = 1442695040888963407ULL;
  uint64_t state_ = 0;
};

}  // namespace mopli
