#pragma once
// The pictures a level's screen draws from its first frame: the room, its props, layers,
// items, finds, drop targets, zone icons and tool buttons, and the bursts of play.
#include <string>
#include <vector>

#include "level/level_format.h"

namespace mopli {

class GameState;

std::vector<std::string> level_picture_names(const LevelDesc& desc, const GameState& gs);

}  // namespace mopli
