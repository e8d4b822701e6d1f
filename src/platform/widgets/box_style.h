#pragma once
// A rounded panel style: fill, corner radius (anti-aliased), a border of its own width on each
// side, a soft drop shadow of a size and offset, and the margins that keep content inside.
// Drawn in one quad by the shader "ui_box"; a headless run records the same quad.
#include "platform/gfx.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/widget.h"

namespace mopli {

struct BoxStyle {
  Color fill{1, 1, 1, 1};
  float radius = 0;
  Sides border;  // widths in pixels
  Color border_color{0, 0, 0, 0};
  Color shadow_color{0, 0, 0, 0};
  float shadow_size = 0;
  Vec2 shadow_offset;
  Sides margin;  // content margins
  bool operator==(const BoxStyle&) const = default;
  bool draws_nothing() const;
};

// Draws box styles for one widget, keeping the shader parameters between frames.
class BoxPainter {
 public:
  void paint(Painter& p, const Rect2& r, const BoxStyle& s);

 private:
  MaterialPtr material_;
  BoxStyle style_;
  Vec2 size_;
};

}  // namespace mopli
