// Scroll areas: the drag dead zone, taking a drag over from a button, offsets and directions.
#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/scroll_area.h"
#include "widget_fixture.h"

using namespace mopli;

namespace {

// Scrolling is tested with a list of buttons taller than its view, so that a press may turn out to
// be a click or a scroll. SetUp builds the list and runs a frame before any input, because hits
// depend on the layout. Tests then send presses, drags and releases and read the scroll offset and
// the count of button presses. A drag must leave a dead zone of 10 before the area takes it over
// from the button, and those 10 are not scrolled. The last test nests two areas and builds its own
// tree on the plain fixture.
struct Sheet : WidgetFixture {
  ScrollArea* scroll = nullptr;
  Button* first = nullptr;
  int pressed = 0;

  // A 400 x 600 area over a column of ten 200-high buttons, 10 apart (2090 high).
  void SetUp() override {
    scroll = &tree.root().add<ScrollArea>();
    scroll->layout.min_size = {400, 600};
    auto& col = scroll->add<Column>(10);
    for (int i = 0; i < 10; ++i) {
      auto& b = col.add<Button>("Dọn");
      b.layout.min_size.y = 200;
      if (i == 0) first = &b;
    }
    first->pressed.connect([this] { ++pressed; });
    frame();
  }

  // Presses on the first button, drags by `by` in steps, releases.
  void drag_by(Vec2 by) {
    Vec2 start{200, 100};
    press(start);
    // The way is split into quarters: a drag of -12 arrives as -3, -6, -9 and -12, so only the
    // last step leaves the dead zone.
    for (int i = 1; i <= 4; ++i) drag(start + by * (i / 4.0f));
    release(start + by);
  }
};

TEST_F(Sheet, ShortDragsPressTheButtonLongOnesScroll) {
  struct Case {
    float dy;
    bool scrolls;
  };
  for (Case c : {Case{-9, false}, Case{-12, true}, Case{0, false}}) {
    // The cases share one area, so the offset left by the one before must go first; otherwise the
    // start point might no longer be over the first button.
    scroll->set_scroll_offset({});
    frame();
    pressed = 0;
    drag_by({0, c.dy});
    frame();
    EXPECT_EQ(scroll->scroll_offset().y > 0, c.scrolls) << "drag of " << -c.dy;
    EXPECT_EQ(pressed, c.scrolls ? 0 : 1) << "drag of " << -c.dy;
    EXPECT_FALSE(scroll->is_dragging());
  }
}

TEST_F(Sheet, ScrollingFollowsTheFingerPastTheDeadZoneAndStaysInRange) {
  press({200, 300});
  drag({200, 290});  // inside the dead zone
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, 0);
  drag({200, 250});
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, 40);  // 50 moved, less the 10 of the dead zone
  EXPECT_EQ(first->state(), Button::State::Normal);
  // A drag far beyond the content stops at its end: 2090 high less the 600 in view gives 1490.
  drag({200, -5000});
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, 2090 - 600);
  release({200, -5000});

  scroll->set_scroll_offset({0, 100000});
  frame();
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, 1490);
  EXPECT_FLOAT_EQ(first->screen_rect().pos.y, -1490);
  scroll->set_scroll_offset({300, -20});  // horizontal part dropped, kept within range
  frame();
  EXPECT_EQ(scroll->scroll_offset(), Vec2(0, 0));
}

TEST_F(Sheet, SidewaysDragsLeaveAVerticalAreaAloneAndButtonsOutOfViewAreNotHit) {
  // The release at (160, 100) is still over the 400-wide button, and as the area did not take the
  // drag, it counts as a press.
  drag_by({-40, 0});
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, 0);
  EXPECT_EQ(pressed, 1);
  // The button now spans -300 to -100, so (200, -150) is within its rect but above the area's
  // view.
  scroll->set_scroll_offset({0, 300});  // the first button now lies above the view
  frame();
  press({200, -150});
  release({200, -150});
  EXPECT_EQ(pressed, 1);
}

TEST_F(Sheet, AReleasedDragGlidesOnAndSlowsDown) {
  press({200, 500});
  for (int i = 1; i <= 6; ++i) {
    drag({200, 500 - 40.0f * i});
    // A frame after each step lets time pass between the moves, which gives the drag a speed to
    // glide on with after the release.
    frame();
  }
  release({200, 260});
  float at_release = scroll->scroll_offset().y;
  frame(10);
  float later = scroll->scroll_offset().y;
  EXPECT_GT(later, at_release + 20);
  frame(120);
  float settled = scroll->scroll_offset().y;
  frame(30);
  EXPECT_FLOAT_EQ(scroll->scroll_offset().y, settled);
}

TEST_F(WidgetFixture, AnInnerSidewaysAreaAndAnOuterVerticalOneEachTakeTheirOwnDrags) {
  auto& outer = tree.root().add<ScrollArea>();
  outer.layout.min_size = {400, 600};
  auto& col = outer.add<Column>(0);
  // This area scrolls sideways only. Its row is 5 * 200 = 1000 wide, and the outer column is 200 +
  // 1000 = 1200 high in a view of 600, so both have room to move.
  auto& inner = col.add<ScrollArea>(false, true);
  inner.layout.min_size.y = 200;
  auto& row = inner.add<Row>(0);
  for (int i = 0; i < 5; ++i) row.add(block(200, 200));
  col.add(block(400, 1000));
  frame();
  press({200, 100});
  drag({150, 100});
  // 100 sideways less the dead zone of 10 gives 90, and the 1 downwards does not move the outer
  // area. The second gesture starts on the same spot but goes 40 up, so the outer one takes it and
  // scrolls 30.
  drag({100, 101});
  release({100, 101});
  EXPECT_FLOAT_EQ(inner.scroll_offset().x, 90);
  EXPECT_FLOAT_EQ(outer.scroll_offset().y, 0);
  press({200, 100});
  drag({201, 60});
  release({201, 60});
  EXPECT_FLOAT_EQ(outer.scroll_offset().y, 30);
  EXPECT_FLOAT_EQ(inner.scroll_offset().x, 90);
}

}  // namespace
