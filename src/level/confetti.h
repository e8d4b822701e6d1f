#pragma once
// Confetti over the result screen: one colour of plain square flakes that fall from a strip
// just above the top of the screen, tumbling, and fade out at the end of their life. The node
// frees itself once the last flake is gone.
#include <algorithm>
#include <vector>

#include "platform/node.h"
#include "platform/rng.h"

namespace mopli {

class Confetti : public Node {
 public:
  static constexpr int FLAKES = 14;
  static constexpr float AT_ONCE = 0.75f;   // share released at once; the rest over the first half-life
  static constexpr float LIFE_SEC = 3.2f;
  static constexpr float OPAQUE_UNTIL = 0.8f;  // of the life, then fading to transparent
  static constexpr float SPREAD_DEG = 25;
  static constexpr float SPEED_MIN = 120, SPEED_MAX = 320;
  static constexpr float GRAVITY = 260;
  static constexpr float SPIN_DEG = 360;
  static constexpr float FLAKE_MIN = 7, FLAKE_MAX = 13;
  static constexpr float STRIP_ABOVE = 20, STRIP_HALF_H = 10;

  // Flakes of `color` over a screen `screen_w` wide, in the parent's (screen) coordinates.
  Confetti(Color color, float screen_w, Rng rng = Rng::unseeded());
  size_t alive() const;
  // Opacity of a flake at a share t of its life.
  static float opacity_at(float t) { return t < OPAQUE_UNTIL ? 1 : std::max(0.0f, (1 - t) / (1 - OPAQUE_UNTIL)); }

  void process(double dt_sec) override;
  void draw(DrawList& dl) override;

 private:
  struct Flake {
    Vec2 pos, vel;
    float delay = 0, age = 0, angle = 0, spin = 0, size = 0;
    bool live = true;
  };
  Color color_;
  std::vector<Flake> flakes_;
};

}  // namespace mopli
