#pragma once
// The first screen of every run. At the end of its first frame it runs the start-up update
// check when updates are enabled: a newer patch brings up the update screen while it
// downloads, and a verified download restarts the application. Otherwise (nothing newer, no
// connection, a failed download) it decides where the run goes and switches screens.
#include <functional>
#include <string>

#include "platform/node.h"
#include "platform/task.h"

namespace mopli {

class GameState;
class UpdateScreen;
class Updater;

class StartupScreen : public Node {
 public:
  static constexpr double RESTART_DELAY_SEC = 0.8;

  // go() returns the name of the screen to open ("scenes/hub", "scenes/game", ...), having
  // written whatever run request that screen reads. The game state, when given, is saved
  // before a restart.
  StartupScreen(Updater& updater, GameState* state, std::function<std::string()> go)
      : updater_(updater), state_(state), go_(std::move(go)) {}
  void entered() override;

  // The update screen while a download runs (null otherwise), and whether a restart was asked.
  UpdateScreen* update_screen = nullptr;
  bool restarting = false;

 private:
  Task _start();
  void _go();

  Updater& updater_;
  GameState* state_;
  std::function<std::string()> go_;
};

}  // namespace mopli
