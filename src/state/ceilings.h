#pragma once
// The ceilings of what a player accumulates. Gains and prices stop at them instead of wrapping
// around, and a save file's values are brought within them when read.
#include <algorithm>
#include <cstdint>

namespace mopli {

inline constexpr int64_t MAX_COINS = 999'999'999;
inline constexpr int64_t MAX_XP = 999'999'999;
// Counters: runs, orders, zones of a week or event, claimed tiers, serial numbers.
inline constexpr int64_t MAX_COUNT = 999'999'999;

// value + change, within 0..ceiling; any arguments, none of them can overflow.
constexpr int64_t add_within(int64_t value, int64_t change, int64_t ceiling) {
  value = std::clamp<int64_t>(value, 0, ceiling);
  change = std::clamp<int64_t>(change, -ceiling, ceiling);
  return std::clamp<int64_t>(value + change, 0, ceiling);
}

}  // namespace mopli
