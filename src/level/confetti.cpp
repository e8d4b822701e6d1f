#include "level/confetti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gfx.h"

namespace mopli {

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180;
}

Confetti::Confetti(Color color, float screen_w, Rng rng) : color_(color) {
  int at_once = static_cast<int>(std::lround(FLAKES * AT_ONCE));
  int rest = FLAKES - at_once;
  float half_w = screen_w / 2;
  for (int i = 0; i < FLAKES; ++i) {
    Flake f;
    f.delay = i < at_once ? 0 : LIFE_SEC * 0.5f * float(i - at_once + 1) / float(rest);
    f.pos = {half_w + float(rng.range(-half_w, half_w)), -STRIP_ABOVE + float(rng.range(-STRIP_HALF_H, STRIP_HALF_H))};
    float ang = 90 * DEG + float(rng.range(-SPREAD_DEG, SPREAD_DEG)) * DEG;  // downward
    float speed = float(rng.range(SPEED_MIN, SPEED_MAX));
    f.vel = {std::cos(ang) * speed, std::sin(ang) * speed};
    f.spin = float(rng.range(-SPIN_DEG, SPIN_DEG)) * DEG;
    f.angle = float(rng.range(0, 360)) * DEG;
    f.size = float(rng.range(FLAKE_MIN, FLAKE_MAX));
    flakes_.push_back(f);
  }
}

size_t Confetti::alive() const {
  return static_cast<size_t>(std::count_if(flakes_.begin(), flakes_.end(), [](const Flake& f) { return f.live; }));
}

void Confetti::process(double dt_sec) {
  auto dt = static_cast<float>(dt_sec);
  for (Flake& f : flakes_) {
    if (!f.live) continue;
    if (f.delay > 0) {
      f.delay -= dt;
      continue;
    }
    f.age += dt;
    f.vel.y += GRAVITY * dt;
    f.pos += f.vel * dt;
    f.angle += f.spin * dt;
    f.live = f.age < LIFE_SEC;
  }
  if (alive() == 0) queue_free();
}

void Confetti::draw(DrawList& dl) {
  Xform base = dl.current_xform;
  for (const Flake& f : flakes_) {
    if (!f.live || f.delay > 0) continue;
    Color c = color_;
    c.a *= opacity_at(f.age / LIFE_SEC);
    dl.current_xform = base * Xform::translate(f.pos) * Xform::rotate(f.angle);
    dl.quad({Vec2{f.size, f.size} * -0.5f, {f.size, f.size}}, nullptr, c);
  }
  dl.current_xform = base;
}

}  // namespace mopli
