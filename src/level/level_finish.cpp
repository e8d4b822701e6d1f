// The end of a run: the closing framing, the after picture, the score through the run with
// one save, and the result screen over the finished room.
#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/result_screen.h"
#include "platform/scene_tree.h"
#include "state/game_state.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr double AFTER_WAIT_SEC = 0.9;  // the closing framing settles before the picture

}  // namespace

Task LevelScreen::_finish_run() {
  scoring_ = true;
  if (parts_.goal_chip) parts_.goal_chip->visible = false;
  LevelRun& run = *run_;
  const LevelZone* single = run.single_zone_job() ? run.desc().zone(run.task_zones()[0]) : nullptr;
  if (single) {
    _stop_tool_audio();
    _fit(single->view, 0, 0, false);
    parts_.toolbar->visible = false;
    for (auto& [id, t] : parts_.targets) t->visible = false;
  } else {
    run.go_room();
  }
  co_await seconds(AFTER_WAIT_SEC);
  TexturePtr after;
  co_await _snapshot(&after);
  sv_.sfx.buzz(120);

  ResultRecord rec = run.score();
  rec.before = parts_.before;
  rec.after = std::move(after);
  sv_.state.save();
  parts_.top->coins->gain(rec.reward);
  _show_result(std::move(rec));
}

void LevelScreen::_show_result(ResultRecord rec) {
  const LevelRun& run = *run_;
  ResultContext ctx;
  ctx.level_id = run.request().level_id;
  ctx.run_mode = run.request().mode;
  ctx.rework = run.rework;
  ctx.wrong_hits = run.wrong_hits;
  ctx.coins_earned = run.coins_earned;
  ctx.top_h = top_h_;
  ctx.owner = run.desc().owner;
  ctx.thanks = run.desc().thanks;
  ctx.task = run.request().task;
  ctx.leave_to_town = [this] { _leave_to_town(); };
  ctx.reload = [this] { tree()->change_screen("scenes/game"); };
  sv_.sfx.play("level_done", -4);
  parts_.result = &parts_.root_ui->add<ResultScreen>(std::move(ctx), std::move(rec), sv_);
  scoring_ = false;
}

}  // namespace mopli
