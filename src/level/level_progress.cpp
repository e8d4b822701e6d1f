// What the level screen shows of the run's progress: the markers' percentages and rings, the
// pips and the top bar, the hint panel, and the pictures taken before and after.
#include <cstdio>

#include "level/level_screen.h"
#include "level/zone_marker.h"
#include "platform/app.h"
#include "platform/widgets/label.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr Color RING_DONE{0.55f, 0.85f, 0.65f, 0.95f};
constexpr Color RING_OPEN{1, 1, 1, 0.95f};
constexpr double REFRESH_SEC = 0.1;  // the strokes' progress refresh, at most this often
constexpr double GOAL_REFRESH_SEC = 0.25;

}  // namespace

void LevelScreen::_tick_progress(double dt_sec) {
  progress_t_ += dt_sec;
  if (parts_.goal_chip) {
    goal_t_ += dt_sec;
    if (goal_t_ >= GOAL_REFRESH_SEC) {
      goal_t_ = 0;
      _refresh_goal_chip();
    }
  }
  if (progress_dirty_ && progress_t_ > REFRESH_SEC) {
    progress_dirty_ = false;
    progress_t_ = 0;
    _update_progress();
  }
}

void LevelScreen::_update_progress() {
  TopBar* top = parts_.top;
  if (!top) return;
  for (const auto& [id, z] : run_->zones()) {
    if (!z.in_play) continue;
    char pct[16];
    std::snprintf(pct, sizeof pct, "%d%%", static_cast<int>(run_->zone_progress(id) * 100));
    ZoneMarker& m = *parts_.markers.at(id);
    m.pct_label->text = z.done ? "✓" : pct;
    if (m.ring) m.ring->modulate = z.done ? RING_DONE : RING_OPEN;
    m.set_done(z.done);
    top->set_pip(id, z.done, id == run_->cur_zone());
  }
  // The bar names the zone for as long as the camera frames it, the pause after it came
  // clean included.
  const RunZone* focused = nullptr;
  if (run_->mode() == ScreenMode::focus || run_->mode() == ScreenMode::busy)
    if (auto it = run_->zones().find(run_->cur_zone()); it != run_->zones().end()) focused = &it->second;
  if (focused) {
    top->title->set_text(focused->desc->name);
    top->set_progress(static_cast<float>(run_->zone_progress(run_->cur_zone())));
  } else {
    top->title->set_text(run_->desc().title);
    top->set_progress(static_cast<float>(run_->room_progress()));
  }
}

void LevelScreen::_show_hint(const std::string& text, double seconds) {
  if (text.empty() || tutorial_ || !parts_.hint_panel) return;
  parts_.hint_label->set_text(text);  // the label shows it translated
  if (hint_anim_) tree()->stop_anim(hint_anim_);
  Color& m = parts_.hint_panel->modulate;
  hint_anim_ = tree()->animate(*parts_.hint_panel, seq({to(&m, m.with_alpha(1), 0.2), wait(seconds), to(&m, m.with_alpha(0), 0.4)}));
}

Task LevelScreen::_snapshot(TexturePtr* out) {
  *out = nullptr;
  App& a = sv_.app;
  if (a.headless()) co_return;
  parts_.ui->visible = false;
  for (auto& [id, m] : parts_.markers) m->visible = false;
  co_await next_drawn_frame();
  co_await next_drawn_frame();
  Image img = a.capture();
  parts_.ui->visible = true;
  if (!img.empty()) *out = Texture::from_image(std::move(img));
}

void LevelScreen::_capture_before_then(std::function<void()> then) {
  tree()->start(
      [](LevelScreen* s, std::function<void()> after) -> Task {
        co_await next_frame();
        LevelRun& run = *s->run_;
        const LevelZone* single = run.single_zone_job() ? run.desc().zone(run.task_zones()[0]) : nullptr;
        if (single) s->_fit(single->view, 0, 0, true);
        co_await s->_snapshot(&s->parts_.before);
        // The picture hid the markers; the room framing shows them again.
        if (!single && run.mode() == ScreenMode::room) run.go_room(true);
        if (after) after();
      }(this, std::move(then)),
      this);
}

}  // namespace mopli
