#pragma once
// The finger's demonstrations as pure functions of the time since the demonstration began and
// of where its targets are now, so that the finger follows the camera, moving items and a
// resized window from one frame to the next.
#include "platform/math2d.h"

namespace mopli::finger {

inline constexpr double TAP_SEC = 1.0, SWIPE_SEC = 1.8, DRAG_SEC = 1.9;

struct Pose {
  Vec2 tip;          // where the fingertip is, in the targets' coordinates
  float scale = 1;   // about the fingertip
  float alpha = 1;
};

// A tap repeated every TAP_SEC: pressed in to 0.85 over 0.25 s, back out, held.
Pose tap(Vec2 at, double t_sec);
// A wavy stroke across the middle of r and back, every SWIPE_SEC (r in world coordinates; the
// tip is a world point).
Pose swipe(Rect2 r, double t_sec);
// From an item to its target every DRAG_SEC: rests on the item, moves over, fades out.
Pose drag(Vec2 from, Vec2 to, double t_sec);

}  // namespace mopli::finger
