/*
 * Sizes a panel around its children plus the style's margins, and paints plain colour blocks that
 * can leave a hole for a sibling. Children share one inner rectangle, so the largest decides the
 * size, not the sum.
 */
#include "platform/widgets/panel.h"

#include <algorithm>

namespace mopli {

void Panel::set_style(const BoxStyle& s) {
  if (s == style_) return;
  // Other style changes only alter the painting, so they skip the layout.
  bool margins = !(s.margin == style_.margin);
  style_ = s;
  if (margins) queue_layout();
}

Vec2 Panel::content_min_size() {
  const Sides& m = layout_style().margin;
  Vec2 inner;
  for (Widget* c : arranged_children()) {
    Vec2 s = c->minimum_size();
    inner = {std::max(inner.x, s.x), std::max(inner.y, s.y)};
  }
  return inner + m.total();
}

float Panel::content_height_for_width(float w) {
  const Sides& m = layout_style().margin;
  float inner_w = std::max(0.0f, w - m.left - m.right), h = 0;
  for (Widget* c : arranged_children()) {
    float cw = c->layout.h_align == Align::Fill ? inner_w : c->minimum_size().x;
    h = std::max(h, c->height_for_width(cw));
  }
  return h + m.top + m.bottom;
}

void Panel::layout_children() {
  const Sides& m = layout_style().margin;
  Rect2 inner{m.left, m.top, std::max(0.0f, size.x - m.left - m.right), std::max(0.0f, size.y - m.top - m.bottom)};
  for (Widget* c : arranged_children()) place_in_cell(*c, inner);
  place_floating();
}

void Panel::paint(Painter& p) { box_.paint(p, {{}, size}, style_); }

void ColorBlock::paint(Painter& p) {
  // A translucent sibling would let the undrawn hole show through, so the block is then painted
  // whole.
  const bool cut = cut_out && cut_out->is_visible_in_tree() && cut_out->modulate.a >= 1.0f;
  if (!cut) {
    p.quad({{}, size}, nullptr, color);
    return;
  }
  // The sibling's rectangle in the block's own coordinates, kept inside the block.
  const Vec2 at = cut_out->position - position;
  const float x0 = std::clamp(at.x + cut_inset.x, 0.0f, size.x);
  // With a sibling at 20, 50 wide, and inset 5, the hole runs from 25 to 65. The lower bound x0
  // makes an oversized inset an empty hole, never a negative one.
  const float x1 = std::clamp(at.x + cut_out->size.x - cut_inset.x, x0, size.x);
  const float y0 = std::clamp(at.y + cut_inset.y, 0.0f, size.y);
  const float y1 = std::clamp(at.y + cut_out->size.y - cut_inset.y, y0, size.y);
  // The side strips span only the hole's height, so no strips overlap and a translucent colour is
  // not blended twice.
  const Rect2 around[] = {{0, 0, size.x, y0}, {0, y1, size.x, size.y - y1}, {0, y0, x0, y1 - y0}, {x1, y0, size.x - x1, y1 - y0}};
  for (const Rect2& r : around)
    if (r.size.x > 0 && r.size.y > 0) p.quad(r, nullptr, color);
}

Layer::Layer() {
  filter = Filter::Ignore;
  fill_parent();
}

}  // namespace mopli
