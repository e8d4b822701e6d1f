#pragma once
// The tutorial probe ("--tutorial-probe"): sets the first-level tutorial to each step that
// points at something, rings the spot the finger should point at in red and captures it as
// "tut_<shot>.png" in the per-user data directory, then ends the program. The hand is held
// and the table stays dirty, so no captured step passes by itself.
#include <optional>
#include <string>

#include "platform/math2d.h"
#include "platform/node.h"
#include "platform/task.h"

namespace mopli {

class LevelScreen;
class TutorialView;
class Widget;

class TutorialProbe : public Node {
 public:
  static constexpr float RING_D = 24, RING_BORDER = 3;

  TutorialProbe(LevelScreen& g, TutorialView& tut);
  void entered() override;

 private:
  Task _run();
  // Rings the point, captures "tut_<name>.png" and takes the ring away.
  Task _ring_shot(std::string shot_name, std::optional<Vec2> at);
  Task _shot(std::string shot_name);

  LevelScreen* g_;
  TutorialView* tut_;
  std::string out_dir_;
  bool started_ = false;
};

}  // namespace mopli
