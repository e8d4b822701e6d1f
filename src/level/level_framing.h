#pragma once
// How the level screen frames its room, shared with the level checker: the screen pixels the
// bars keep, the reach of a zone marker, the camera fit of a world rectangle into the band
// between the bars, and the slots of the drop targets. Plain arithmetic on screen and world
// sizes; the screen animates its camera towards the fit.
#include <cstddef>
#include <optional>

#include "platform/math2d.h"

namespace mopli::framing {

inline constexpr float TOP_H = 176, BOTTOM_H = 236;  // screen pixels kept for the bars in focus mode
inline constexpr float ROOM_TOP = 0.75f * TOP_H;     // room framing margins, before the insets
inline constexpr float ROOM_BOTTOM = 110;
inline constexpr float MARKER_REACH = 140;           // world pixels around a marker that select its zone
inline constexpr double MOVE_SEC = 0.55;             // a camera move from one framing to another

struct CameraFit {
  float zoom = 1;
  Vec2 center;  // world point at the middle of the screen
  Vec2 to_screen(Vec2 world_pt, Vec2 visible) const { return (world_pt - center) * zoom + visible * 0.5f; }
};

// The camera that shows `r` whole in the band between `top` and `bottom` screen pixels of
// margin, centred in the band, and shows no more than the room (from the origin to `room`)
// plus the areas behind the bars. Empty when `r` or the band has no size.
std::optional<CameraFit> fit(Vec2 visible, Rect2 r, float top, float bottom, Vec2 room);

// Screen position of the k-th drop target shown in focus mode, above a bottom band of `bottom`
// pixels: lower left, lower right, then above them; later ones share the last slot. Mirrored
// (the left-handed layout), each slot is on the other side.
Vec2 target_slot(Vec2 visible, float bottom, std::size_t k, bool mirrored = false);

}  // namespace mopli::framing
