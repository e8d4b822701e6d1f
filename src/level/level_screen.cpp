// Entering the level screen, its pointer input and its per-frame routine.
#include "level/level_screen.h"

#include <chrono>
#include <cstdio>

#include "audio/sfx.h"
#include "level/bg_extend.h"
#include "level/level_framing.h"
#include "level/level_widgets.h"
#include "platform/input.h"
#include "state/dict_read.h"
#include "state/game_state.h"

namespace mopli {

LevelScreen::LevelScreen(ScreenServices sv, Switches sw, EnteredHook on_entered, TutorialFactory make_tutorial)
    : sv_(sv), switches_(std::move(sw)), on_entered_(std::move(on_entered)), make_tutorial_(std::move(make_tutorial)) {
  name = "level";
}

LevelScreen::~LevelScreen() = default;

void LevelScreen::entered() {
  if (entered_) return;
  entered_ = true;
  _enter();
}

void LevelScreen::_enter() {
  auto t0 = std::chrono::steady_clock::now();
  rng_ = Rng::unseeded();
  shader_ = Shader::load("dirt");
  noise_tex_ = picture_texture("noise");
  if (!_make_run()) return;
  _prefetch_pictures();
  sv_.sfx.play_music("music_level");
  _apply_safe_area();
  _build_world();
  run_->start();
  _build_ui();
  _connect_run();
  tree()->size_changed.connect([this] { _on_resize(); }, this);

  if (run_->single_zone_job()) {
    // Framed on the zone from the first frame; the before picture keeps that framing.
    const std::string zone = run_->task_zones()[0];
    if (const LevelZone* z = run_->desc().zone(zone)) _fit(z->view, 0, 0, true);
    _capture_before_then([this, zone] { run_->focus(zone); });
  } else {
    run_->go_room(true);
    _capture_before_then({});
  }
  if (make_tutorial_ && tutorial_wanted()) attach_tutorial(make_tutorial_(*this));
  run_->greet();
  _update_progress();

  if (switches_.has("--perf")) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[perf] load %s: %.0f ms\n", run_->request().level_id.c_str(), ms);
  }
  if (on_entered_) on_entered_(*this);
}

bool LevelScreen::_make_run() {
  RunRequest req = RunRequest::read(sv_.state.pending);
  const Dict& data = sv_.state.level_data(req.level_id);
  if (!data.is_object() || data.empty()) {
    // A development run has nobody to bring it back from town: it ends with a failure.
    bool dev_run = switches_.has("--bot") || switches_.has("--probe") || switches_.has("--tutorial-probe");
    std::printf("[level] level \"%s\" has no description; %s\n", req.level_id.c_str(), dev_run ? "the run ends" : "back to town");
    if (dev_run) tree()->quit(1);
    else _leave_to_town();
    return false;
  }
  LevelRead read = read_level(data);
  const LevelEntry* entry = sv_.state.level_info(req.level_id);
  std::string file = entry ? std::string(entry->path) : "levels/" + req.level_id + ".json";
  for (const LevelProblem& p : read.problems) std::printf("[level] %s: %s: %s\n", file.c_str(), p.path.c_str(), p.what.c_str());
  PreparedLevel level = prepare_level(std::move(read.level), req, sv_.state.collection, rng_);
  run_ = std::make_unique<LevelRun>(sv_.state, std::move(req), std::move(level));
  return true;
}

void LevelScreen::_apply_safe_area() {
  safe_ = safe_insets(switches_, current_display_info(tree()->visible_size().x));
  top_h_ = framing::TOP_H + safe_.top;
  bottom_h_ = framing::BOTTOM_H + safe_.bottom;
}

bool LevelScreen::tutorial_wanted() const {
  if (switches_.has("--tutorial-probe")) return true;
  bool bot_allows = !switches_.has("--bot") || switches_.has("--tutorial");
  const RunRequest& req = run_->request();
  return req.level_id == "level01" && req.mode == RunMode::full && !sv_.state.tutorial_done && bot_allows;
}

void LevelScreen::attach_tutorial(std::unique_ptr<TutorialOverlay> overlay) {
  tutorial_ = overlay.get();
  parts_.ui->adopt(std::move(overlay));
  run_->coached = true;
  run_->zone_gate = [this](const std::string& zone_id) { return tutorial_->allow_zone(zone_id); };
}

void LevelScreen::end_tutorial() {
  if (!tutorial_) return;
  tutorial_->queue_free();
  tutorial_ = nullptr;
  run_->coached = false;
  run_->zone_gate = {};
}

Vec2 LevelScreen::to_world(Vec2 screen_pt) const { return parts_.cam ? parts_.cam->screen_to_world(screen_pt) : screen_pt; }

Vec2 LevelScreen::to_screen(Vec2 world_pt) const { return parts_.cam ? parts_.cam->world_to_screen(world_pt) : world_pt; }

bool LevelScreen::input(const InputEvent& ev) {
  if (!run_ || ev.pointer != 0) return false;
  ScreenMode m = run_->mode();
  if (m == ScreenMode::busy || m == ScreenMode::done) return false;
  Vec2 w = to_world(ev.pos);
  switch (ev.kind) {
    case InputEvent::Kind::Press: run_->press(w); return true;
    case InputEvent::Kind::Release:
      if (!run_->pressing()) return false;
      run_->release(w);
      return true;
    case InputEvent::Kind::Motion:
      if (!run_->pressing()) return false;
      run_->drag(w);
      return true;
    default: return false;
  }
}

void LevelScreen::process(double dt_sec) {
  if (!run_) return;  // not built (a level without description leaves at once)
  run_->tick(dt_sec);
  _tick_progress(dt_sec);
  _tool_looks(dt_sec);
}

}  // namespace mopli

