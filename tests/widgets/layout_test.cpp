// Layout arithmetic of rows, columns, grids, flows, panels and anchors.
#include <gtest/gtest.h>

#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "widget_fixture.h"

using namespace mopli;

namespace {

// Layout numbers are checked by building a small widget tree under the fixture's root, running a
// frame and comparing positions, sizes and rects with values worked out by hand. Rows go through a
// table, where one parameterised test reads a case's width, alignment and expansion settings and
// then its expected places. The other containers have a test each with a tree of its own. Where a
// test changes a property after the first layout, it calls frame() again before reading the
// result.
struct RowCase {
  const char* what;
  float width;
  Align alignment;
  bool expand[3];
  float stretch[3];
  float xs[3], ws[3];
};

class RowLayout : public WidgetFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, PlacesChildrenAlongTheLine) {
  const RowCase& c = GetParam();
  auto& row = tree.root().add<Row>(10);
  row.layout.min_size.x = c.width;
  row.set_alignment(c.alignment);
  // The tallest minimum, 60, sets the height of the row, and the 40 and 20 high children are
  // stretched to it.
  const Vec2 mins[3] = {{100, 40}, {50, 60}, {80, 20}};
  Widget* kids[3];
  for (int i = 0; i < 3; ++i) {
    kids[i] = &row.add(block(mins[i].x, mins[i].y));
    kids[i]->layout.h_expand = c.expand[i];
    kids[i]->layout.stretch = c.stretch[i];
  }
  frame();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(kids[i]->position.x, c.xs[i]) << c.what << " child " << i;
    EXPECT_FLOAT_EQ(kids[i]->size.x, c.ws[i]) << c.what << " child " << i;
    EXPECT_FLOAT_EQ(kids[i]->size.y, 60) << "children fill the row's height";
  }
  EXPECT_FLOAT_EQ(row.size.y, 60);
}

// The minimums 100 + 50 + 80 and two gaps of 10 take 250, so a 500-wide row has 250 to spare:
// centring starts at 125, end alignment at 250. With stretch 1 and 3 the expanders share 500 - 100
// - 20 = 380 as 95 and 285. At 300 they would share 180 as 45 and 135, but 45 is under the minimum
// of 50, so the second keeps 50 and the third gets 130. At 200 the line simply overflows to 250.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayout,
    ::testing::Values(
        RowCase{"packed at the start", 500, Align::Begin, {}, {1, 1, 1}, {0, 110, 170}, {100, 50, 80}},
        RowCase{"centred", 500, Align::Center, {}, {1, 1, 1}, {125, 235, 295}, {100, 50, 80}},
        RowCase{"at the end", 500, Align::End, {}, {1, 1, 1}, {250, 360, 420}, {100, 50, 80}},
        RowCase{
            "spare room by stretch", 500, Align::Begin, {false, true, true}, {1, 1, 3}, {0, 110, 215}, {100, 95, 285}},
        RowCase{"an expander never below its minimum",
                300,
                Align::Begin,
                {false, true, true},
                {1, 1, 3},
                {0, 110, 170},
                {100, 50, 130}},
        RowCase{"no room: every child at its minimum",
                200,
                Align::Begin,
                {true, true, true},
                {1, 1, 1},
                {0, 110, 170},
                {100, 50, 80}}));

using Layout = WidgetFixture;

// Down the column, with gaps of 6, the tops are 0, 40 + 6 = 46 and 76 + 6 = 82. Across it, the
// child with no alignment set fills all 300, the centred one starts at (300 - 60) / 2 = 120 and
// the end-aligned one at 300 - 80 = 220.
TEST_F(Layout, ColumnStacksAndAlignsAcross) {
  auto& col = tree.root().add<Column>(6);
  col.layout.min_size = {300, 200};
  Widget& a = col.add(block(100, 40));
  Widget& b = col.add(block(60, 30));
  b.layout.h_align = Align::Center;
  Widget& c = col.add(block(80, 20));
  c.layout.h_align = Align::End;
  c.layout.v_expand = true;
  frame();
  EXPECT_EQ(a.rect(), Rect2(0, 0, 300, 40));
  EXPECT_EQ(b.rect(), Rect2(120, 46, 60, 30));
  EXPECT_EQ(c.rect(), Rect2(220, 82, 80, 118));  // takes the spare height down to 200
  // The children need only 40 + 30 + 20 + 12 = 102 in height, so the larger min_size decides.
  EXPECT_EQ(col.minimum_size(), Vec2(300, 200));
}

TEST_F(Layout, GridColumnsTakeTheirWidestChildAndExpandingColumnsShareSpareWidth) {
  auto& grid = tree.root().add<Grid>(3, 8, 4);
  const Vec2 sizes[] = {{50, 20}, {70, 30}, {40, 10}, {60, 25}, {30, 40}};
  std::vector<Widget*> kids;
  for (Vec2 s : sizes) kids.push_back(&grid.add(block(s.x, s.y)));
  frame();
  // Columns 60, 70, 40 wide; rows 30 and 40 high.
  EXPECT_EQ(grid.size, Vec2(60 + 70 + 40 + 16, 30 + 40 + 4));
  // The second column starts after the first and a gap, 60 + 8 = 68; the second row at 30 + 4 =
  // 34. A child fills its whole cell, so the 20-high first-row neighbours also become 30 high.
  EXPECT_EQ(kids[1]->rect(), Rect2(68, 0, 70, 30));
  EXPECT_EQ(kids[3]->rect(), Rect2(0, 34, 60, 40));
  EXPECT_EQ(kids[4]->rect(), Rect2(68, 34, 70, 40));

  kids[4]->layout.h_expand = true;  // column 2 now takes the spare width
  // The columns need 186, so 246 leaves 60 to spare. One expanding child is enough to widen its
  // whole column: 70 + 60 = 130, also for kids[1] above it, and the third column moves to 60 + 8 +
  // 130 + 8 = 206.
  grid.layout.min_size.x = 246;
  frame();
  EXPECT_EQ(kids[2]->rect(), Rect2(206, 0, 40, 30));
  EXPECT_FLOAT_EQ(kids[1]->size.x, 130);
}

TEST_F(Layout, FlowWrapsAndCentresEachLine) {
  auto& flow = tree.root().add<Flow>(10, 8);
  // Three blocks would need 320, so a line holds two. They take 210 and start at (300 - 210) / 2 =
  // 45, and lines follow each other at 30 + 8 = 38. The fifth block is centred by itself at (300 -
  // 100) / 2 = 100.
  flow.layout.min_size.x = 300;
  flow.set_alignment(Align::Center);
  std::vector<Widget*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(&flow.add(block(100, 30)));
  frame();
  EXPECT_EQ(kids[0]->position, Vec2(45, 0));
  EXPECT_EQ(kids[1]->position, Vec2(155, 0));
  EXPECT_EQ(kids[2]->position, Vec2(45, 38));
  EXPECT_EQ(kids[4]->position, Vec2(100, 76));  // alone on the last line, centred
  EXPECT_FLOAT_EQ(flow.size.y, 106);
  // All five need 5 * 100 + 4 * 10 = 540, well within 1000.
  EXPECT_FLOAT_EQ(flow.height_for_width(1000), 30);  // one line when there is room
}

TEST_F(Layout, PanelKeepsItsContentInsideTheMargins) {
  BoxStyle s;
  // The order is left, top, right, bottom, as the results show: 100 + 18 + 22 = 140 wide and 40 +
  // 10 + 6 = 56 high.
  s.margin = {18, 10, 22, 6};
  auto& panel = tree.root().add<Panel>(s);
  Widget& child = panel.add(block(100, 40));
  frame();
  EXPECT_EQ(panel.size, Vec2(140, 56));
  EXPECT_EQ(child.rect(), Rect2(18, 10, 100, 40));

  // The margins leave 160 x 64 inside. Centring adds (160 - 100) / 2 = 30 to the left margin, and
  // end alignment puts the child's bottom on the lower margin, at 80 - 6.
  panel.layout.min_size = {200, 80};
  child.layout.h_align = Align::Center;
  child.layout.v_align = Align::End;
  frame();
  EXPECT_EQ(child.rect(), Rect2(18 + 30, 80 - 6 - 40, 100, 40));
}

TEST_F(Layout, AnchorsPlaceOnTheVisibleScreenAndFollowItsSize) {
  auto& layer = tree.root().add<Layer>();
  Widget& top = layer.add(block(0, 120));
  // Both vertical offsets count from the top edge, and 0 lies above 16, so they give no height and
  // the block's minimum of 120 applies. The width is 1080 - 14 - 14 = 1052.
  top.anchor(Anchors::top_wide(), {14, 16, -14, 0});
  Widget& bottom = layer.add(block(0, 0));
  // Top and bottom both hang from the lower edge, 132 and 16 above it, which gives a height of 116
  // at any screen height.
  bottom.anchor(Anchors::bottom_wide(), {12, -132, -12, -16});
  Widget& middle = layer.add(block(300, 200));
  middle.anchor(Anchors::center(), {});
  // Empty offsets leave a point at the screen's centre. Growing from its middle, the block reaches
  // its 300 x 200 minimum evenly on both sides, so it starts at 540 - 150 = 390 and 960 - 100 =
  // 860.
  middle.layout.grow_h = middle.layout.grow_v = Align::Center;
  frame();
  EXPECT_EQ(layer.size, Vec2(1080, 1920));
  EXPECT_EQ(top.rect(), Rect2(14, 16, 1052, 120));
  EXPECT_EQ(bottom.rect(), Rect2(12, 1920 - 132, 1056, 116));
  EXPECT_EQ(middle.rect(), Rect2(390, 860, 300, 200));

  tree.set_visible_size({1080, 2400});
  frame();
  EXPECT_EQ(bottom.rect(), Rect2(12, 2400 - 132, 1056, 116));
  EXPECT_EQ(middle.rect(), Rect2(390, 1100, 300, 200));
}

TEST_F(Layout, HidingAChildOrChangingAMinimumRelaysOutAtTheNextFrame) {
  auto& row = tree.root().add<Row>(10);
  row.add(block(100, 40));
  Widget& b = row.add(block(50, 40));
  Widget& c = row.add(block(80, 40));
  Widget& floating = row.add(block(30, 30));
  // A floating child is left out of the line: it adds neither width nor a gap to the row, and its
  // position stays as set here.
  floating.layout.floating = true;
  floating.position = {500, 500};
  frame();
  EXPECT_FLOAT_EQ(c.position.x, 170);
  // A hidden child gives up its gap along with its width: the third block moves from 100 + 10 + 50
  // + 10 = 170 to 110, and the row shrinks to 190.
  b.visible = false;
  frame();
  EXPECT_FLOAT_EQ(c.position.x, 110);
  EXPECT_FLOAT_EQ(row.size.x, 190);
  c.layout.min_size.x = 120;
  frame();
  EXPECT_FLOAT_EQ(row.size.x, 230);
  EXPECT_EQ(floating.rect(), Rect2(500, 500, 30, 30));  // left where it was, at its minimum size
}

}  // namespace
