// The room's geometry on screens of different shapes, placement records read with defaults
// and clamped, and the size steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/game_state.h"
#include "studio/studio_room.h"

namespace mopli::test {
namespace {

// Checks the room's arithmetic by calling it directly with values worked out by hand, with no app
// or save running. The geometry tests turn a screen size into a scale, an offset and the visible
// part of the room. The record test feeds damaged records to read_placement, with the sofa's entry
// supplying the defaults. The tests share no changing state, so they can run in any order.
const FurnitureEntry& sofa() { return *find_entry(GameState::FURNITURE, "studio_sofa"); }

TEST(StudioRoom, CoversTheScreenAndCropsTheLongSide) {
  struct Case {
    Vec2 screen;
    float k;
    Vec2 offset;
    Rect2 visible;
  };
  // The scale is the larger of the two side ratios. For 1440 by 1920 it is 1440 / 1080 = 1.3333,
  // which makes the room 2560 high; the 640 left over is split into 320 above and below, so the
  // view starts at 320 / 2560 = 0.125 and covers 0.75.
  const Case cases[] = {
      {{1080, 1920}, 1.0f, {0, 0}, {0, 0, 1, 1}},
      {{1080, 2400}, 1.25f, {-135, 0}, {0.1f, 0, 0.8f, 1}},  // 1350 wide, 135 cropped each side
      {{1440, 1920}, 1.3333f, {0, -320}, {0, 0.125f, 1, 0.75f}},
  };
  for (const Case& c : cases) {
    RoomGeometry g(c.screen);
    EXPECT_NEAR(g.k, c.k, 1e-3) << c.screen.y;
    EXPECT_NEAR(g.offset.x, c.offset.x, 0.5f);
    EXPECT_NEAR(g.offset.y, c.offset.y, 0.5f);
    Rect2 v = g.visible_fracs();
    EXPECT_NEAR(v.pos.x, c.visible.pos.x, 1e-4);
    EXPECT_NEAR(v.pos.y, c.visible.pos.y, 1e-4);
    EXPECT_NEAR(v.size.x, c.visible.size.x, 1e-4);
    EXPECT_NEAR(v.size.y, c.visible.size.y, 1e-4);
    Vec2 back = g.to_frac(g.to_screen({0.3f, 0.7f}));
    EXPECT_NEAR(back.x, 0.3f, 1e-5);
    EXPECT_NEAR(back.y, 0.7f, 1e-5);
  }
}

TEST(StudioRoom, WallOverlapsTheFloorByTwoRoomPixels) {
  RoomGeometry g({1080, 2400});
  // Bands span the whole scaled room, 1350 wide here, not just the 1080 on screen. The two shared
  // room pixels become 2.5 on screen.
  Rect2 wall = g.band(0, GameState::HOME_LINE + 2), floor = g.band(GameState::HOME_LINE, ROOM.y);
  EXPECT_FLOAT_EQ(wall.size.x, 1350);
  EXPECT_FLOAT_EQ(wall.end().y - floor.pos.y, 2 * 1.25f);
  EXPECT_FLOAT_EQ(floor.end().y, 2400);
}

TEST(StudioRoom, RecordsAreReadWithDefaultsAndClamped) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const Vec2 home = sofa().pos;
  struct Case {
    const char* what;
    Dict record;
    Placement want;
  };
  // Each field falls back on its own: a lone 0.4 keeps its x and takes the sofa's y. Finite
  // numbers out of range are clamped, so 7.5 becomes 1 and size 9 becomes 1.5, while infinity
  // counts as unreadable and gives the default.
  const Case cases[] = {
      {"whole", Dict::array({0.25, 0.8, 1.3, true}), {{0.25f, 0.8f}, 1.3f, true}},
      {"not an array", Dict("sofa"), {home, 1, false}},
      {"empty", Dict::array(), {home, 1, false}},
      {"short", Dict::array({0.4}), {{0.4f, home.y}, 1, false}},
      {"long", Dict::array({0.4, 0.5, 0.7, false, 9, "x"}), {{0.4f, 0.5f}, 0.7f, false}},
      {"not finite", Dict::array({nan, inf, -inf, true}), {home, 1, true}},
      {"strings", Dict::array({"0.3", "0.4", "big", "yes"}), {home, 1, false}},
      {"out of the room", Dict::array({-3.0, 7.5, 9.0, false}), {{0, 1}, 1.5f, false}},
      {"too small", Dict::array({0.5, 0.5, 0.01, false}), {{0.5f, 0.5f}, 0.6f, false}},
      {"flag as a number", Dict::array({0.5, 0.5, 1.0, 1}), {{0.5f, 0.5f}, 1, false}},
  };
  for (const Case& c : cases) {
    Placement p = read_placement(c.record, sofa());
    EXPECT_NEAR(p.frac.x, c.want.frac.x, 1e-6) << c.what;
    EXPECT_NEAR(p.frac.y, c.want.frac.y, 1e-6) << c.what;
    EXPECT_NEAR(p.size, c.want.size, 1e-6) << c.what;
    EXPECT_EQ(p.mirror, c.want.mirror) << c.what;
    // Whatever was read, writing the result back must give a valid record.
    EXPECT_TRUE(well_formed(placement_record(p))) << c.what;
  }
  // well_formed is stricter than read_placement, which accepts a fifth element and ignores it.
  EXPECT_FALSE(well_formed(Dict::array({0.4, 0.5, 0.7, false, 9})));
  EXPECT_FALSE(well_formed(Dict::array({nan, 0.5, 1.0, false})));
  EXPECT_FALSE(well_formed(Dict::array({0.4, 0.5, 3.0, false})));
}

TEST(StudioRoom, SizeStepsStopAtTheirLimits) {
  float s = 1.0f;
  for (int i = 0; i < 5; ++i) s = step_size(s, +1);
  EXPECT_FLOAT_EQ(s, 1.5f);
  EXPECT_FLOAT_EQ(step_size(s, +1), 1.5f);
  // Nine steps of 0.1 lead from 1.5 down to 0.6; the other eleven must change nothing.
  for (int i = 0; i < 20; ++i) s = step_size(s, -1);
  EXPECT_FLOAT_EQ(s, 0.6f);
  EXPECT_FLOAT_EQ(step_size(0.6f, +1), 0.7f);
}

}  // namespace
}  // namespace mopli::test
