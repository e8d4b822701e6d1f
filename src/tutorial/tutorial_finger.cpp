#include "tutorial/tutorial_finger.h"

#include <algorithm>
#include <cmath>

namespace mopli::finger {

namespace {

float frac(double t_sec, double period) { return static_cast<float>(std::fmod(std::max(0.0, t_sec), period)); }

Vec2 wave(Rect2 r, float v) {
  return {r.pos.x + v * r.size.x, r.pos.y + r.size.y * (0.5f + 0.15f * std::sin(12 * v))};
}

}  // namespace

Pose tap(Vec2 at, double t_sec) {
  float t = frac(t_sec, TAP_SEC);
  float s = 1;
  if (t < 0.25f) s = 1 - 0.15f * (t / 0.25f);
  else if (t < 0.5f) s = 0.85f + 0.15f * ((t - 0.25f) / 0.25f);
  return {at, s, 1};
}

Pose swipe(Rect2 r, double t_sec) {
  float t = frac(t_sec, SWIPE_SEC);
  float half = static_cast<float>(SWIPE_SEC / 2);
  float k = t < half ? t / half : 1 - (t - half) / half;
  return {wave(r, 0.15f + 0.7f * k), 1, 1};
}

Pose drag(Vec2 from, Vec2 to, double t_sec) {
  float t = frac(t_sec, DRAG_SEC);
  if (t < 0.3f) return {from, 1, 1};
  if (t < 1.4f) return {lerp(from, to, (t - 0.3f) / 1.1f), 1, 1};
  if (t < 1.6f) return {to, 1, 1 - (t - 1.4f) / 0.2f};
  return {to, 1, 0};
}

}  // namespace mopli::finger
