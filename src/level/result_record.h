#pragma once
// What the finish of a run hands to the result screen: the pictures, the finds, and what the
// run scored in its mode. Only the fields of the run's mode are meaningful.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "state/rule_results.h"

namespace mopli {

struct ResultRecord {
  TexturePtr before, after;         // null in a headless run
  std::vector<std::string> found;   // collectibles picked up in this run, in order
  int stars = 0;                    // full runs: 1 to 3
  bool daily = false, order = false, zen = false;
  bool ok = false;                  // daily: its condition was met; order and zen: true
  bool bonus_ok = false;            // order runs: the bonus goal was met
  int64_t reward = 0;               // coins credited at the finish, level-up coins included
  XpGain res;                       // the experience the run gave
};

}  // namespace mopli
