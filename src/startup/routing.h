#pragma once
// Where a start goes, decided from the player's state and the command-line switches alone.
// The start-up screen calls route_start once, writes `pending` into the store when a level
// opens, and switches to the chosen screen.
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/switches.h"

namespace mopli {

class GameState;

enum class StartScreen { hub, studio, game, name_dialog };

struct Route {
  StartScreen screen = StartScreen::hub;
  bool shots = false;  // name dialog only: capture it empty and filled in, then quit
  Dict pending = Dict::object();  // the run request, for StartScreen::game only
};

// The first matching rule wins: "--hub"; "--studio"; the name dialog ("--name-shots", or a
// first run without a name and without a bot switch); a level run (a first run, or "--bot",
// "--probe", "--tutorial-probe"); otherwise the hub.
Route route_start(const GameState& gs, const Switches& sw);

// The fixed order record of "--bot-zones=" runs.
Dict test_order_record(const GameState& gs, std::string_view level, const std::vector<std::string>& zones);

}  // namespace mopli
