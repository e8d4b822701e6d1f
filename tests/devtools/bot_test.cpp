#include "devtools/bot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/devtools_test_util.h"
#include "platform/user_dir.h"

namespace mopli::test {
namespace {

namespace fs = std::filesystem;

TEST_F(DevtoolsTest, BotCleansTheZonesInTheGivenOrderAndEnds) {
  std::string out = play({"--bot", "--bot-order=floor,nowhere,table", "--bot-out=" + dir + "/shots"});
  EXPECT_TRUE(in_order(out, {"[bot] zone floor\n", "[bot] zone nowhere: the level has no such zone; skipped\n",
                             "[bot] zone table\n", "[perf] frames=", "[perf] overdraw p95=", "[bot] rework=0 wrong_hits=",
                             "[bot] zone table done=true\n", "[bot] zone window done=false\n",
                             "[bot] zone floor done=true\n"}))
      << out;
  // The can stacked on the mug is lifted first; the mug is put away in a second round.
  EXPECT_TRUE(run().items().at("mug").removed);
  EXPECT_TRUE(run().items().at("can").removed);
  EXPECT_EQ(out.find("[bot] zone window\n"), std::string::npos) << "a zone outside the order was cleaned";
  // Per layer: its state after scrubbing, with the residue of a stain that has one.
  EXPECT_TRUE(in_order(out, {"[bot]   table_crumbs done=true rem=0.00\n",
                             "[bot]   table_coffee done=true rem=0.00 residue done=true\n"}))
      << out;
  // Headless: the capture directory is made, but nothing is captured.
  EXPECT_TRUE(fs::is_directory(dir + "/shots"));
  EXPECT_TRUE(fs::is_empty(dir + "/shots"));
}

TEST_F(DevtoolsTest, BotOfAJobRunTakesTheTaskZonesInFileOrder) {
  enter(daily(Dict{{"id", "d1"}, {"zones", {"floor", "table"}}}, BOT_LEVEL));
  Bot bot(*g, Switches({"--bot"}));
  EXPECT_EQ(bot.order, (std::vector<std::string>{"table", "floor"}));
  EXPECT_EQ(bot.out_dir, user_dir::path() + "/bot");
}

// Stands in for the first-level tutorial: counts the bot's advances.
class StubTutorial : public TutorialOverlay {
 public:
  bool allow_zone(const std::string&) override { return true; }
  std::string cur() const override { return advances == 1 ? "trash" : "done"; }
  void advance() override { ++advances; }
  int advances = 0;
};

TEST_F(DevtoolsTest, BotCleansTheTutorialTableFirstAndPassesItsButtons) {
  ::testing::internal::CaptureStdout();
  enter(Dict{{"level", BOT_LEVEL}}, {"--bot", "--bot-order=floor", "--bot-out=" + dir + "/shots"});
  auto owned = std::make_unique<StubTutorial>();
  StubTutorial& tut = *owned;
  g->attach_tutorial(std::move(owned));
  run_to_quit(20000);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(in_order(out, {"[bot] zone table\n", "[bot] tutorial step after table: trash\n", "[bot] zone floor\n",
                             "[bot] tutorial step after floor: trash\n", "[perf] frames="}))
      << out;
  EXPECT_EQ(tut.advances, 2);  // "hello" at the start, "done" at the end
}

TEST_F(DevtoolsTest, ScrubTestsItsStopOnlyBeforeAPass) {
  enter(Dict{{"level", BOT_LEVEL}});
  run().focus("table", true);
  run().select_tool(Tool::cloth);
  Bot bot(*g, Switches());
  // Cloth over 200 x 90: 3 rows of 8 points, one frame after each and one after the release.
  constexpr int PASS_FRAMES = 25;
  struct Case {
    int passes;
    int stop_at_frame;  // the stop test holds once this many frames of the scrub have passed
    int want_frames;
  } cases[] = {
      {3, 1 << 30, 3 * PASS_FRAMES},
      {8, 0, 0},
      {8, 1, PASS_FRAMES},  // holds just after the first pass began: that pass still ends
      // The test is made in the last frame of a pass (after PASS_FRAMES - 1 whole frames).
      {8, PASS_FRAMES - 1, PASS_FRAMES},
      {8, PASS_FRAMES, 2 * PASS_FRAMES},
  };
  for (const Case& c : cases) {
    int frames = 0;
    bool done = false;
    app->tree().start([](Bot* b, int* f, bool* d, int passes, int stop_at) -> Task {
      co_await b->_scrub({420, 1380, 200, 90}, 48, passes, [f, stop_at] { return *f >= stop_at; });
      *d = true;
    }(&bot, &frames, &done, c.passes, c.stop_at_frame));
    while (!done && frames < 1000) {
      step();
      ++frames;
    }
    EXPECT_EQ(frames, c.want_frames) << "stop from frame " << c.stop_at_frame;
    EXPECT_FALSE(run().pressing());
  }
}

}  // namespace
}  // namespace mopli::test
