#pragma once
// What the state's rules hand back to their callers. None of these is stored.
#include <cstdint>

#include "state/catalogue.h"

namespace mopli {

// Experience added by gain_xp: the cleaner level after it, whether it rose, and the coins
// paid for the levels reached (already credited).
struct XpGain {
  int64_t xp = 0, level = 0;
  bool leveled = false;
  int64_t level_coins = 0;
  bool operator==(const XpGain&) const = default;
};

// A delivered order: coins is all it credited (order_coins plus gain.level_coins).
struct OrderPay {
  int64_t coins = 0, order_coins = 0;
  XpGain gain;
};

// One claimed reward. day: the visit day it was for; zones: the week tier's zones; both 0
// where they do not apply (an event tier has neither).
struct Claim {
  int day = 0, zones = 0;
  Reward reward;
  bool operator==(const Claim&) const = default;
};

}  // namespace mopli
