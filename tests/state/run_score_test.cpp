// The scoring of a finished run by mode: stars, coins, experience, level-up coins in the
// reward, the daily task, the order and the zen count, and the best stars kept.
#include <gmock/gmock.h>

#include <filesystem>

#include "state/dict_read.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using RunScoring = StateTest;

// A negative amount leaves the "coins" key out of the record, which is how the scoring's own
// default is reached; 0 would be written. The id equals the kind, so a finished task can be looked
// up by its kind.
Dict daily_task(const char* kind, int64_t coins = -1) {
  Dict t = {{"id", kind}, {"kind", kind}, {"zone", "table"}};
  if (coins >= 0) t["coins"] = coins;
  return t;
}

// Shared by the tests below. With the bonus it pays 100 + 50 coins and 35 experience, without it
// 100 and 25.
const Dict ORDER = {{"id", "o4"}, {"bonus", "speed"}, {"coins", 100}, {"bonus_coins", 50}, {"xp", 35}};

TEST(RunModes, IdsReadBackAndAnythingElseIsAFullRun) {
  for (RunMode m : {RunMode::full, RunMode::zen, RunMode::daily, RunMode::order})
    EXPECT_EQ(parse_run_mode(run_mode_id(m)), m) << run_mode_id(m);
  EXPECT_EQ(run_mode_id(RunMode::daily), "daily");
  // Unknown text falls back to a full run, and the match is case-sensitive, so "Zen" is not zen.
  EXPECT_EQ(parse_run_mode(""), RunMode::full);
  EXPECT_EQ(parse_run_mode("Zen"), RunMode::full);
  EXPECT_TRUE(is_job(RunMode::daily));
  EXPECT_TRUE(is_job(RunMode::order));
  EXPECT_FALSE(is_job(RunMode::zen));
  EXPECT_FALSE(is_job(RunMode::full));
}

TEST_F(RunScoring, EachModePaysItsCoinsAndExperienceWithLevelUpCoinsInTheReward) {
  struct Case {
    const char* name;
    RunFacts run;
    int stars;
    bool ok;
    int64_t coins, xp;  // before any level-up
  };
  // A full run pays 50 + 50 coins and 15 experience per star, the latter on a base of 30. Three
  // wrong hits still keep the star, a fourth loses it, and any rework loses another. A failed
  // daily task pays a flat 20 coins and 10 experience whatever its record says; one without coins
  // pays 50.
  const Case cases[] = {
      {"full, 3 stars", {.level_id = "level01", .rework = 0, .wrong_hits = 3}, 3, false, 200, 75},
      {"full, rework", {.level_id = "level01", .rework = 1, .wrong_hits = 3}, 2, false, 150, 60},
      {"full, wrong hits", {.level_id = "level01", .rework = 0, .wrong_hits = 4}, 2, false, 150, 60},
      {"full, both", {.level_id = "level01", .rework = 2, .wrong_hits = 9}, 1, false, 100, 45},
      {"daily quick, hints allowed", {.mode = RunMode::daily, .hints_shown = 2, .task = daily_task("quick", 60)},
       0, true, 60, 30},
      {"daily tidy, met", {.mode = RunMode::daily, .task = daily_task("tidy", 100)}, 0, true, 100, 30},
      {"daily tidy, a hint", {.mode = RunMode::daily, .hints_shown = 1, .task = daily_task("tidy", 100)},
       0, false, 20, 10},
      {"daily without coins", {.mode = RunMode::daily, .task = daily_task("mystery")}, 0, true, 50, 30},
      {"order, bonus met", {.mode = RunMode::order, .task = ORDER, .bonus_ok = true}, 0, true, 150, 35},
      {"order, bonus missed", {.mode = RunMode::order, .task = ORDER}, 0, true, 100, 25},
      {"zen", {.mode = RunMode::zen, .hints_shown = 5}, 0, true, 0, 15},
  };
  // From 80 experience every case reaches level 2, which pays 120 coins.
  for (int64_t xp_before : {0, 80}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", from " << xp_before << " experience");
      // Without the old save the balance starts at 0, which is why it can be compared with the
      // reward below.
      remove_save();
      auto& s = start();
      s.cleaner_xp = xp_before;
      s.order_board = {ORDER};
      const int64_t level_coins = xp_before ? 120 : 0;
      RunScore r = s.score_run(c.run);
      EXPECT_EQ(r.stars, c.stars);
      EXPECT_EQ(r.ok, c.ok);
      EXPECT_EQ(r.bonus_ok, c.run.bonus_ok);
      EXPECT_EQ(r.gain, (XpGain{.xp = c.xp, .level = xp_before ? 2 : 1, .leveled = xp_before > 0,
                                .level_coins = level_coins}));
      // The reward already contains the level-up coins, so a caller must not add them a second
      // time.
      EXPECT_EQ(r.reward, c.coins + level_coins);
      EXPECT_EQ(s.coins, r.reward);
      EXPECT_EQ(s.cleaner_xp, xp_before + c.xp);
    }
  }
}

TEST_F(RunScoring, EachModeRecordsItsOwnProgress) {
  struct Case {
    const char* name;
    RunFacts run;
    bool daily_done, order_done, zen_counted, starred;
  };
  // The failed daily task still pays, but it is not marked as done. The zen run names a level and
  // yet must not give it a star.
  const Case cases[] = {
      {"full", {.level_id = "level01"}, false, false, false, true},
      {"daily met", {.mode = RunMode::daily, .task = daily_task("tidy")}, true, false, false, false},
      {"daily failed", {.mode = RunMode::daily, .hints_shown = 1, .task = daily_task("tidy")}, false, false, false,
       false},
      {"order", {.mode = RunMode::order, .task = ORDER}, false, true, false, false},
      {"zen", {.mode = RunMode::zen, .level_id = "level01"}, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remove_save();
    auto& s = start();
    s.order_board = {ORDER};
    s.score_run(c.run);
    const auto today = s.daily_done.find("2026-03-10");
    // Both a missing day and an empty list for the day count as not done.
    EXPECT_EQ(today != s.daily_done.end() && !today->second.empty(), c.daily_done);
    if (c.daily_done) {
      EXPECT_THAT(today->second, Contains("tidy"));
    }
    EXPECT_EQ(s.orders_done, c.order_done ? 1 : 0);
    // The order is put on the board in each case, and only the order run may remove it.
    EXPECT_EQ(s.order_board.empty(), c.order_done);
    EXPECT_EQ(s.zen_runs, c.zen_counted ? 1 : 0);
    if (c.starred) {
      EXPECT_EQ(s.stars.at("level01"), 3);
    } else {
      EXPECT_THAT(s.stars, IsEmpty());
    }
  }
}

TEST_F(RunScoring, TheBestStarsAreKeptAndOnlyNewStarsAddExperience) {
  struct Case {
    int stored, wrong_hits;
    int64_t kept, xp;
  };
  // Four wrong hits make a two-star run. Against 3 or 2 stored stars nothing is new, so only the
  // base 30 is earned; going from 1 to 3 stars gives 30 + 2 * 15 = 60.
  const Case cases[] = {
      {3, 4, 3, 30},  // a replay below the stored stars
      {2, 4, 2, 30},
      {1, 0, 3, 60},  // two new stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.wrong_hits << " wrong hits");
    remove_save();
    auto& s = start();
    // The second room shows that scoring one level leaves the stars of the others alone.
    s.stars = {{"level01", c.stored}, {"level04", 1}};
    RunScore r = s.score_run({.level_id = "level01", .wrong_hits = c.wrong_hits});
    EXPECT_EQ(s.stars.at("level01"), c.kept);
    EXPECT_EQ(s.stars.at("level04"), 1);
    // At most 60 experience from a start of 0 stays below level 2, so no level-up coins disturb
    // the reward check.
    EXPECT_EQ(r.gain.xp, c.xp);
    EXPECT_EQ(r.reward, 50 + 50 * r.stars);  // the coins follow this run's stars
  }
}

}  // namespace
}  // namespace mopli::test
