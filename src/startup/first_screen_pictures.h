#pragma once
// The pictures that the first screen after start-up draws at once, known before the window
// exists, so that their decoding runs while the window and its GL context come up.
#include <string>
#include <vector>

#include "platform/switches.h"

namespace mopli {

class GameState;

std::vector<std::string> first_screen_pictures(GameState& gs, const Switches& sw);

}  // namespace mopli
