// Coins, experience and counters stop at their ceilings, whatever a save file or a record
// says: nothing wraps around to a negative balance.
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "platform/user_dir.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using Ceilings = StateTest;
// The largest int64_t. Its negation still fits the type, while the smallest int64_t has no
// positive counterpart, so the table below tries that value too.
constexpr int64_t BIG = std::numeric_limits<int64_t>::max();

TEST(AddWithin, NeverOverflowsAndStaysInRange) {
  struct Case {
    int64_t value, change, ceiling, sum;
  };
  // 9 + 3 = 12 is cut to the ceiling 10, and 2 - 5 = -3 is raised to 0. BIG + BIG has no int64_t
  // result and signed overflow is undefined behaviour, so the sum cannot be formed first and
  // clamped afterwards.
  const Case cases[] = {
      {5, 3, 10, 8},   {9, 3, 10, 10},   {2, -5, 10, 0},  {BIG, BIG, MAX_COINS, MAX_COINS},
      {-BIG, -BIG, MAX_COINS, 0}, {0, std::numeric_limits<int64_t>::min(), MAX_XP, 0}, {MAX_COUNT, 1, MAX_COUNT, MAX_COUNT},
  };
  for (const auto& c : cases) EXPECT_EQ(add_within(c.value, c.change, c.ceiling), c.sum) << c.value << " + " << c.change;
}

TEST_F(Ceilings, SaveValuesAreBroughtWithinTheirRange) {
  // The file has to be on disk before start() loads it. A failed write ends the test here, as the
  // checks below would then read a state without these values.
  ASSERT_TRUE(user_dir::write_atomic(save_file(),
                                     "[p]\ncoins=9223372036854775807\ncleaner_xp=-4\nzen_runs=9223372036854775807\n"
                                     "orders_done=-1\norder_serial=99999999999\nvisit_claimed=-9223372036854775808\n"
                                     "story_seen=5000000000\ntools={\"cloth\":99,\"sponge\":-9223372036854775808}\n"
                                     "week_count={\"2026-03-09\":9223372036854775807}\nevent_claimed={\"x\":-3}\n"
                                     "player_name=\"\\u0007La\\u001bn\\n" + std::string(500, 'x') + "\"\n"));
  auto& s = start();
  EXPECT_EQ(s.player_name, "Lan xxxxxxxxxx");  // control characters out, a line break a space, 14 kept
  EXPECT_EQ(s.coins, MAX_COINS);
  EXPECT_EQ(s.cleaner_xp, 0);
  EXPECT_EQ(s.zen_runs, MAX_COUNT);
  EXPECT_EQ(s.orders_done, 0);
  EXPECT_EQ(s.order_serial, MAX_COUNT);
  EXPECT_EQ(s.visit_claimed, 0);
  EXPECT_EQ(s.story_seen, MAX_COUNT);
  EXPECT_EQ(s.tool_level("cloth"), GameState::TOOL_MAX);
  // A tool level has 1 as its lower bound, so a negative one comes back as 1, not as 0 like the
  // counters.
  EXPECT_EQ(s.tool_level("sponge"), 1);
  EXPECT_EQ(s.week_count.at("2026-03-09"), MAX_COUNT);
  EXPECT_EQ(s.event_claimed.at("x"), 0);
}

// Every rule that credits the player, run from the ceilings: nothing moves past them.
TEST_F(Ceilings, EveryGainStopsAtTheCeiling) {
  // Coins plus bonus coins from this record already exceed int64_t, before the balance is even
  // touched.
  const Dict greedy_order = {{"id", "o1"}, {"bonus", "speed"}, {"coins", BIG}, {"bonus_coins", BIG}, {"xp", BIG}};
  const RunFacts runs[] = {
      {.level_id = "level01"},
      {.mode = RunMode::daily, .task = {{"id", "quick"}, {"kind", "quick"}, {"coins", BIG}}},
      {.mode = RunMode::order, .task = greedy_order, .bonus_ok = true},
      {.mode = RunMode::order, .task = {{"id", "o2"}, {"bonus", "speed"}, {"coins", BIG}, {"xp", -BIG}}},
      {.mode = RunMode::zen},
  };
  // Each pass writes the full balances again, because the pass before it saved its own results.
  for (const RunFacts& run : runs) {
    SCOPED_TRACE(run_mode_id(run.mode));
    ASSERT_TRUE(user_dir::write_atomic(save_file(), "[p]\ncoins=9223372036854775807\ncleaner_xp=999999999\n"
                                                    "zen_runs=999999999\norders_done=999999999\n"));
    auto& s = start();
    s.order_board = {greedy_order};
    RunScore r = s.score_run(run);
    EXPECT_EQ(s.coins, MAX_COINS);
    // Only the upper bound is checked, since order o2 carries negative experience.
    EXPECT_LE(s.cleaner_xp, MAX_XP);
    EXPECT_GE(r.reward, 0);
    EXPECT_EQ(s.zen_runs, MAX_COUNT);
    EXPECT_EQ(s.orders_done, MAX_COUNT);
    s.save();
    EXPECT_EQ(start().coins, MAX_COINS);
  }
}

TEST_F(Ceilings, CoinsAddedAndTakenStayWithinTheBalance) {
  auto& s = start();
  s.coins = MAX_COINS - 10;
  // add_coins returns the change really made, not the one asked for: from MAX_COINS - 10 only 10
  // coins fit.
  EXPECT_EQ(s.add_coins(BIG), 10);
  EXPECT_EQ(s.coins, MAX_COINS);
  EXPECT_EQ(s.add_coins(-BIG), -MAX_COINS);
  EXPECT_EQ(s.coins, 0);
  XpGain g = s.gain_xp(BIG);
  EXPECT_EQ(s.cleaner_xp, MAX_XP);
  EXPECT_TRUE(g.leveled);
  // The balance was emptied above, so what it holds now must be exactly the level-up coins that
  // gain_xp reported.
  EXPECT_EQ(s.coins, g.level_coins);
}

TEST_F(Ceilings, ZoneCountersStopAtTheCeiling) {
  auto& s = start({"--event=xmas"});
  // Both counters start full under the current week and event keys, so one step too many would
  // show.
  s.week_count[s.week_key()] = MAX_COUNT;
  s.event_count[s.event_key()] = MAX_COUNT;
  s.add_week_zone();
  EXPECT_EQ(s.week_zones(), MAX_COUNT);
  EXPECT_EQ(s.event_zones(), MAX_COUNT);
}

}  // namespace
}  // namespace mopli
