#pragma once
// What a widget draws with: quads in its own coordinates, cut to the clip rectangle of the
// scroll areas and clipping panels around it. Clipping trims each quad and its texture
// coordinates (and keeps v_local true for shaders), so it holds for widgets that are not
// rotated; a rotated widget draws unclipped.
#include "platform/gfx.h"

namespace mopli {

class Painter {
 public:
  // clip: the screen rectangle to keep drawing in, or nullptr for none.
  Painter(DrawList& dl, const Rect2* clip);

  void quad(const Rect2& r, TexturePtr tex = nullptr, Color color = {}, Rect2 uv = {0, 0, 1, 1},
            MaterialPtr material = nullptr, Blend blend = Blend::Alpha);
  // Whether anything drawn inside a local rectangle could show (cheap culling).
  bool visible(const Rect2& local) const;
  // The same painter further clipped to a rectangle in local coordinates.
  Painter clipped_to(const Rect2& local) const;
  // A local point moved so that it falls on a whole screen pixel (crisp text and pictures).
  Vec2 snap(Vec2 local) const;
  DrawList& list() { return *dl_; }

 private:
  DrawList* dl_;
  bool clipping_ = false;
  bool empty_ = false;  // everything is clipped away
  Rect2 clip_;          // in local coordinates
};

}  // namespace mopli
