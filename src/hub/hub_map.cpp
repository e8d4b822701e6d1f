#include "hub/hub_map.h"

#include <algorithm>

namespace mopli::hub_map {

Vec2 map_point(Vec2 frac, Vec2 layer, Vec2 pic) {
  if (pic.x <= 0 || pic.y <= 0) return {frac.x * layer.x, frac.y * layer.y};
  float k = std::max(layer.x / pic.x, layer.y / pic.y);
  Vec2 shown = pic * k;
  Vec2 offset = (layer - shown) * 0.5f;
  return {offset.x + frac.x * shown.x, offset.y + frac.y * shown.y};
}

Rect2 place_pin(Vec2 at, Vec2 size, Vec2 screen, const Insets& safe, float min_top) {
  Vec2 pos = at - size * 0.5f;
  // The bottom limit first, so that on a screen too short for the band the top one wins.
  pos.y = std::min(pos.y, screen.y - PIN_BOTTOM - safe.bottom - size.y);
  pos.y = std::max(pos.y, safe.top + min_top);
  pos.x = std::min(pos.x, screen.x - PIN_SIDE - size.x);
  pos.x = std::max(pos.x, PIN_SIDE);
  return {pos, size};
}

}  // namespace mopli::hub_map
