// The end of a run: the closing framing, the after picture, the scoring of each run mode
// (stars, coins, experience, the daily task, the order, the zen count), one save, and the
// result screen over the finished room.
#include <algorithm>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/result_screen.h"
#include "platform/scene_tree.h"
#include "startup/services.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr double AFTER_WAIT_SEC = 0.9;  // the closing framing settles before the picture
constexpr int DAILY_COINS = 50, DAILY_FAILED_COINS = 20;
constexpr int DAILY_FAILED_XP = 10;

int full_run_stars(int rework, int wrong_hits) { return 1 + (rework == 0 ? 1 : 0) + (wrong_hits <= 3 ? 1 : 0); }

}  // namespace

void LevelScreen::_finish() {
  if (_scoring || result) return;
  _scoring = true;
  tree()->start(_finish_run(), this);
}

Task LevelScreen::_finish_run() {
  mode = "done";
  _stop_tool_audio();
  pressing = false;
  if (_goal_chip) _goal_chip->visible = false;
  const LevelZone* single = _single_zone_job() ? _desc.zone(task_zones[0]) : nullptr;
  if (single) {
    _fit(single->view, 0, 0, false);
    if (toolbar) toolbar->visible = false;
    for (auto& [id, t] : targets) t->visible = false;
  } else {
    _go_room();
  }
  co_await seconds(AFTER_WAIT_SEC);
  TexturePtr after;
  co_await _snapshot(&after);
  sfx().buzz(120);

  ResultRecord rec = _score();
  rec.before = before_tex;
  rec.after = std::move(after);
  rec.found = found;
  game_state().save();
  if (top) top->coins->gain(rec.reward);
  _show_result(std::move(rec));
}

ResultRecord LevelScreen::_score() {
  GameState& gs = game_state();
  ResultRecord rec;
  if (run_mode == "daily") {
    rec.daily = true;
    rec.ok = !(text_at(task, "kind") == "tidy" && hints_shown > 0);
    int64_t reward = rec.ok ? int_at(task, "coins", DAILY_COINS) : DAILY_FAILED_COINS;
    if (rec.ok) gs.complete_daily(text_at(task, "id"));  // a failed challenge stays open
    gs.coins += reward;
    rec.res = gs.gain_xp(rec.ok ? GameState::XP_DAILY : DAILY_FAILED_XP);
    rec.reward = reward + int_at(rec.res, "level_coins");
  } else if (run_mode == "order") {
    rec.order = true;
    rec.ok = true;
    rec.bonus_ok = _order_bonus_ok();
    rec.res = gs.complete_order(task, rec.bonus_ok);
    rec.reward = int_at(rec.res, "coins");
  } else if (run_mode == "zen") {
    rec.zen = true;
    rec.ok = true;
    ++gs.zen_runs;
    rec.res = gs.gain_xp(GameState::XP_ZEN);
    rec.reward = int_at(rec.res, "level_coins");
  } else {
    rec.stars = full_run_stars(rework, wrong_hits);
    int64_t reward = 50 + 50 * rec.stars;
    auto stored = gs.stars.find(level_id);
    int64_t prev = stored == gs.stars.end() ? 0 : stored->second;
    gs.coins += reward;
    gs.stars[level_id] = std::max<int64_t>(rec.stars, prev);
    rec.res = gs.gain_xp(GameState::xp_for_room(rec.stars - prev));
    rec.reward = reward + int_at(rec.res, "level_coins");
  }
  coins_earned += rec.reward;
  return rec;
}

void LevelScreen::_show_result(ResultRecord rec) {
  GameState& gs = game_state();
  ResultContext ctx;
  ctx.level_id = level_id;
  ctx.run_mode = run_mode;
  ctx.rework = rework;
  ctx.wrong_hits = wrong_hits;
  ctx.coins_earned = coins_earned;
  ctx.top_h = top_h;
  ctx.owner = _desc.owner;
  ctx.thanks = _desc.thanks;
  ctx.task = task;
  ctx.leave_to_town = [this] { _leave_to_town(); };
  ctx.reload = [this] { tree()->change_screen("scenes/game"); };
  sfx().play("level_done", -4);
  result = &root_ui->add<ResultScreen>(std::move(ctx), std::move(rec), gs);
  _scoring = false;
}

}  // namespace mopli
