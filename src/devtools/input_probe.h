#pragma once
// The input probe ("--probe"): checks with real pointer events, pushed into the window's input
// queue, that a tap on the "floor" zone's marker passes every widget layer and reaches the
// level; then reports the music and its ducking while wiping, lists the widgets that would
// catch a press at one screen point, and ends the program. Its two screenshots go into the
// per-user data directory.
#include <string>

#include "platform/math2d.h"
#include "platform/node.h"
#include "platform/task.h"

namespace mopli {

class LevelScreen;

class InputProbe : public Node {
 public:
  static constexpr const char* ZONE = "floor";
  static constexpr Vec2 CURSOR_OFFSET{-150, 60};  // world pixels from the marker
  static constexpr int WIPE_FRAMES = 20;
  static constexpr float WIPE_STEP = 30;
  static constexpr Vec2 BLOCK_POINT{527, 1072};   // screen point whose catching widgets are listed

  explicit InputProbe(LevelScreen& g);
  void entered() override;

  LevelScreen* g;
  std::string out_dir;

  Task _run();
  Task _shot(std::string name);

 private:
  bool _started = false;
};

}  // namespace mopli
