#pragma once
// Geometry of the hub's map: where a spot of the map picture lands on the map layer, and the
// band of the screen that pins are kept inside.
#include "platform/math2d.h"
#include "platform/safe_area.h"

namespace mopli::hub_map {

inline constexpr float PIN_TOP = 224;     // below the region switch, under the safe top
inline constexpr float STUDIO_TOP = 230;
inline constexpr float PIN_BOTTOM = 160;  // above the navigation bar, over the safe bottom
inline constexpr float PIN_SIDE = 12;

// The point of a layer of size `layer` showing fractions `frac` of a picture of size `pic`
// scaled to cover the layer and centred; without a picture (a zero size), frac x layer.
Vec2 map_point(Vec2 frac, Vec2 layer, Vec2 pic);

// A pin's rectangle centred on `at`, moved into the free band of a screen of size `screen`:
// its top at least `min_top` + the safe top, its bottom at most PIN_BOTTOM + the safe bottom
// above the screen's bottom, its sides PIN_SIDE in from the screen's.
Rect2 place_pin(Vec2 at, Vec2 size, Vec2 screen, const Insets& safe, float min_top = PIN_TOP);

}  // namespace mopli::hub_map
