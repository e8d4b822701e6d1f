// The daily sheet's model without a screen: one table of "state -> what the sheet shows", the
// start of a task, and random claims on a seeded save read back through a fresh store.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "hub/daily_sheet_model.h"
#include "daily_helpers.h"
#include "platform/content.h"
#include "platform/rng.h"

namespace mopli::test {
namespace {

bool picture_exists(const std::string& name) { return content::exists("assets/img/" + name + ".png"); }

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " | ") + p;
  return out;
}

const char* cell_state(VisitCellState s) {
  return s == VisitCellState::claimed ? "claimed" : s == VisitCellState::ready ? "ready" : "waiting";
}

std::string on_off(bool on) { return on ? " [on]" : " [off]"; }

// The sheet as lines keyed by what they show; absent keys are parts the sheet does not have.
std::map<std::string, std::string> shown(const DailySheet& s) {
  std::map<std::string, std::string> m;
  m["title"] = s.title;
  m["visit"] = s.visit.heading;
  std::vector<std::string> cells;
  for (const VisitCell& c : s.visit.cells) cells.push_back(c.day + " " + cell_state(c.state) + " " + c.icon + " " + c.value);
  m["cells"] = join(cells);
  m["visit_button"] = s.visit.button + on_off(s.visit.can_claim);
  if (s.event) {
    char progress[16];
    std::snprintf(progress, sizeof progress, "%.2f", s.event->progress);
    m["event"] = s.event->title + " " + s.event->banner + " " + progress;
    std::vector<std::string> tiers;
    for (const EventTierView& t : s.event->tiers) tiers.push_back(t.icon + " " + t.label);
    m["event_tiers"] = join(tiers);
    m["event_button"] = s.event->button + on_off(s.event->can_claim);
  }
  char progress[16];
  std::snprintf(progress, sizeof progress, "%.2f", s.week.progress);
  m["week"] = s.week.heading + " " + progress;
  std::vector<std::string> tiers;
  for (const WeekTierView& t : s.week.tiers) tiers.push_back(t.label + (t.claimed ? " (green)" : ""));
  m["week_tiers"] = join(tiers);
  if (s.week.can_claim) m["week_button"] = s.week.button;
  if (s.tasks.empty()) m["no_tasks"] = s.no_tasks_title + " / " + s.no_tasks_sub;
  else m["tasks"] = s.tasks_heading + " / " + s.note;
  for (const TaskCard& t : s.tasks)
    m["task_" + t.id] = t.title + " / " + t.sub + " / " + t.reward + " / " + t.icon + " / " + t.button;
  return m;
}

// What claims change, as one record.
Dict economy(const GameState& g) {
  return {{"coins", g.coins},
          {"collection", g.collection},
          {"decor", g.owned_decor},
          {"skins", g.owned_skins},
          {"equipped", g.equipped_skins},
          {"visit_days", g.visit_days},
          {"visit_claimed", g.visit_claimed},
          {"week_count", g.week_count},
          {"week_claimed", g.week_claimed},
          {"event_count", g.event_count},
          {"event_claimed", g.event_claimed}};
}

using DailyModelTest = DailyTest;

// Everything the sheet derives from the state, from a new save to a full day with an event,
// and saves that claim more than exists.
TEST_F(DailyModelTest, WhatTheSheetShows) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::function<void(GameState&)> setup;
    std::vector<std::pair<std::string, std::string>> expect;  // key -> line; "" for absent
  };
  auto starred = [](GameState& g) { g.stars["level01"] = 1; };
  const std::vector<Case> cases = {
      {"a new save before the first room",
       {},
       [](GameState&) {},
       {{"title", "Một ngày mới!"},
        {"visit", "Quà ghé thăm · ngày thứ 1"},
        {"cells",
         "N1 ready coin 50 | N2 waiting coin 80 | N3 waiting col_button Quà | N5 waiting coin 150 | "
         "N7 waiting decor_frame Quà | N10 waiting skin_spray_sakura Quà | N14 waiting col_ticket Quà | "
         "N21 waiting coin 400 | N30 waiting decor_lamp Quà"},
        {"visit_button", "Nhận quà hôm nay [on]"},
        {"event", ""},
        {"week", "Mục tiêu tuần · đã dọn 0 khu vực 0.00"},
        {"week_tiers", "5 khu: +120 xu | 12 khu: +250 xu + kỷ vật | 20 khu: +500 xu"},
        {"week_button", ""},
        {"no_tasks", "Việc hằng ngày / Hoàn thành Phòng khách nhà bà Mai để nhận việc mỗi ngày."},
        {"tasks", ""}}},
      {"three days of play, one reward claimed",
       {},
       [](GameState& g) {
         g.visit_days = {"2026-03-01", "2026-03-05", "2026-03-10"};
         g.visit_claimed = 1;
       },
       {{"visit", "Quà ghé thăm · ngày thứ 3"},
        {"cells",
         "N1 claimed coin ✓ | N2 ready coin 80 | N3 ready col_button Quà | N5 waiting coin 150 | "
         "N7 waiting decor_frame Quà | N10 waiting skin_spray_sakura Quà | N14 waiting col_ticket Quà | "
         "N21 waiting coin 400 | N30 waiting decor_lamp Quà"},
        {"visit_button", "Nhận quà hôm nay [on]"}}},
      {"everything of today claimed",
       {},
       [](GameState& g) { g.visit_claimed = 1; },
       {{"visit_button", "Mai quay lại nhận tiếp nhé [off]"}}},
      {"a week one zone short of its first tier",
       {},
       [](GameState& g) {
         for (int i = 0; i < 4; ++i) g.add_week_zone();
       },
       {{"week", "Mục tiêu tuần · đã dọn 4 khu vực 0.20"}, {"week_button", ""}}},
      {"a week at exactly its first tier",
       {},
       [](GameState& g) {
         for (int i = 0; i < 5; ++i) g.add_week_zone();
       },
       {{"week", "Mục tiêu tuần · đã dọn 5 khu vực 0.25"}, {"week_button", "Nhận quà tuần"}}},
      {"a week with its first tier claimed",
       {},
       [](GameState& g) {
         for (int i = 0; i < 11; ++i) g.add_week_zone();
         g.claim_week();
       },
       {{"week_tiers", "✓ 5 khu: +120 xu (green) | 12 khu: +250 xu + kỷ vật | 20 khu: +500 xu"}, {"week_button", ""}}},
      {"an event just begun",
       {"--event=xmas"},
       [](GameState&) {},
       {{"event", "Sự kiện: Giáng sinh ở Nắng Mai event_xmas 0.00"},
        {"event_tiers", "col_xmas_ornament 4 khu | decor_xmas_tree 8 khu"},
        {"event_button", "Dọn bất kỳ khu nào để góp tiến độ [off]"}}},
      {"an event at its first goal",
       {"--event=xmas"},
       [](GameState& g) {
         for (int i = 0; i < 4; ++i) g.add_week_zone();
       },
       {{"event", "Sự kiện: Giáng sinh ở Nắng Mai event_xmas 0.50"}, {"event_button", "Nhận quà sự kiện [on]"}}},
      {"an event past its last goal with the first tier claimed",
       {"--event=xmas"},
       [](GameState& g) {
         for (int i = 0; i < 4; ++i) g.add_week_zone();
         g.claim_event();
         for (int i = 0; i < 6; ++i) g.add_week_zone();
       },
       {{"event", "Sự kiện: Giáng sinh ở Nắng Mai event_xmas 1.00"},
        {"event_tiers", "col_xmas_ornament ✓ 4 khu | decor_xmas_tree 8 khu"},
        {"event_button", "Nhận quà sự kiện [on]"}}},
      {"the event of the date", {"--date=2026-11-01"}, [](GameState&) {}, {{"event", "Sự kiện: Halloween dễ thương event_halloween 0.00"}}},
      {"a forced id that is no event", {"--event=carnival"}, [](GameState&) {}, {{"event", ""}}},
      {"today's tasks, one done",
       {},
       [&](GameState& g) {
         starred(g);
         g.complete_daily("tidy");
       },
       {{"no_tasks", ""},
        {"tasks", "Việc hôm nay / Việc mới mỗi ngày. Nghỉ vài hôm cũng không mất gì cả."},
        {"task_quick", "Dọn nhanh: Ghế sofa / Phòng khách · khoảng 1 phút / +60 xu / zone_sofa / Làm"},
        {"task_mystery", "Bí ẩn: Cửa sổ / Có thứ gì đó bị giấu ở đây… / +40 xu · 1 kỷ vật / zone_window / Làm"},
        {"task_tidy", "Thử thách: Kệ sách / Dọn mà không cần gợi ý nào / +100 xu / zone_shelf / Xong ✓"}}},
      {"in English",
       {"--event=xmas"},
       [&](GameState& g) {
         starred(g);
         g.set_lang("en");
       },
       {{"title", "A new day!"},
        {"visit", "Visit gifts · day 1"},
        {"visit_button", "Claim today's gifts [on]"},
        {"event", "Event: Christmas in Nắng Mai event_xmas 0.00"},
        {"event_tiers", "col_xmas_ornament 4 areas | decor_xmas_tree 8 areas"},
        {"week_tiers", "5 areas: +120 coins | 12 areas: +250 coins + keepsake | 20 areas: +500 coins"},
        {"task_mystery", "Mystery: Window / Something is hidden here… / +40 coins · 1 keepsake / zone_window / Go"}}},
      {"a save that claims more than exists",
       {"--event=xmas"},
       [](GameState& g) {
         g.visit_claimed = 99;
         g.week_claimed[g.week_key()] = 7;
         g.event_claimed[g.event_key()] = 5;
         for (int i = 0; i < 30; ++i) g.add_week_zone();
       },
       {{"cells",
         "N1 claimed coin ✓ | N2 claimed coin ✓ | N3 claimed col_button ✓ | N5 claimed coin ✓ | "
         "N7 claimed decor_frame ✓ | N10 claimed skin_spray_sakura ✓ | N14 claimed col_ticket ✓ | "
         "N21 claimed coin ✓ | N30 claimed decor_lamp ✓"},
        {"visit_button", "Mai quay lại nhận tiếp nhé [off]"},
        {"week", "Mục tiêu tuần · đã dọn 30 khu vực 1.00"},
        {"week_button", ""},
        {"event_tiers", "col_xmas_ornament ✓ 4 khu | decor_xmas_tree ✓ 8 khu"},
        {"event_button", "Dọn bất kỳ khu nào để góp tiến độ [off]"}}},
  };
  for (const Case& c : cases) {
    GameState& g = restart(c.args);
    c.setup(g);
    auto m = shown(DailySheetModel(g, picture_exists).sheet());
    for (const auto& [key, line] : c.expect) {
      auto it = m.find(key);
      EXPECT_EQ(it == m.end() ? "" : it->second, line) << c.what << ": " << key;
    }
  }
}

// Without their pictures, visit cells show "star" and event tiers "coin"; a zone's picture
// keeps its name (the picture is simply left empty).
TEST_F(DailyModelTest, MissingPicturesFallBack) {
  GameState& g = restart({"--event=xmas"});
  g.stars["level01"] = 1;
  auto none = [](const std::string&) { return false; };
  DailySheet s = DailySheetModel(g, none).sheet();
  for (const VisitCell& c : s.visit.cells) EXPECT_EQ(c.icon, "star") << c.day;
  ASSERT_TRUE(s.event);
  for (const EventTierView& t : s.event->tiers) EXPECT_EQ(t.icon, "coin");
  EXPECT_EQ(s.tasks[0].icon, "zone_sofa");
}

TEST_F(DailyModelTest, PlayStartsATaskNotDoneAsADailyRunOnce) {
  GameState& g = restart();
  g.stars["level01"] = 1;
  g.complete_daily("tidy");
  DailySheetModel m(g, picture_exists);
  int left = 0;
  m.leave.connect([&](HubExit e) { left += e == HubExit::game; });

  EXPECT_FALSE(m.play("tidy"));      // done today
  EXPECT_FALSE(m.play("cleanest"));  // no such task
  EXPECT_EQ(left, 0);
  EXPECT_EQ(g.pending, Dict::object());

  ASSERT_TRUE(m.play("mystery"));
  EXPECT_EQ(left, 1);
  Dict task = g.daily_tasks()[1];
  EXPECT_EQ(g.pending, (Dict{{"level", "level01"}, {"mode", "daily"}, {"task", task}}));
  // Presses in the frame the screen changes: nothing more happens.
  EXPECT_FALSE(m.play("quick"));
  EXPECT_FALSE(m.claim_visits().made);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(g.pending["task"]["id"], "mystery");
  EXPECT_EQ(g.visit_claimed, 0);
}

// Random presses of the three claim buttons between days of play and cleaned zones, on a
// seeded save: the coins never go below zero, nothing is owned twice, each claim credits
// exactly its coins, and the save file read back always equals the state.
TEST_F(DailyModelTest, RandomClaimsKeepTheEconomySoundAndSaved) {
  for (uint64_t seed : {1u, 7u, 42u, 2026u}) {
    GameState& g = restart({"--event=xmas"});
    Rng rng(seed);
    DailySheetModel m(g, picture_exists);
    int day = 1;
    for (int step = 0; step < 120; ++step) {
      const int64_t coins = g.coins;
      DailyClaim c;
      switch (rng.next_u32() % 5) {
        case 0: {
          char d[16];
          std::snprintf(d, sizeof d, "2026-01-%02d", day++ % 28 + 1);
          if (std::find(g.visit_days.begin(), g.visit_days.end(), d) == g.visit_days.end()) g.visit_days.push_back(d);
          g.save();
          break;
        }
        case 1: add_zones(1 + static_cast<int>(rng.next_u32() % 4)); break;
        case 2: c = m.claim_visits(); break;
        case 3: c = m.claim_week(); break;
        case 4: c = m.claim_event(); break;
      }
      ASSERT_GE(g.coins, 0) << seed << " step " << step;
      EXPECT_EQ(g.coins - coins, c.coins) << seed << " step " << step;
      for (const TextList* owned : {&g.collection, &g.owned_decor, &g.owned_skins})
        EXPECT_EQ(std::set<std::string>(owned->begin(), owned->end()).size(), owned->size()) << seed;
      ASSERT_EQ(economy(*read_back()), economy(g)) << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace mopli::test
