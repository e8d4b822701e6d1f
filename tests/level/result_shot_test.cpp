// The result screen drawn by the GLES back end (offscreen driver) after real runs of the
// first room in each run mode, with the before and after pictures the runs took. The pictures
// go to $MOPLI_SHOT_DIR for review; the checks catch a result that is not drawn, a card without
// its pictures, or a dimmer that does not dim.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "level/before_after.h"
#include "level/result_screen.h"
#include "level_helpers.h"

namespace mopli::test {
namespace {

class ResultShot : public LevelShotTest {
 protected:
  void save(const std::string& name) {
    Image img = shot(name);
    ASSERT_FALSE(img.empty());
    // The dimmer darkens the room beside the card.
    const uint8_t* p = img.at(12, img.h - 12);
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 150) << name;
  }
  // Plays a run to its result: the before picture, every zone cleaned, the after picture, and
  // the result's stars and coin count, with the divider part way through its sweep.
  ResultScreen* play(const std::string& name, Dict request, int wrong_hits = 0, bool hint = false) {
    auto& g = enter(std::move(request));
    step(6);
    settle();
    LevelRun& run = this->run();
    run.wrong_hits = wrong_hits;
    if (hint) {  // the hand pressed in the focused zone: a throttled hint
      step(int(4.1 / App::FRAME_SEC));  // once the opening message has had its time
      Vec2 at = run.desc().zone(run.cur_zone())->view.center();
      run.press(at);
      run.release(at);
      EXPECT_EQ(run.hints_shown, 1) << name;
    }
    for (const LevelZone& z : run.desc().zones)
      if (!run.zones().at(z.id).done) clean_zone(run, z.id);
    ResultScreen* const& result = g.parts().result;
    for (int i = 0; i < 60 && !result; ++i) step(1, 0.1);
    EXPECT_NE(result, nullptr) << name;
    if (!result) return nullptr;
    EXPECT_NE(result->view, nullptr) << name;
    step(21, 0.1);
    save(name);
    return result;
  }
};

Dict order_run(const std::string& bonus) {
  Dict task = {{"id", "o3"},        {"level", "level01"}, {"zones", {"table", "shelf"}}, {"customer", "npc_mai"},
               {"cname", "Bà Mai"}, {"line", 1},          {"thanks", 2},                {"bonus", bonus},
               {"limit", 160},      {"coins", 120},       {"bonus_coins", 60},          {"xp", 60},
               {"seed", 11}};
  return {{"level", "level01"}, {"mode", "order"}, {"task", task}};
}

TEST_F(ResultShot, TheResultOfEachRunMode) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->tutorial_done = true;
  gs->player_name = "Lan";
  gs->stars = {{"level01", 1}, {"level02", 2}};
  play("result_full_3", {{"level", "level01"}});
  play("result_full_2", {{"level", "level01"}}, 5);
  Dict quick = {{"id", "quick"}, {"kind", "quick"}, {"zone", "sofa"}, {"title", "Dọn nhanh: Ghế sofa"},
                {"coins", 60},   {"seed", 4}};
  play("result_daily_met", daily(quick, "level01"));
  Dict tidy = {{"id", "tidy"}, {"kind", "tidy"}, {"zone", "shelf"}, {"title", "Thử thách: Kệ sách"},
               {"coins", 100}, {"seed", 6}};
  play("result_daily_failed", daily(tidy, "level01"), 0, true);
  play("result_order_bonus", order_run("no_hint"));
  play("result_order_missed", order_run("perfect"), 2);
  play("result_zen", {{"level", "level01"}, {"mode", "zen"}, {"seed", 3}});
}

}  // namespace
}  // namespace mopli::test
