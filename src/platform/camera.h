#pragma once
// A 2D camera: its children are the world, shown with `zoom` around `center`, which lands on
// the middle of the visible screen. Screen-space layers are siblings drawn after it.
#include "platform/node.h"
#include "platform/scene_tree.h"

namespace mopli {

class Camera2D : public Node {
 public:
  Vec2 center;
  float zoom = 1;

  Vec2 world_to_screen(Vec2 w) const { return global_xform().apply(child_xform().apply(w)); }
  Vec2 screen_to_world(Vec2 s) const { return (global_xform() * child_xform()).inverse().apply(s); }
  Xform child_xform() const override {
    Vec2 half = (tree() ? tree()->visible_size() : Vec2{1080, 1920}) * 0.5f;
    return Xform::translate(half) * Xform::scale({zoom, zoom}) * Xform::translate(center * -1.0f);
  }
};

}  // namespace mopli
