// The end of a run: the closing framing, the after picture, the scoring by the state's rules
// (state/run_score.h), one save, and the result screen over the finished room.
#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/result_screen.h"
#include "platform/scene_tree.h"
#include "startup/services.h"
#include "state/game_state.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr double AFTER_WAIT_SEC = 0.9;  // the closing framing settles before the picture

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
  const RunMode m = parse_run_mode(run_mode);
  const bool order = m == RunMode::order;
  const RunScore s = game_state().score_run({.mode = m,
                                             .level_id = level_id,
                                             .rework = rework,
                                             .wrong_hits = wrong_hits,
                                             .hints_shown = hints_shown,
                                             .task = task,
                                             .bonus_ok = order && _order_bonus_ok()});
  coins_earned += s.reward;
  ResultRecord rec;
  rec.stars = s.stars;
  rec.daily = m == RunMode::daily;
  rec.order = order;
  rec.zen = m == RunMode::zen;
  rec.ok = s.ok;
  rec.bonus_ok = s.bonus_ok;
  rec.reward = s.reward;
  rec.res = s.gain;
  return rec;
}

void LevelScreen::_show_result(ResultRecord rec) {
  GameState& gs = game_state();
  ResultContext ctx;
  ctx.level_id = level_id;
  ctx.run_mode = parse_run_mode(run_mode);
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
  result = &root_ui->add<ResultScreen>(std::move(ctx), std::move(rec), ScreenServices{gs, sfx(), app()});
  _scoring = false;
}

}  // namespace mopli
