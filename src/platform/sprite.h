#pragma once
// Simple drawable nodes: a picture fitted into a size, and a plain colour rectangle.
#include "platform/gfx.h"
#include "platform/node.h"

namespace mopli {

class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(TexturePtr t) : texture(std::move(t)) {
    if (texture) size = {float(texture->width()), float(texture->height())};
  }
  TexturePtr texture;
  Vec2 size;           // drawn size in local pixels
  bool centered = false;  // when set, the picture's centre sits at the node's origin
  MaterialPtr material;
  Blend blend = Blend::Alpha;

  void draw(DrawList& dl) override {
    if (!texture && !material) return;
    Vec2 origin = centered ? size * -0.5f : Vec2{};
    dl.quad({origin, size}, texture, {}, {0, 0, 1, 1}, material, blend);
  }
};

class ColorRect : public Node {
 public:
  ColorRect() = default;
  ColorRect(Vec2 s, Color c) : size(s), color(c) {}
  Vec2 size;
  Color color;
  void draw(DrawList& dl) override { dl.quad({{}, size}, nullptr, color); }
};

}  // namespace mopli
