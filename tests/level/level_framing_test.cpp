// The framing arithmetic of the level screen: the camera fit of a world rectangle into the band
// between the bars, its clamp to the room, and the slots of the drop targets.
#include "level/level_framing.h"

#include <gtest/gtest.h>

#include <string>

using namespace mopli;

namespace {

constexpr Vec2 PORTRAIT{1080, 1920}, ROOM{1080, 1920};

TEST(LevelFraming, FitsTheRectangleInTheBandAndKeepsToTheRoom) {
  struct Case {
    const char* name;
    Rect2 r;
    float top, bottom;
    Vec2 room;
    float zoom;
    Vec2 corner;  // screen point of the rectangle's top-left corner
  };
  // The focus band on a 1080 x 1920 screen runs from 176 to 1684: 1508 high, centred on 930.
  for (const Case& c : {
           Case{"room between the room margins", {0, 0, 1080, 1920}, 132, 110, ROOM, 1678.0f / 1920, {68.0625f, 132}},
           Case{"wider than the band: by width", {40, 900, 1000, 200}, 176, 236, ROOM, 1.08f, {0, 930 - 108}},
           Case{"narrower than the band: by height", {400, 600, 300, 800}, 176, 236, ROOM, 1.885f, {257.25f, 176}},
           // Centred in the band it would show the room's top; the room's top edge stays at the bar.
           Case{"clamped to the room's top", {100, 0, 880, 400}, 176, 236, ROOM, 1080.0f / 880, {0, 176}},
           // The room's right edge stays at the screen's right edge.
           Case{"clamped to the room's right", {700, 800, 400, 400}, 176, 236, ROOM, 2.7f, {54, 390}},
           // A room narrower than the screen at this zoom is centred across it, wherever the view is.
           Case{"room narrower than the screen", {0, 0, 300, 1920}, 176, 236, {600, 1920}, 1508.0f / 1920,
                {540 - 300 * 1508.0f / 1920, 176}},
       }) {
    SCOPED_TRACE(c.name);
    auto f = framing::fit(PORTRAIT, c.r, c.top, c.bottom, c.room);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->zoom, c.zoom, 1e-4);
    Vec2 corner = f->to_screen(c.r.pos, PORTRAIT);
    EXPECT_NEAR(corner.x, c.corner.x, 0.05);
    EXPECT_NEAR(corner.y, c.corner.y, 0.05);
  }
  // Nothing to fit, or no band to fit it in.
  EXPECT_FALSE(framing::fit(PORTRAIT, {0, 0, 0, 500}, 176, 236, ROOM));
  EXPECT_FALSE(framing::fit(PORTRAIT, {0, 0, 500, 500}, 960, 960, ROOM));
}

TEST(LevelFraming, TargetSlotsFillTheLowerCornersThenRiseAboveThem) {
  struct Case {
    Vec2 visible;
    float bottom;
    Vec2 slots[5];  // the fifth target shares the fourth slot
  };
  for (const Case& c : {Case{PORTRAIT, 236, {{26, 1556}, {930, 1556}, {26, 1384}, {930, 1384}, {930, 1384}}},
                        Case{{1440, 2560}, 276, {{26, 2156}, {1290, 2156}, {26, 1984}, {1290, 1984}, {1290, 1984}}}}) {
    for (size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::to_string(c.visible.x) + " wide, target " + std::to_string(k));
      EXPECT_EQ(framing::target_slot(c.visible, c.bottom, k), c.slots[k]);
      // Mirrored for the left-handed layout: the same height, the other side.
      Vec2 other = framing::target_slot(c.visible, c.bottom, k, true);
      EXPECT_EQ(other.y, c.slots[k].y);
      EXPECT_EQ(other.x, c.slots[k].x == 26 ? c.visible.x - 150 : 26);
    }
  }
}

}  // namespace
