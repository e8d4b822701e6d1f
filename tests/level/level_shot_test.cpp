// The level screen drawn by the GLES back end (offscreen driver): the first room in room mode,
// focused on its table, and a job run on one zone. The pictures go to $MOPLI_SHOT_DIR for
// review; the checks catch a screen that draws nothing or hides the room under its bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "level_helpers.h"

namespace mopli::test {
namespace {

class LevelShot : public LevelShotTest {
 protected:
  // A pixel of the room picture is shown (not the cream clear colour and not black).
  static bool drawn(const Image& img, int x, int y) {
    const uint8_t* p = img.at(x, y);
    bool cream = p[0] > 245 && p[1] > 240 && p[2] > 228;
    return !cream && p[0] + p[1] + p[2] > 30;
  }
};

// One app for every picture: textures loaded under one GL context are not uploaded again
// under the next one.
TEST_F(LevelShot, FirstRoomInRoomAndFocusModesAndAJobRunOnOneZone) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  auto& g = enter({{"level", "level01"}});
  step(6);
  EXPECT_NE(g.parts().before, nullptr);
  settle();
  Image room = shot("level01_room");
  ASSERT_FALSE(room.empty());
  EXPECT_TRUE(drawn(room, 540, 960));
  EXPECT_TRUE(drawn(room, 20, 900));  // the extender fills the band beside the room

  run().focus("table");
  settle();
  run().select_tool(Tool::cloth);
  settle();
  Image focus = shot("level01_focus_table");
  EXPECT_TRUE(drawn(focus, 540, 960));

  enter(daily({{"zone", "sofa"}, {"title", "Dọn ghế sofa"}}, "level01"));
  step(6);
  settle();
  EXPECT_EQ(run().cur_zone(), "sofa");
  EXPECT_TRUE(drawn(shot("level01_job_sofa"), 540, 960));
}

}  // namespace
}  // namespace mopli::test
