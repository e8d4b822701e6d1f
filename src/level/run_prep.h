#pragma once
// The run-mode preparations of a level description. A zen run varies every layer and item by
// its seed and plays without finds; a job run (a daily task or an order) plays only the task's
// zones, varied by the task's seed, and may hide the task's keepsake under one of their items.
// Each takes the description read from the file and gives the one the run plays; the draws
// of rng come in file order, so the same seed prepares the same room.
#include <optional>
#include <string>
#include <vector>

#include "level/level_format.h"
#include "platform/rng.h"

namespace mopli {

// A tiled layer gets a new picture offset and a tile size of 0.8 to 1.25 times its own (three
// draws); any other layer with a rect on its prop, neither empty nor locked, moves sideways by
// up to 0.12 of the prop (one draw), staying 0.05 inside its sides, or stays where it is when
// it is too wide for that.
void vary_layer(LevelLayer& layer, Rng& rng);
// Moves an item by up to 22 × 12 world pixels and turns it by up to 25 degrees (three draws).
void vary_item(LevelItem& item, Rng& rng);

LevelDesc prepare_zen(LevelDesc level, Rng& rng);

struct JobTask {
  std::vector<std::string> zones;  // the task's zones of the level
  std::optional<double> hard;      // factor on every hardness of the task's layers
  std::string keepsake;            // the find to hide, or "" for none
};

struct JobLevel {
  LevelDesc level;
  std::string keepsake_zone;  // the zone whose item hides the keepsake, or ""
};

// The other zones' layers come empty and their items are left out; the task's layers get
// harder and vary, then its items vary, and the keepsake hides under one of them (one more draw).
JobLevel prepare_job(LevelDesc level, const JobTask& task, Rng& rng);

}  // namespace mopli
