#include "startup/first_screen_pictures.h"

#include "level/level_format.h"
#include "level/level_pictures.h"
#include "level/level_run.h"
#include "startup/routing.h"
#include "state/game_state.h"

namespace mopli {

namespace {

// The town's screens open on the map with the mascot's face in the top panel.
const std::vector<std::string> TOWN_PICTURES{"town_map", "logo_mascot"};

}  // namespace

std::vector<std::string> first_screen_pictures(GameState& gs, const Switches& sw) {
  Route route = route_start(gs, sw);
  switch (route.screen) {
    case StartScreen::hub:
    case StartScreen::name_dialog: return TOWN_PICTURES;
    case StartScreen::studio: return {};
    case StartScreen::game: break;
  }
  const Dict& data = gs.level_data(RunRequest::read(route.pending).level_id);
  if (!data.is_object() || data.empty()) return {};
  return level_picture_names(read_level(data).level, gs);
}

}  // namespace mopli
