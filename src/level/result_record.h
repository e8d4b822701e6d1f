#pragma once
// What the finish of a run hands to the result screen: the pictures, the finds, and what the
// run scored in its mode. Only the keys of the run's mode are meaningful.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/json.h"

namespace mopli {

struct ResultRecord {
  TexturePtr before, after;         // null in a headless run
  std::vector<std::string> found;   // collectibles picked up in this run, in order
  int stars = 0;                    // full runs: 1 to 3
  bool daily = false, order = false, zen = false;
  bool ok = false;                  // daily: its condition was met; order and zen: true
  bool bonus_ok = false;            // order runs: the bonus goal was met
  int64_t reward = 0;               // coins credited at the finish, level-up coins included
  Dict res = Dict::object();        // the experience record: "xp", "level", "leveled", "level_coins"
};

}  // namespace mopli
