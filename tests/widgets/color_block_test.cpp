// A colour block with a cut-out: it fills what its opaque sibling leaves in view, no more and
// no less, and the whole block while the sibling is see-through or hidden.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/widgets/panel.h"
#include "widget_fixture.h"

using namespace mopli;

namespace {

constexpr Color DIM{0, 0, 0, 0.5f};

struct Fill {
  float area = 0;
  bool over_hole = false;  // a quad reaches into what the sibling covers
};

// The block's quads in a 1000 x 1000 layer with the sibling at `sib` (left, top, right, bottom).
Fill block_fill(WidgetFixture& f, Sides sib, float alpha, bool shown, Rect2 hole) {
  auto& layer = f.tree.root().add<Layer>();
  auto& block = layer.add<ColorBlock>(DIM);
  block.anchor({0, 0, 0, 0}, {0, 0, 1000, 1000});
  auto& sibling = layer.add<Widget>();
  sibling.anchor({0, 0, 0, 0}, sib);
  sibling.modulate.a = alpha;
  sibling.visible = shown;
  block.cut_out = &sibling;
  block.cut_inset = {4, 40};
  f.frame();
  DrawList dl;
  f.tree.record(dl);
  Fill out;
  for (const DrawCmd& c : dl.cmds()) {
    if (c.color.a != DIM.a) continue;
    out.area += c.rect.size.x * c.rect.size.y;
    const Rect2 r = c.rect;
    out.over_hole |= r.pos.x < hole.end().x && hole.pos.x < r.end().x && r.pos.y < hole.end().y && hole.pos.y < r.end().y;
  }
  layer.queue_free();
  f.frame();
  return out;
}

TEST_F(WidgetFixture, ABlockFillsExactlyWhatItsOpaqueSiblingLeavesInView) {
  struct Case {
    const char* what;
    Sides sibling;
    float alpha;
    bool shown;
    float area;
    Rect2 hole;  // never drawn over
  };
  const float full = 1000 * 1000;
  const Case cases[] = {
      {"opaque inside", {100, 200, 900, 700}, 1, true, full - 792 * 420, {104, 240, 792, 420}},
      {"past the bottom edge", {10, 600, 990, 1400}, 1, true, full - 972 * 360, {14, 640, 972, 360}},
      {"fading in", {100, 200, 900, 700}, 0.6f, true, full, {}},
      {"hidden", {100, 200, 900, 700}, 1, false, full, {}},
  };
  for (const Case& c : cases) {
    const Fill fill = block_fill(*this, c.sibling, c.alpha, c.shown, c.hole);
    EXPECT_NEAR(fill.area, c.area, 1) << c.what;
    EXPECT_FALSE(fill.over_hole) << c.what;
  }
}

}  // namespace
