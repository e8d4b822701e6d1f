// Calendar goals: visit rewards, daily tasks, the week goal and seasonal events.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/rng.h"
#include "platform/str_hash.h"
#include "state/dict_read.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using CalendarGoals = StateTest;

TEST_F(CalendarGoals, NoStarNoDailyTasks) {
  auto& s = start();
  EXPECT_TRUE(s.daily_tasks().empty());
  EXPECT_EQ(s.daily_left(), 0);
}

TEST_F(CalendarGoals, DailyTasksComeFromTheDayAndTheStarredRooms) {
  auto& s = start();
  s.stars = {{"level01", 2}, {"level04", 1}};
  // The pool: level01's zones, then level04's, in file order.
  const std::vector<std::pair<std::string, std::string>> pool = {
      {"level01", "table"}, {"level01", "floor"}, {"level01", "shelf"}, {"level04", "counter"},
      {"level04", "oven"},  {"level04", "window"}, {"level04", "floor"}};
  const std::vector<Dict> tasks = s.daily_tasks();
  ASSERT_EQ(tasks.size(), 3u);
  Rng rng(str_hash("2026-03-10"));
  const char* ids[] = {"quick", "mystery", "tidy"};
  const int coins[] = {60, 40, 100};
  for (size_t i = 0; i < 3; ++i) {
    const auto& want = pool[(rng.next_u32() + i) % pool.size()];
    EXPECT_EQ(tasks[i]["id"], ids[i]);
    EXPECT_EQ(tasks[i]["kind"], ids[i]);
    EXPECT_EQ(tasks[i]["level"], want.first);
    EXPECT_EQ(tasks[i]["zone"], want.second);
    EXPECT_EQ(tasks[i]["coins"], coins[i]);
    EXPECT_EQ(tasks[i]["seed"], str_hash("2026-03-10" + std::string(1, ids[i][0])));
    EXPECT_EQ(tasks[i]["done"], false);
  }
  EXPECT_THAT(text_at(tasks[0], "title"), ::testing::StartsWith("Dọn nhanh: "));
  EXPECT_THAT(text_at(tasks[0], "sub"), ::testing::EndsWith(" · khoảng 1 phút"));
  EXPECT_EQ(tasks[1]["collectible"], s.next_missing_collectible("2026-03-10"));
  EXPECT_EQ(tasks[1]["sub"], "Có thứ gì đó bị giấu ở đây…");
  EXPECT_EQ(tasks[2]["sub"], "Dọn mà không cần gợi ý nào");
  EXPECT_FALSE(tasks[0].contains("collectible"));

  s.complete_daily("quick");
  s.complete_daily("quick");
  EXPECT_EQ(s.daily_left(), 2);
  auto& again = start();
  again.stars = {{"level01", 2}, {"level04", 1}};
  auto later = again.daily_tasks();
  EXPECT_EQ(later[0]["done"], true);
  later[0]["done"] = false;
  EXPECT_EQ(later, tasks);  // the same all day
  EXPECT_THAT(again.daily_done.at("2026-03-10"), ElementsAre("quick"));

  date = "2026-03-11";
  auto& next_day = start();
  next_day.stars = {{"level01", 2}, {"level04", 1}};
  EXPECT_EQ(next_day.daily_left(), 3);
}

TEST_F(CalendarGoals, DailyTaskTextsAreTranslated) {
  auto& s = start({"--lang=en"});
  s.stars = {{"level01", 1}};
  for (const auto& t : s.daily_tasks())
    if (t["id"] == "quick") {
      const std::string zone = text_at(t, "zone");
      const std::string name = zone == "table" ? "Coffee table" : zone == "floor" ? "Floor" : "Kệ sách";
      EXPECT_EQ(t["title"], "Quick clean: " + name);
      EXPECT_EQ(t["sub"], "Living room · khoảng 1 phút");  // no English for the subtitle in the fixture
    }
}

TEST_F(CalendarGoals, VisitRewardsWaitUntilClaimed) {
  auto& s = start();
  for (const char* d : {"2026-03-11", "2026-03-15"}) s.visit_days.push_back(d);
  auto claimable = s.claimable_visit_rewards();
  ASSERT_EQ(claimable.size(), 3u);
  EXPECT_EQ(claimable[2], (Claim{.day = 3, .reward = {.collectible = "col_button"}}));
  auto claimed = s.claim_visit_rewards();
  EXPECT_EQ(claimed, claimable);
  EXPECT_EQ(s.coins, 130);
  EXPECT_THAT(s.collection, ElementsAre("col_button"));
  EXPECT_EQ(s.visit_claimed, 3);
  EXPECT_TRUE(s.claim_visit_rewards().empty());
  EXPECT_EQ(start().visit_claimed, 3);
}

TEST_F(CalendarGoals, DayTenLookIsWornOnlyWhenItWasNotOwned) {
  for (bool owned_before : {false, true}) {
    std::filesystem::remove(save_file());
    auto& s = start();
    s.visit_days.resize(10, "2026-01-01");
    s.visit_claimed = 5;  // the day-10 reward is next
    if (owned_before) s.owned_skins = {"spray_sakura"};
    s.claim_visit_rewards();
    EXPECT_EQ(s.equipped_skins.count("spray"), owned_before ? 0u : 1u);
    EXPECT_EQ(std::count(s.owned_skins.begin(), s.owned_skins.end(), "spray_sakura"), 1);
  }
}

TEST_F(CalendarGoals, WeekKeyIsTheMondayOfTheUtcWeek) {
  const std::pair<int64_t, const char*> cases[] = {
      {noon_utc("2026-03-15"), "2026-03-09"},                // a Sunday
      {noon_utc("2026-03-09"), "2026-03-09"},                // a Monday
      {noon_utc("2026-03-14"), "2026-03-09"},                // a Saturday
      {noon_utc("2026-03-16") - 12 * 3600 - 1, "2026-03-09"},  // Sunday 23:59:59 UTC
      {noon_utc("2026-03-16") - 12 * 3600, "2026-03-16"},    // Monday 00:00 UTC
      {noon_utc("2027-01-01"), "2026-12-28"},                // across the year
  };
  for (auto [t, key] : cases) {
    now = t;
    EXPECT_EQ(start({"--date=2030-06-05"}).week_key(), key);  // --date= does not move the week
  }
}

TEST_F(CalendarGoals, TwentyZonesClaimAllThreeWeekTiersAtOnce) {
  for (bool letter_owned : {false, true}) {
    std::filesystem::remove(save_file());
    auto& s = start();
    if (letter_owned) s.collection = {"col_letter"};
    for (int i = 0; i < 20; ++i) s.add_week_zone();
    EXPECT_EQ(s.week_zones(), 20);
    auto tiers = s.claim_week();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[1], (Claim{.zones = 12, .reward = {.coins = 250, .collectible = "col_letter"}}));
    EXPECT_EQ(s.coins, 870);
    EXPECT_THAT(s.collection, ElementsAre("col_letter"));
    EXPECT_EQ(s.week_tiers_claimed(), 3);
    EXPECT_TRUE(s.claim_week().empty());
    EXPECT_EQ(s.coins, 870);
  }
}

TEST_F(CalendarGoals, WeekTiersAreClaimedAsTheyAreReached) {
  auto& s = start();
  for (int i = 0; i < 12; ++i) s.add_week_zone();
  EXPECT_EQ(s.claim_week().size(), 2u);
  EXPECT_EQ(s.coins, 370);
  now = noon_utc("2026-03-17");  // next week starts from nothing
  auto& r = start();
  EXPECT_EQ(r.week_zones(), 0);
  EXPECT_EQ(r.week_tiers_claimed(), 0);
  EXPECT_TRUE(r.claim_week().empty());
}

TEST_F(CalendarGoals, EventWindows) {
  const std::pair<const char*, const char*> cases[] = {
      {"2029-02-14", "tet"},       {"2029-02-01", "tet"},   {"2029-02-23", "tet"},      {"2029-02-24", ""},
      {"2027-01-24", ""},          {"2027-01-25", "tet"},   {"2027-02-16", "tet"},      {"2027-02-17", "valentine"},
      {"2030-01-22", "tet"},       {"2030-02-13", "tet"},   {"2030-02-14", "valentine"}, {"2026-02-14", "valentine"},
      {"2026-02-06", ""},          {"2026-02-21", "valentine"}, {"2026-02-22", ""},     {"2032-02-14", "valentine"},
      {"2026-12-01", "xmas"},      {"2026-12-31", "xmas"},  {"2026-11-30", ""},         {"2026-10-19", ""},
      {"2026-10-20", "halloween"}, {"2026-11-02", "halloween"}, {"2026-11-03", ""},     {"2026-09-14", ""},
      {"2026-09-15", "moon"},      {"2026-09-29", "moon"},  {"2026-09-30", ""},         {"2028-10-07", "moon"},
      {"2032-09-20", ""},
  };
  for (auto [day, event] : cases) {
    date = day;
    EXPECT_EQ(start().current_event(), event) << day;
  }
}

TEST_F(CalendarGoals, EventSwitchForcesTheEvent) {
  auto& s = start({"--event=moon", "--event=xmas"});
  EXPECT_EQ(s.current_event(), "moon");
  EXPECT_EQ(s.event_key(), "moon-2026");
}

TEST_F(CalendarGoals, ZonesCountForTheWeekAndTheRunningEvent) {
  date = "2026-12-24";
  auto& s = start();
  EXPECT_EQ(s.event_key(), "xmas-2026");
  for (int i = 0; i < 8; ++i) s.add_week_zone();
  EXPECT_EQ(s.week_zones(), 8);
  EXPECT_EQ(s.event_zones(), 8);
  auto rewards = s.claim_event();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0], (Claim{.reward = {.coins = 150, .collectible = "col_xmas_ornament"}}));
  EXPECT_EQ(rewards[1], (Claim{.reward = {.coins = 300, .decor = "decor_xmas_tree"}}));
  EXPECT_EQ(s.coins, 450);
  EXPECT_THAT(s.owned_decor, ElementsAre("decor_xmas_tree"));
  EXPECT_EQ(s.event_tiers_claimed(), 2);
  EXPECT_TRUE(s.claim_event().empty());

  date = "2027-12-02";  // the same event next year starts from nothing
  auto& next = start();
  EXPECT_EQ(next.event_zones(), 0);
  date = "2027-03-01";
  auto& none = start();
  none.add_week_zone();
  EXPECT_EQ(none.event_key(), "");
  EXPECT_EQ(none.event_zones(), 0);
  EXPECT_TRUE(none.claim_event().empty());
  EXPECT_EQ(none.event_count.size(), 1u);
}

// A tier can be claimed from exactly its zones on, and claiming it ends that; an id of no
// event (a forced "--event=" value) never has anything to claim.
TEST_F(CalendarGoals, TiersAreClaimableFromExactlyTheirZones) {
  auto& s = start({"--event=xmas"});
  const std::pair<int, bool> steps[] = {{4, false}, {5, true}};  // week tier 1 needs 5
  for (auto [zones, claimable] : steps) {
    while (s.week_zones() < zones) s.add_week_zone();
    EXPECT_EQ(s.week_claimable(), claimable) << zones;
    EXPECT_EQ(s.event_claimable(), zones >= 4) << zones;  // event tier 1 needs 4
  }
  EXPECT_EQ(s.claim_week().size(), 1u);
  EXPECT_EQ(s.claim_event().size(), 1u);
  EXPECT_FALSE(s.week_claimable());
  EXPECT_FALSE(s.event_claimable());
  while (s.event_zones() < 8) s.add_week_zone();
  EXPECT_TRUE(s.event_claimable());

  auto& unknown = start({"--event=carnival"});
  for (int i = 0; i < 10; ++i) unknown.add_week_zone();
  EXPECT_FALSE(unknown.event_claimable());
  EXPECT_TRUE(unknown.claim_event().empty());
}

}  // namespace
}  // namespace mopli::test
