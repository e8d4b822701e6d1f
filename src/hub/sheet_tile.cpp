/*
 * Builds a tile in two steps: add_tile makes the button and hands out its inner column, which the
 * caller then fills, with add_tile_line for the text.
 */
#include "hub/sheet_tile.h"

#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float TILE_RADIUS = 24;
constexpr Sides TILE_PAD{4, 8, 4, 8};

}  // namespace

// `column` is written without a check, so it must point to a variable.
Button& add_tile(Widget& parent, Vec2 size, TileLook look, Column** column) {
  auto& b = parent.add<Button>();
  const BoxStyle s = UIKit::box(look.fill, TILE_RADIUS, look.edge, look.edge_px, false, TILE_PAD);
  b.set_styles({s, s, s, s});  // a disabled tile says why in its own text
  b.layout.min_size = size;
  auto& col = b.add<Column>(2);
  col.set_alignment(Align::Center);
  *column = &col;
  return b;
}

Label& add_tile_line(Column& col, const std::string& text, int size, Color color, int weight) {
  auto& l = col.add(UIKit::label(text, size, color, weight));
  l.set_overrun(Label::Overrun::Ellipsis);
  l.set_text_align(Align::Center);
  return l;
}

}  // namespace mopli
