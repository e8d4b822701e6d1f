#include "level/level_framing.h"

#include <algorithm>
#include <iterator>

namespace mopli::framing {

namespace {
struct Slot {
  bool right;   // at the right edge of the screen, else at the left
  float above;  // screen pixels above the bottom band
};
constexpr Slot SLOTS[] = {{false, 128}, {true, 128}, {false, 300}, {true, 300}};
constexpr float SLOT_LEFT = 26, SLOT_RIGHT = 150;  // from the left edge; from the right edge
}  // namespace

std::optional<CameraFit> fit(Vec2 visible, Rect2 r, float top, float bottom, Vec2 room) {
  float avail_h = visible.y - top - bottom;
  if (r.size.x <= 0 || r.size.y <= 0 || avail_h <= 0) return std::nullopt;
  float z = std::min(visible.x / r.size.x, avail_h / r.size.y);
  Vec2 c = r.center() + Vec2{0, (bottom - top) / 2 / z};
  Vec2 half = visible / 2 / z;
  Vec2 lo = Vec2{0, -top / z} + half;
  Vec2 hi = Vec2{room.x, room.y + bottom / z} - half;
  c.x = lo.x <= hi.x ? std::clamp(c.x, lo.x, hi.x) : room.x / 2;
  if (lo.y <= hi.y) c.y = std::clamp(c.y, lo.y, hi.y);
  return CameraFit{z, c};
}

Vec2 target_slot(Vec2 visible, float bottom, std::size_t k, bool mirrored) {
  const Slot& s = SLOTS[std::min(k, std::size(SLOTS) - 1)];
  return {s.right != mirrored ? visible.x - SLOT_RIGHT : SLOT_LEFT, visible.y - bottom - s.above};
}

}  // namespace mopli::framing
