#pragma once
// The game's screens, registered on a scene tree by name with the services each is handed:
// start-up, the first-time name screen, the hub, the level screen (with the development tools
// and the first-level tutorial) and the studio. The game calls it once; end-to-end tests call
// it to run the same game in process.
#include "platform/scene_tree.h"
#include "platform/switches.h"
#include "ui/screen_services.h"

namespace mopli {

class Updater;

// The services, the switches and the updater must outlive the tree's screens.
void register_game_screens(SceneTree& tree, ScreenServices sv, const Switches& sw, Updater& updater);

}  // namespace mopli
