#include "startup/game_screens.h"

#include <string>

#include "devtools/devtools.h"
#include "hub/hub_screen.h"
#include "level/level_screen.h"
#include "startup/name_screen.h"
#include "startup/routing.h"
#include "startup/startup_screen.h"
#include "startup/updater.h"
#include "state/game_state.h"
#include "studio/studio_screen.h"
#include "tutorial/tutorial_view.h"

namespace mopli {

namespace {

std::string capture_dir(const Switches& sw) { return sw.value("--bot-out=").value_or("/tmp"); }

// Where a start goes, with the run request written when a level opens.
std::string route(GameState& state, const Switches& sw) {
  Route r = route_start(state, sw);
  switch (r.screen) {
    case StartScreen::hub: return "scenes/hub";
    case StartScreen::studio: return "scenes/studio";
    case StartScreen::name_dialog: return "startup/name";
    case StartScreen::game: state.pending = r.pending; return "scenes/game";
  }
  return "scenes/hub";
}

}  // namespace

void register_game_screens(SceneTree& tree, ScreenServices sv, const Switches& sw, Updater& updater) {
  tree.register_screen("scenes/studio", [sv, &sw] { return std::make_unique<StudioScreen>(sv, sw); });
  tree.register_screen("scenes/hub", [sv, &sw, &updater] {
    return std::make_unique<HubScreen>(sv, sw, [&updater](HubScreen&) { updater.boot_ok(); }, &updater);
  });
  tree.register_screen("scenes/game", [sv, &sw] {
    return std::make_unique<LevelScreen>(sv, sw, [&sw](LevelScreen& g) { attach_devtools(g, sw); }, make_tutorial);
  });
  tree.register_screen("startup/name", [sv, &sw] {
    return std::make_unique<NameScreen>(sv, sw, sw.has("--name-shots") ? capture_dir(sw) : "");
  });
  tree.register_screen("startup", [sv, &sw, &updater] {
    return std::make_unique<StartupScreen>(updater, &sv.state, [sv, &sw] { return route(sv.state, sw); });
  });
}

}  // namespace mopli
