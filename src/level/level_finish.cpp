// The end of a run: the closing framing (while it settles, the result screen is readied), the
// after picture, the score through the run with one save, and the result screen over the
// finished room.
#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/result_prep.h"
#include "level/result_screen.h"
#include "platform/scene_tree.h"
#include "state/game_state.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr double AFTER_WAIT_SEC = 0.9;  // the closing framing settles before the picture

// Stands in for the before and after pictures while the result is readied: the view is laid
// out by its own size, whatever the pictures' size.
TexturePtr stand_in_picture() {
  static const uint8_t px[4] = {0, 0, 0, 0};
  static TexturePtr t = Texture::from_bytes(1, 1, PixelFormat::RGBA8, px);
  return t;
}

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
  _prepare_result();
  co_await seconds(AFTER_WAIT_SEC);
  TexturePtr after;
  co_await _snapshot(&after);
  sv_.sfx.buzz(120);

  ResultRecord rec = run.score();
  rec.before = std::move(parts_.before);  // the result is its only holder from now on
  rec.after = std::move(after);
  sv_.state.save();
  parts_.top->coins->gain(rec.reward);
  _show_result(std::move(rec));
}

void LevelScreen::_prepare_result() {
  auto prep = std::make_shared<ResultPrep>(_result_context(), _result_guess(), sv_, tree()->visible_size());
  tree()->start(
      [](LevelScreen* s, std::shared_ptr<ResultPrep> p) -> Task {
        // A step a frame from the next one on, until all is ready or the result shows; what it
        // drew is held until the result has drawn its first frame with it.
        do co_await next_frame();
        while (!s->parts_.result && p->step());
        while (!s->parts_.result) co_await next_frame();
        co_await next_drawn_frame();
      }(this, std::move(prep)),
      this);
}

// The record as it will most likely be, before the run is scored: the run's own facts, the
// challenge met and nothing gained yet.
ResultRecord LevelScreen::_result_guess() const {
  const LevelRun& run = *run_;
  const RunMode mode = run.request().mode;
  ResultRecord rec;
  if (parts_.before) rec.before = rec.after = stand_in_picture();
  rec.found = run.found;
  rec.daily = mode == RunMode::daily;
  rec.order = mode == RunMode::order;
  rec.zen = mode == RunMode::zen;
  rec.ok = true;
  rec.bonus_ok = rec.order && run.order_bonus_ok();
  rec.res.level = sv_.state.cleaner_level();
  return rec;
}

ResultContext LevelScreen::_result_context() {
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
  return ctx;
}

void LevelScreen::_show_result(ResultRecord rec) {
  sv_.sfx.play("level_done", -4);
  parts_.result = &parts_.root_ui->add<ResultScreen>(_result_context(), std::move(rec), sv_);
  scoring_ = false;
}

}  // namespace mopli
