// Zone progress and the finish of a run: progress and completion, the coins of play, falling
// dirt that reopens a zone, the pause after a focused zone, throttled hints, the goal chip of
// an order, and what each run mode scores and stores.
#include <gmock/gmock.h>

#include "level/result_screen.h"
#include "level/zone_marker.h"
#include "level_helpers.h"
#include "platform/widgets/label.h"
#include "state/dict_read.h"
#include "ui/top_bar.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using LevelFinish = LevelTest;

constexpr double AFTER_FINISH_SEC = 1.2;  // the closing framing and the after picture

std::string hint(const LevelScreen& g) { return g.parts().hint_label->text(); }

std::string pct(const LevelScreen& g, const std::string& zone) { return g.parts().markers.at(zone)->pct_label->text; }

void clean_all(LevelRun& run) {
  for (const LevelZone& z : run.desc().zones)
    if (!run.zones().at(z.id).done) clean_zone(run, z.id);
}

void press_back(LevelScreen& g) { g.parts().top->back_btn->pressed.emit(); }

// The centre of a cell of the layer that holds dirt, away from every item of the run.
Vec2 dirty_spot(const LevelRun& run, const DirtLayer& l) {
  for (int i = 0; i < l.gw * l.gh; ++i) {
    Vec2 at = l.rect.pos + Vec2{float(i % l.gw) + 0.5f, float(i / l.gw) + 0.5f} * DirtLayer::CELL;
    bool clear = std::none_of(run.items().begin(), run.items().end(),
                              [&](const auto& kv) { return kv.second.box().grow(60).has_point(at); });
    if (l.amount[i] > 0.5f && clear) return at;
  }
  ADD_FAILURE() << l.id << " has no dirt clear of the items";
  return l.rect.center();
}

// A stroke of one press that may show a throttled hint: the hand on no item, or the vacuum on
// the cloth's spots of the tall zone (a wrong tool); true when the hint showed.
bool throttled_hint_shown(LevelRun& run, Tool t) {
  int before = run.hints_shown;
  run.select_tool(t);
  Vec2 at = t == Tool::hand ? Vec2{540, 1300} : dirty_spot(run, *run.layers().at("tall_spots"));
  run.press(at);
  run.release(at);
  return run.hints_shown == before + 1;
}

// A fresh store over the same save file, as the next start of the game would read it once
// the running store's saves are done.
std::unique_ptr<GameState> reloaded(GameState& running, const std::string& dir) {
  running.flush_saves();
  StateInputs in;
  in.data_dir = dir;
  in.locale_language = "vi";
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  return std::make_unique<GameState>(std::move(in));
}

Dict order_task(Dict::array_t zones, const std::string& bonus) {
  return Dict{{"id", "o7"},    {"level", FIXTURE_LEVEL}, {"zones", zones},    {"customer", "npc_mai"},
              {"cname", "Bà Mai"}, {"line", 0},           {"thanks", 1},       {"bonus", bonus},
              {"limit", 90},   {"coins", 100},          {"bonus_coins", 50}, {"xp", 35},
              {"seed", 9}};
}

Dict order(Dict task) { return Dict{{"level", FIXTURE_LEVEL}, {"mode", "order"}, {"task", std::move(task)}}; }

TEST_F(LevelFinish, AZoneCompletesOnceItsLayersAreDoneAndItsItemsPutAway) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  LevelRun& run = this->run();
  int64_t coins = gs->coins;
  const RunZone& floor = run.zones().at("floor");
  EXPECT_DOUBLE_EQ(run.zone_progress("floor"), 0);

  empty_layer(*run.layers().at("floor_mud"));
  EXPECT_NEAR(run.zone_progress("floor"), 1.0 / 3, 1e-9);
  EXPECT_EQ(pct(g, "floor"), "33%");
  EXPECT_EQ(hint(g), "Lớp floor_mud đã hết. Giờ tới floor_dust.");  // the layer it lay over is next
  empty_layer(*run.layers().at("floor_dust"));
  EXPECT_FALSE(floor.done);  // the apple is still out
  run.put_away("apple");
  EXPECT_TRUE(floor.done);
  EXPECT_EQ(pct(g, "floor"), "✓");
  EXPECT_TRUE(g.parts().top->pip("floor")->done);
  EXPECT_EQ(gs->coins - coins, 3 + 3 + 5 + 20);
  EXPECT_EQ(run.coins_earned, 31);
  EXPECT_EQ(gs->week_zones(), 1);
  EXPECT_EQ(run.mode(), ScreenMode::room);  // completed from the room: no pause, and other zones remain

  // A layer still locked under an item holds its zone, even without dirt.
  DirtLayer& locked = *run.layers().at("sofa_locked");
  std::fill(locked.amount.begin(), locked.amount.end(), 0.0f);
  locked.total = 0;
  locked.recheck();
  ASSERT_TRUE(locked.done);
  clean_zone(run, "wide");
  EXPECT_FALSE(run.zones().at("wide").done);
  locked.unlock();
  run.check_zone("wide");
  EXPECT_TRUE(run.zones().at("wide").done);
}

TEST_F(LevelFinish, LeavingEarlyKeepsTheCoinsOfPlayAndNothingElse) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  int64_t coins = gs->coins;
  clean_zone(run(), "tall");  // one layer, one item, the zone: 3 + 5 + 20
  EXPECT_EQ(gs->coins - coins, 28);
  empty_layer(*run().layers().at("floor_mud"));  // a layer of a zone left unfinished
  press_back(g);
  step();
  EXPECT_EQ(screen_name(), "scenes/hub");
  EXPECT_EQ(gs->coins - coins, 31);
  EXPECT_THAT(gs->stars, IsEmpty());
  EXPECT_EQ(gs->cleaner_xp, 0);
  auto disk = reloaded(*gs, dir);
  EXPECT_EQ(disk->coins - coins, 31);
  EXPECT_EQ(disk->week_zones(), 1);
  EXPECT_THAT(disk->stars, IsEmpty());
  EXPECT_EQ(disk->cleaner_xp, 0);
}

TEST_F(LevelFinish, FullRunsScoreStarsCoinsAndExperienceStoredOnce) {
  struct Case {
    int rework, wrong_hits, stored_before;
    int stars;
    int64_t reward, xp, stored_after;
  };
  const Case cases[] = {
      {0, 3, 0, 3, 200, 75, 3},  // a first play with three stars
      {0, 4, 0, 2, 150, 60, 2},
      {1, 4, 0, 1, 100, 45, 1},
      {0, 4, 3, 2, 150, 30, 3},  // a replay below the stored stars keeps them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rework " << c.rework << ", wrong hits " << c.wrong_hits);
    gs->stars.clear();
    if (c.stored_before) gs->stars[FIXTURE_LEVEL] = c.stored_before;
    gs->cleaner_xp = 0;
    auto& g = enter({{"level", FIXTURE_LEVEL}});
    LevelRun& run = this->run();
    run.rework = c.rework;
    run.wrong_hits = c.wrong_hits;
    int64_t coins = gs->coins;
    clean_all(run);
    int64_t play = run.coins_earned;
    EXPECT_EQ(run.mode(), ScreenMode::done);
    EXPECT_EQ(gs->cleaner_xp, 0);  // nothing is scored before the after picture
    step(int(AFTER_FINISH_SEC / App::FRAME_SEC));
    const ResultScreen* result = g.parts().result;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(run.coins_earned - play, c.reward);
    EXPECT_EQ(gs->coins - coins, run.coins_earned);
    EXPECT_EQ(gs->stars.at(FIXTURE_LEVEL), c.stored_after);
    EXPECT_EQ(gs->cleaner_xp, c.xp);
    auto disk = reloaded(*gs, dir);
    EXPECT_EQ(disk->stars.at(FIXTURE_LEVEL), c.stored_after);
    EXPECT_EQ(disk->cleaner_xp, c.xp);
    EXPECT_EQ(disk->coins, gs->coins);
    EXPECT_EQ(g.parts().top->coins->target(), gs->coins);
    EXPECT_EQ(result->criteria.size(), 3u);
    int lit = 0;
    for (const auto& cr : result->criteria) lit += cr.lit;
    EXPECT_EQ(lit, c.stars);
  }
}

TEST_F(LevelFinish, DailyRunsPayTheTaskOrTheFailedChallenge) {
  struct Case {
    const char* kind;
    bool throttled_hint;
    bool ok;
    int64_t reward, xp;
  };
  const Case cases[] = {
      {"tidy", true, false, 20, 10},   // a challenge failed by one throttled hint stays open
      {"tidy", false, true, 100, 30},  // tips and other direct hints do not count
      {"quick", true, true, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.throttled_hint ? " with a hint" : " without hints"));
    gs->daily_done.clear();
    gs->cleaner_xp = 0;
    gs->tips_seen.clear();
    auto& g = enter(daily({{"id", c.kind}, {"kind", c.kind}, {"zone", "tall"}, {"title", "Thử thách: Khu cao"},
                           {"coins", 100}, {"seed", 5}}));
    LevelRun& run = this->run();
    step();  // the before picture, then the focus on the task zone
    ASSERT_EQ(run.cur_zone(), "tall");
    run.select_tool(Tool::cloth);  // its first-use tip: a direct hint
    ASSERT_EQ(hint(g), "Khăn lau: vuốt qua lại để lau bụi, vụn và bọt.");
    step(int(3.1 / App::FRAME_SEC));  // the tip keeps the panel for its time
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());  // no other tip takes the panel
    if (c.throttled_hint) {
      EXPECT_TRUE(throttled_hint_shown(run, Tool::vacuum));
    }
    clean_zone(run, "tall");
    EXPECT_EQ(run.mode(), ScreenMode::busy);
    int64_t play = run.coins_earned;
    step(int((1.3 + AFTER_FINISH_SEC) / App::FRAME_SEC));
    ASSERT_NE(g.parts().result, nullptr);
    EXPECT_EQ(run.coins_earned - play, c.reward);
    EXPECT_EQ(gs->cleaner_xp, c.xp);
    bool done = gs->daily_done.count("2026-03-10") && !gs->daily_done["2026-03-10"].empty();
    EXPECT_EQ(done, c.ok);
    EXPECT_THAT(gs->stars, IsEmpty());
  }
}

TEST_F(LevelFinish, AMysteryZoneWaitsForItsFind) {
  gs->collection.clear();
  auto& g = enter(daily({{"id", "mystery"}, {"kind", "mystery"}, {"zone", "wide"}, {"title", "Bí ẩn: Khu rộng"},
                         {"collectible", "col_photo"}, {"seed", 3}}));
  LevelRun& run = this->run();
  step();
  ASSERT_EQ(run.finds().size(), 1u);
  EXPECT_EQ(run.find_zone(), "wide");
  step(int(2.6 / App::FRAME_SEC));  // the task's title keeps the panel for its time
  clean_zone(run, "wide");
  EXPECT_FALSE(run.zones().at("wide").done);
  EXPECT_EQ(hint(g), "Vẫn còn một kỷ vật bị giấu đâu đó…");
  EXPECT_EQ(run.hints_shown, 1);  // throttled: it fails a challenge like any other

  ASSERT_EQ(run.mode(), ScreenMode::focus);
  run.press(run.finds()[0].pos);  // its host is put away: the press picks it up
  EXPECT_TRUE(run.zones().at("wide").done);
  step(int((1.3 + AFTER_FINISH_SEC) / App::FRAME_SEC));
  ASSERT_NE(g.parts().result, nullptr);
  EXPECT_THAT(gs->collection, Contains("col_photo"));
  EXPECT_THAT(run.found, testing::ElementsAre("col_photo"));
}

TEST_F(LevelFinish, FallenDirtReopensADoneZoneWhichPaysAgainButCountsOnceForTheWeek) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  LevelRun& run = this->run();
  clean_zone(run, "floor");
  int64_t earned = run.coins_earned;
  DirtLayer& dust = *run.layers().at("floor_dust");
  int cell = int(std::find(dust.surface.begin(), dust.surface.end(), 1) - dust.surface.begin());
  dust._add_cell(cell, 0.5);
  EXPECT_FALSE(run.zones().at("floor").done);
  EXPECT_EQ(run.rework, 1);
  EXPECT_EQ(hint(g), "Ối! Floor_dust rơi xuống sàn rồi. Mẹo: dọn từ trên xuống dưới.");
  EXPECT_EQ(pct(g, "floor").back(), '%');

  empty_layer(dust);
  EXPECT_TRUE(run.zones().at("floor").done);
  EXPECT_EQ(run.coins_earned - earned, 3 + 20);
  EXPECT_EQ(gs->week_zones(), 1);
  EXPECT_EQ(run.rework, 1);

  // Dirt falling on a layer of a zone still open only hints, away from that zone (once the
  // message of the reopened floor has had its time).
  step(int(3.6 / App::FRAME_SEC));
  DirtLayer& spots = *run.layers().at("tall_spots");
  empty_layer(spots);
  spots._add_cell(int(std::find(spots.surface.begin(), spots.surface.end(), 1) - spots.surface.begin()), 0.5);
  EXPECT_EQ(run.rework, 1);
  EXPECT_EQ(hint(g), "Tall_spots → Khu cao");
  EXPECT_EQ(run.hints_shown, 1);
}

TEST_F(LevelFinish, AFocusedZonePausesBeforeTheRoomAndThePauseIgnoresTheBackButton) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  LevelRun& run = this->run();
  run.focus("tall", true);
  clean_zone(run, "tall");
  EXPECT_EQ(run.mode(), ScreenMode::busy);
  EXPECT_EQ(hint(g), "Khu cao sạch bong!");
  press_back(g);
  step(int(1.2 / App::FRAME_SEC));
  EXPECT_EQ(run.mode(), ScreenMode::busy);
  EXPECT_EQ(screen_name(), "scenes/game");
  step(int(0.2 / App::FRAME_SEC));
  EXPECT_EQ(run.mode(), ScreenMode::room);
  EXPECT_EQ(run.cur_zone(), "");
}

TEST_F(LevelFinish, ThrottledHintsWaitForTheirKeyAndEachOther) {
  // Two hint keys: the hand's and the wrong tool's.
  struct Call {
    double at_sec;
    Tool key;
    bool shows;
  };
  const Call calls[] = {
      {0.0, Tool::vacuum, true},
      {0.5, Tool::hand, false},   // within 1.2 s of the last hint
      {1.3, Tool::hand, true},
      {2.6, Tool::vacuum, false},  // the same key within 4 s
      {4.1, Tool::vacuum, true},
  };
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());  // no first-use tip takes the panel
  for (const char* mode : {"full", "zen"}) {
    SCOPED_TRACE(mode);
    enter({{"level", FIXTURE_LEVEL}, {"mode", mode}});
    LevelRun& run = this->run();
    step(int(4.1 / App::FRAME_SEC));  // the opening message keeps the panel for its time
    run.focus("tall", true);
    double t0 = app->tree().now_sec();
    int shown = 0;
    for (const Call& c : calls) {
      while (app->tree().now_sec() - t0 < c.at_sec - 1e-9) step();
      bool expect = c.shows && std::string(mode) == "full";  // a zen run shows none
      EXPECT_EQ(throttled_hint_shown(run, c.key), expect) << c.at_sec;
      shown += expect;
    }
    EXPECT_EQ(run.hints_shown, shown);
  }
}

TEST_F(LevelFinish, AZenRunCountsOneRunAndFifteenExperience) {
  auto& g = enter({{"level", FIXTURE_LEVEL}, {"mode", "zen"}, {"seed", 7}});
  LevelRun& run = this->run();
  clean_all(run);
  int64_t play = run.coins_earned;
  step(int(AFTER_FINISH_SEC / App::FRAME_SEC));
  ASSERT_NE(g.parts().result, nullptr);
  EXPECT_EQ(gs->zen_runs, 1);
  EXPECT_EQ(gs->cleaner_xp, 15);
  EXPECT_EQ(run.coins_earned, play);
  EXPECT_THAT(gs->stars, IsEmpty());
  EXPECT_EQ(reloaded(*gs, dir)->zen_runs, 1);
}

TEST_F(LevelFinish, TheSpeedChipCountsDownPlayTimeOnlyAndTheMissedBonusPaysLess) {
  auto& g = enter(order(order_task({"top", "floor"}, "speed")));
  LevelRun& run = this->run();
  const LevelScreen::Parts& parts = g.parts();
  ASSERT_NE(parts.goal_chip, nullptr);
  EXPECT_EQ(parts.goal_label->text(), "★ Thưởng thêm: còn 90 giây");
  EXPECT_NEAR(parts.goal_chip->screen_rect().pos.y, g.top_h() + 2, 0.5);
  EXPECT_NEAR(parts.hint_panel->screen_rect().pos.y, g.top_h() + 10 + 50, 0.5);

  step(120, 0.25);  // 30 s in the room
  EXPECT_EQ(parts.goal_label->text(), "★ Thưởng thêm: còn 60 giây");
  run.focus("top", true);
  clean_zone(run, "top");
  ASSERT_EQ(run.mode(), ScreenMode::busy);
  double played = run.play_sec;
  step(5, 0.25);
  EXPECT_DOUBLE_EQ(run.play_sec, played);  // the pause after a zone is not play
  step(1, 0.25);
  EXPECT_EQ(run.mode(), ScreenMode::room);

  while (run.play_sec <= 90) step(1, 0.25);
  step(1, 0.25);
  EXPECT_EQ(parts.goal_label->text(), "✗ Hết giờ thưởng, cứ thong thả nhé");
  EXPECT_EQ(parts.goal_label->style().color, UIKit::INK_SOFT);
  EXPECT_FALSE(run.order_bonus_ok());

  gs->order_board = {run.request().task};
  int64_t coins = gs->coins, done = gs->orders_done;
  clean_zone(run, "floor");
  EXPECT_FALSE(parts.goal_chip->visible);
  int64_t play = run.coins_earned;
  step(int(AFTER_FINISH_SEC / App::FRAME_SEC));
  ASSERT_NE(parts.result, nullptr);
  EXPECT_EQ(run.coins_earned - play, 100);  // the order's coins without its bonus
  EXPECT_EQ(gs->coins - coins, 100 + 3 + 3 + 5 + 20);  // and the floor's coins of play
  EXPECT_EQ(gs->cleaner_xp, 25);  // 10 less for the missed bonus
  EXPECT_EQ(gs->orders_done, done + 1);
  EXPECT_THAT(gs->order_board, IsEmpty());
}

TEST_F(LevelFinish, OrderBonusGoalsAsTheScreenTestsThem) {
  struct Case {
    const char* bonus;
    int hints, wrong_hits, rework;
    bool ok;
  };
  const Case cases[] = {
      {"no_hint", 0, 5, 5, true}, {"no_hint", 1, 0, 0, false}, {"perfect", 3, 0, 3, true}, {"perfect", 0, 1, 0, false},
      {"careful", 2, 2, 0, true}, {"careful", 0, 0, 1, false}, {"", 9, 9, 9, true},         {"unheard_of", 9, 9, 9, true},
  };
  for (const Case& c : cases) {
    enter(order(order_task({"top"}, c.bonus)));  // the run keeps its own copy of the task
    LevelRun& run = this->run();
    run.hints_shown = c.hints;
    run.wrong_hits = c.wrong_hits;
    run.rework = c.rework;
    EXPECT_EQ(run.order_bonus_ok(), c.ok) << c.bonus << " " << c.hints << c.wrong_hits << c.rework;
  }
}

TEST_F(LevelFinish, TheBackButtonWaitsWhileAFinishedRunIsScored) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  clean_all(run());
  press_back(g);
  step(int(AFTER_FINISH_SEC / App::FRAME_SEC));
  EXPECT_EQ(screen_name(), "scenes/game");
  ASSERT_NE(g.parts().result, nullptr);
  EXPECT_EQ(gs->stars.at(FIXTURE_LEVEL), 3);
}

TEST_F(LevelFinish, TheResultButtonsReloadTheScreenOrLeaveForTown) {
  struct Case {
    Dict request;
    std::string button;
    std::string screen, mode, hub_open;
  };
  gs->stars = {{"level01", 3}, {FIXTURE_LEVEL, 2}};
  const Case cases[] = {
      {{{"level", FIXTURE_LEVEL}}, "↻  Chơi lại", "scenes/game", "full", ""},
      {{{"level", FIXTURE_LEVEL}}, "Về thị trấn", "scenes/hub", "", ""},
      {{{"level", FIXTURE_LEVEL}, {"mode", "zen"}, {"seed", 4}}, "Phòng khác", "scenes/game", "zen", ""},
      {order(order_task({"top"}, "")), "Nhận đơn tiếp", "scenes/hub", "", "orders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    gs->hub_open.clear();
    auto& g = enter(c.request);
    clean_all(run());
    step(int((1.3 + AFTER_FINISH_SEC) / App::FRAME_SEC));
    ASSERT_NE(g.parts().result, nullptr);
    Button* pressed = nullptr;
    for (Button* b : g.parts().result->buttons)
      if (b->text() == c.button) pressed = b;
    ASSERT_NE(pressed, nullptr);
    pressed->pressed.emit();
    step();
    EXPECT_EQ(screen_name(), c.screen);
    EXPECT_EQ(gs->hub_open, c.hub_open);
    if (c.screen == "scenes/game") {
      auto* fresh = dynamic_cast<LevelScreen*>(app->tree().current_screen());
      ASSERT_NE(fresh, nullptr);
      ASSERT_NE(fresh->run(), nullptr);
      EXPECT_EQ(run_mode_id(fresh->run()->request().mode), c.mode);
      EXPECT_EQ(fresh->run()->mode(), ScreenMode::room);
      EXPECT_EQ(fresh->parts().result, nullptr);
      // Another relaxing room is another played room.
      EXPECT_EQ(fresh->run()->request().level_id, c.mode == "zen" ? "level01" : FIXTURE_LEVEL);
    } else {
      EXPECT_TRUE(gs->pending.empty());
    }
  }
}

}  // namespace
}  // namespace mopli::test
