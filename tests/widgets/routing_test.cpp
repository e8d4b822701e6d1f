// Input routing: filters, the world below, captures, clicks, hover, clipping and focus.
#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_entry.h"
#include "widget_fixture.h"

using namespace mopli;

namespace {

// A widget that counts what reaches it.
struct Probe : Widget {
  int downs = 0, ups = 0, clicks = 0, drags = 0;
  Probe() {
    // The handlers hold `this`, so a probe must stay at the address it was built at; a handler in
    // a copy would go on counting into the original.
    pointer_down.connect([this](Vec2) { ++downs; });
    pointer_up.connect([this](Vec2) { ++ups; });
    pointer_drag.connect([this](Vec2) { ++drags; });
    clicked.connect([this] { ++clicks; });
  }
};

// One pair of filters with the expected receivers of a single tap that lies over both widgets.
struct FilterCase {
  const char* what;
  Filter outer, inner;
  bool outer_gets, inner_gets, world_gets;
};

class Filters : public WidgetFixture, public ::testing::WithParamInterface<FilterCase> {};

// A full-screen outer widget holds an inner one; the world lies below both.
TEST_P(Filters, PressReachesTheRightWidgetsAndTheWorld) {
  const FilterCase& c = GetParam();
  auto& outer = tree.root().add<Probe>();
  outer.layout.min_size = {1080, 1920};
  outer.filter = c.outer;
  auto& inner = outer.add<Probe>();
  inner.layout.min_size = {200, 100};
  inner.position = {100, 100};
  inner.filter = c.inner;
  frame();
  // The point is inside the inner widget, which spans 100 to 300 across and 100 to 200 down, and
  // so inside the full-screen outer one as well.
  tap({150, 150});
  EXPECT_EQ(outer.downs, c.outer_gets ? 1 : 0) << c.what;
  EXPECT_EQ(inner.downs, c.inner_gets ? 1 : 0) << c.what;
  EXPECT_EQ(world.presses.size(), c.world_gets ? 1u : 0u) << c.what;
}

// Stop receives the press and ends its way, Pass receives it and hands it on to the parent, and
// Ignore does not receive it. Ignoring concerns the widget itself and not its children, so a
// stopping child inside an ignoring parent still takes the press. The world gets a press only when
// no widget on the way stopped it.
INSTANTIATE_TEST_SUITE_P(
    Routing, Filters,
    ::testing::Values(
        FilterCase{"stop ends it at the inner widget", Filter::Stop, Filter::Stop, false, true, false},
        FilterCase{"pass hands it on to a stopping parent", Filter::Stop, Filter::Pass, true, true, false},
        FilterCase{"pass all the way lets the world have it", Filter::Pass, Filter::Pass, true, true, true},
        FilterCase{"ignore falls through to the parent", Filter::Stop, Filter::Ignore, true, false, false},
        FilterCase{"a layer that ignores lets a stopping child take it", Filter::Ignore, Filter::Stop, false, true,
                   false},
        FilterCase{"ignore everywhere reaches the world", Filter::Ignore, Filter::Ignore, false, false, true}));

using Routing = WidgetFixture;

TEST_F(Routing, PressOutsideEveryWidgetReachesTheWorldAndItsDragIsLeftAlone) {
  auto& layer = tree.root().add<Layer>();
  auto& bar = layer.add<Panel>();
  bar.layout.min_size = {1080, 200};
  frame();
  // The bar covers only the top 200 of the screen, so this press meets no widget and the stroke
  // belongs to the world from here on.
  press({500, 1000});
  ASSERT_EQ(world.presses.size(), 1u);
  EXPECT_FALSE(drag({500, 100}));  // a stroke that began in the world passes under the bar
  EXPECT_EQ(world.motions, 1);
  EXPECT_TRUE(press({500, 100}, 1));  // the bar stops presses on it
  EXPECT_EQ(world.presses.size(), 1u);
}

TEST_F(Routing, ANestBelowAPassingOneHearsThePressAndBothKeepTheirGesture) {
  auto& lower = tree.root().add<Probe>();
  auto& upper = tree.root().add<Probe>();
  // Both probes lie at the origin with the same size, so every point of the gesture is over both;
  // the one added later is in front.
  for (Probe* p : {&lower, &upper}) p->layout.min_size = {400, 400};
  upper.filter = Filter::Pass;
  frame();
  press({100, 100});
  // Each probe that heard the press gets the rest of the gesture too. The finger moves 20 and is
  // still over both at the release, so both count a click.
  drag({120, 100});
  release({120, 100});
  for (Probe* p : {&lower, &upper}) {
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->drags, 1);
    EXPECT_EQ(p->clicks, 1);
  }
  EXPECT_TRUE(world.presses.empty()) << "the lower nest stopped it";
}

TEST_F(Routing, ButtonClicksOnlyWhenReleasedOverIt) {
  auto& b = tree.root().add<Button>("Dọn");
  b.layout.min_size = {200, 80};
  b.position = {100, 100};
  int pressed = 0;
  b.pressed.connect([&] { ++pressed; });
  frame();
  // The button spans 100 to 300 across and 100 to 180 down. This point and (160, 150) are on it,
  // (600, 600) is not.
  press({150, 140});
  EXPECT_EQ(b.state(), Button::State::Pressed);
  EXPECT_TRUE(drag({600, 600}));  // the capture follows the finger off the button
  EXPECT_EQ(b.state(), Button::State::Normal);
  release({600, 600});
  EXPECT_EQ(pressed, 0);
  press({150, 140});
  // Leaving the button does not cancel the gesture. The button looks normal while the finger is
  // away, but what counts is where the release happens.
  drag({600, 600});
  drag({160, 150});  // back over it
  release({160, 150});
  EXPECT_EQ(pressed, 1);

  b.set_disabled(true);
  EXPECT_TRUE(tap({150, 140}));  // still stops the press, so nothing below reacts
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(world.presses.empty());
}

TEST_F(Routing, ANewPressEndsAGestureWhoseReleaseNeverCame) {
  auto& b = tree.root().add<Button>("Dọn");
  b.layout.min_size = {200, 80};
  frame();
  press({50, 40});
  frame();
  // The new press has to drop the old capture first. If the button still held it, the drag below
  // would go to the button and return true, and the world would see no motion.
  press({600, 900});  // the release of the first press was lost
  EXPECT_EQ(b.state(), Button::State::Normal);
  EXPECT_FALSE(drag({620, 900}));
  EXPECT_EQ(world.motions, 1);
  release({620, 900});
  EXPECT_EQ(world.presses.size(), 1u);
}

TEST_F(Routing, TopmostSiblingWinsAndHiddenOrClippedWidgetsAreNotHit) {
  auto& root = tree.root().add<Widget>();
  root.layout.min_size = {1080, 1920};
  // The full-screen parent must not take presses itself, or the last tap would end at it and never
  // be counted by the world.
  root.filter = Filter::Ignore;
  auto& under = root.add<Probe>();
  auto& over = root.add<Probe>();
  // The two probes cover the same 300 x 300 square, so the first tap tells which of them is in
  // front: the later sibling.
  for (Probe* p : {&under, &over}) p->layout.min_size = {300, 300};
  auto& clip = root.add<Widget>();
  clip.layout.min_size = {100, 100};
  clip.position = {600, 600};
  clip.layout.clip_contents = true;
  auto& cut = clip.add<Probe>();
  cut.layout.min_size = {100, 100};
  cut.position = {0, 150};  // outside its clipping parent
  frame();
  tap({50, 50});
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(under.clicks, 0);
  over.visible = false;
  frame();
  tap({50, 50});
  EXPECT_EQ(under.clicks, 1);
  // On the screen `cut` spans 750 to 850 down, so the tap is within its own rect, but the clipping
  // parent ends at 700. Clipping thus limits hits as well as drawing, and the tap falls through as
  // the only press the world gets.
  tap({650, 800});
  EXPECT_EQ(cut.downs, 0);
  EXPECT_EQ(world.presses.size(), 1u);
}

TEST_F(Routing, HoverFollowsThePointerWithoutAPress) {
  auto& b = tree.root().add<Button>("A");
  b.layout.min_size = {100, 100};
  frame();
  hover({50, 50});
  EXPECT_EQ(b.state(), Button::State::Hover);
  // No press came before, so there is no capture, and moving off the button is enough to end its
  // hover state.
  hover({500, 500});
  EXPECT_EQ(b.state(), Button::State::Normal);
}

TEST_F(Routing, TextEntryTakesKeysUntilAPressElsewhere) {
  auto& col = tree.root().add<Column>(10);
  auto& entry = col.add<TextEntry>();
  entry.layout.min_size = {400, 80};
  auto& b = col.add<Button>("Mây");
  b.layout.min_size = {200, 60};
  auto& other = col.add<Panel>();
  other.layout.min_size = {200, 60};
  // With gaps of 10 the entry lies at 0 to 80, the button at 90 to 150 and the panel at 160 to
  // 220, so the taps at 40, 120 and 190 hit one each.
  frame();
  tap({100, 40});
  ASSERT_TRUE(entry.has_focus());
  InputEvent text;
  text.kind = InputEvent::Kind::Text;
  text.text = "Mai";
  EXPECT_TRUE(tree.dispatch_input(text));
  EXPECT_EQ(entry.text(), "Mai");
  tap({100, 120});  // a button leaves the typing alone
  EXPECT_TRUE(entry.has_focus());
  tap({100, 190});  // a press on anything else ends it
  EXPECT_FALSE(entry.has_focus());
  // Without a focused entry nobody takes the text: the dispatch returns false and the content
  // stays as it was.
  EXPECT_FALSE(tree.dispatch_input(text));
  EXPECT_EQ(entry.text(), "Mai");
}

TEST_F(Routing, PointerSignalsGiveLocalPositions) {
  auto& p = tree.root().add<Probe>();
  p.layout.min_size = {200, 200};
  p.position = {300, 400};
  // The scale applies from the widget's top left corner, so a local position is the screen
  // distance divided by 2: (320 - 300) / 2 = 10 and (500 - 300) / 2 = 100. On the screen the probe
  // reaches 700 across, which keeps the release at 500 over it and makes it a click.
  p.scale = {2, 2};
  Vec2 down, moved;
  p.pointer_down.connect([&](Vec2 v) { down = v; });
  p.pointer_drag.connect([&](Vec2 v) { moved = v; });
  frame();
  press({320, 420});
  drag({500, 420});
  release({500, 420});
  EXPECT_EQ(down, Vec2(10, 10));
  EXPECT_EQ(moved, Vec2(100, 10));
  EXPECT_EQ(p.clicks, 1);
}

}  // namespace
