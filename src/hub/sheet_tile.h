#pragma once
// The pressable tiles of the album and the shop: a fixed-size rounded button holding a column
// of a picture and lines of text, each line cut off with an ellipsis when too long.
#include <string>

#include "platform/gfx.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"

namespace mopli {

struct TileLook {
  Color fill, edge;
  float edge_px = 2;
};

// A tile of `size` px added to parent; its column comes back through `column`.
Button& add_tile(Widget& parent, Vec2 size, TileLook look, Column** column);
// A centred line of text in a tile's column.
Label& add_tile_line(Column& col, const std::string& text, int size, Color color, int weight = 1);

}  // namespace mopli
