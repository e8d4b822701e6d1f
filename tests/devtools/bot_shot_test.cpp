// The bot's screenshots with a real GL context (offscreen driver): numbered in the order they
// are taken, the tutorial's first, each a picture of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "devtools/devtools_test_util.h"
#include "platform/image.h"

namespace mopli::test {
namespace {

namespace fs = std::filesystem;

class StubTutorial : public TutorialOverlay {
 public:
  bool allow_zone(const std::string&) override { return true; }
  std::string cur() const override { return "trash"; }
  void advance() override {}
};

class BotShot : public DevtoolsTest {
 protected:
  BotShot() {
    opts.window_w = 216;  // small pictures: the run draws every frame
    opts.window_h = 384;
  }
};

TEST_F(BotShot, NumberedInTheOrderTaken) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  std::string shots = dir + "/shots";
  ::testing::internal::CaptureStdout();
  enter(Dict{{"level", BOT_LEVEL}}, {"--bot", "--bot-order=floor", "--bot-out=" + shots});
  g->attach_tutorial(std::make_unique<StubTutorial>());
  run_to_quit(20000);
  ::testing::internal::GetCapturedStdout();

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(shots)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> want = {"01_tutorial_hello.png", "02_tutorial_tap_zone.png", "03_room_start.png",
                                   "04_table_focus.png",    "05_mug_lifted.png",        "06_table_sprayed.png",
                                   "07_table_residue.png",  "08_table_clean.png",       "09_floor_focus.png",
                                   "10_floor_clean.png",    "11_tutorial_done.png",     "12_result.png",
                                   "13_result_sweep.png"};
  EXPECT_EQ(names, want);
  std::ifstream file(shots + "/03_room_start.png", std::ios::binary);
  Image room = decode_image(std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_EQ(room.w, app->drawable_w());
  EXPECT_EQ(room.h, app->drawable_h());
}

}  // namespace
}  // namespace mopli::test
