#pragma once
// Small builders for dirt layer tests: pictures made in memory, entries with defaults, and
// stamps aimed at single cells.
#include <gtest/gtest.h>

#include <functional>

#include "dirt/dirt_layer.h"
#include "level/level_format.h"
#include "platform/content.h"
#include "platform/image.h"

namespace mopli::test {

// A w × h picture whose alpha at each pixel is alpha(x, y); the colour is a mid brown.
inline TexturePtr picture(int w, int h, const std::function<uint8_t(int, int)>& alpha) {
  Image img;
  img.w = w;
  img.h = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = 140, p[1] = 110, p[2] = 80, p[3] = alpha(x, y);
    }
  return Texture::from_image(img);
}
inline TexturePtr solid(uint8_t alpha = 255) {
  return picture(8, 8, [=](int, int) { return alpha; });
}

// The typed entry the level reader makes of one layer object (its problems unread: a key of
// the wrong type keeps its default).
inline LevelLayer entry(const Dict& layer) {
  Dict level = Dict::object();
  level["layers"] = Dict::array({layer});
  return read_level(level).level.layers.at(0);
}

// World point of the centre of cell (x, y) in tool space.
inline Vec2 cell_centre(const DirtLayer& l, int x, int y) {
  return l.rect.pos + Vec2((x + 0.5f) * DirtLayer::CELL, (y + 0.5f) * DirtLayer::CELL);
}

// A stamp so small and strong that it empties exactly one cell.
inline StampResult wipe_cell(DirtLayer& l, int x, int y, Tool tool = Tool::cloth) {
  return l.apply_tool(tool, cell_centre(l, x, y), DirtLayer::CELL / 2, 100.0);
}

class DirtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::init(); }

  TexturePtr noise = Texture::from_image(load_picture("noise"));

  // A picture layer ("edge_fade" 0: no ragged edge, no gaps) unless extra says otherwise.
  void build(DirtLayer& l, Dict extra, Rect2 r, TexturePtr pic = solid()) {
    Dict cfg = {{"id", "layer"}, {"zone", "z"}, {"edge_fade", 0}};
    if (extra.is_object()) cfg.update(extra);
    l.setup(entry(cfg), r, std::move(pic), noise, nullptr);
  }
};

}  // namespace mopli::test
