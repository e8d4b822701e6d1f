#pragma once
// The background extender: the room picture drawn first in the world, over a rectangle SPAN
// times the room's size centred on the room. Inside the room rectangle the picture shows
// unchanged and aligned with world pixels. In the band around it (shader "bg_extend") the
// room's border rows and columns run outward, softened and a little darkened toward the
// screen edge, so framings that reach past the room, behind the bars or on screens wider than
// the room, show more wall and floor instead of emptiness, never a copy of what the room holds.
#include "platform/gfx.h"
#include "platform/node.h"

namespace mopli {

class BgExtend : public Node {
 public:
  static constexpr float SPAN = 3;

  // picture may be null (nothing is drawn); without the shader only the room rectangle shows.
  BgExtend(TexturePtr picture, Vec2 room_size);
  TexturePtr picture;
  Vec2 room_size{1080, 1920};
  MaterialPtr material;

  // The drawn rectangle in world pixels.
  Rect2 drawn_rect() const;
  void draw(DrawList& dl) override;
};

}  // namespace mopli
