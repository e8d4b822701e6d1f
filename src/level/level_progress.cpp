// What the level screen shows of a run's progress: the markers' percentages, the pips and the
// top bar; the hint panel; and the before picture taken on entering.
#include <algorithm>
#include <cstdio>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "platform/widgets/label.h"
#include "ui/top_bar.h"
#include "platform/app.h"
#include "startup/services.h"

namespace mopli {

namespace {
constexpr Color RING_DONE{0.55f, 0.85f, 0.65f, 0.95f};
constexpr Color RING_OPEN{1, 1, 1, 0.95f};
}  // namespace

double LevelScreen::_zone_progress(const std::string& zone_id) const {
  double sum = 0;
  int count = 0;
  for (const auto& [id, l] : layers) {
    if (l->zone != zone_id || std::max(l->peak_sum, l->initial_sum) <= 0) continue;
    ++count;
    sum += l->done ? 1.0 : std::clamp(1.0 - l->remaining(), 0.0, 1.0);
  }
  for (const auto& [id, it] : items) {
    if (it->cfg.value("zone", "") != zone_id) continue;
    ++count;
    sum += it->removed ? 1 : 0;
  }
  return count ? sum / count : 1.0;
}

void LevelScreen::_update_progress() {
  double total = 0;
  int count = 0;
  for (auto& [id, z] : zones) {
    if (_is_job() && !_is_task_zone(id)) continue;
    double p = _zone_progress(id);
    total += p;
    ++count;
    char pct[16];
    std::snprintf(pct, sizeof pct, "%d%%", static_cast<int>(p * 100));
    z.marker->pct_label->text = z.done ? "✓" : pct;
    if (z.marker->ring) z.marker->ring->modulate = z.done ? RING_DONE : RING_OPEN;
    if (top) top->set_pip(id, z.done, id == cur_zone);
  }
  if (!top) return;
  if (mode == "focus" && zones.find(cur_zone) != zones.end()) {
    top->title->set_text(zones[cur_zone].cfg.value("name", ""));
    top->set_progress(static_cast<float>(_zone_progress(cur_zone)));
  } else {
    top->title->set_text(_desc.title);
    top->set_progress(static_cast<float>(total / std::max(1, count)));
  }
}

void LevelScreen::_on_layer_finished(DirtLayer& /*layer*/) { _update_progress(); }

void LevelScreen::_on_layer_reopened(DirtLayer& /*layer*/) { _update_progress(); }

void LevelScreen::_show_hint(const std::string& text, double seconds) {
  if (text.empty() || tutorial || !hint_panel) return;
  hint_label->set_text(text);  // the label shows it translated
  if (_hint_anim) tree()->stop_anim(_hint_anim);
  Color& m = hint_panel->modulate;
  _hint_anim = tree()->animate(*hint_panel, seq({to(&m, m.with_alpha(1), 0.2), wait(seconds), to(&m, m.with_alpha(0), 0.4)}));
}

void LevelScreen::_stop_tool_audio() { sfx().release_all(); }

Task LevelScreen::_snapshot(TexturePtr* out) {
  *out = nullptr;
  App& a = app();
  if (a.headless()) co_return;
  ui->visible = false;
  for (auto& [id, z] : zones) z.marker->visible = false;
  co_await next_drawn_frame();
  co_await next_drawn_frame();
  Image img = a.capture();
  ui->visible = true;
  if (!img.empty()) *out = Texture::from_image(img);
}

void LevelScreen::_capture_before_then(std::function<void()> then) {
  tree()->start(
      [](LevelScreen* s, std::function<void()> after) -> Task {
        co_await next_frame();
        const LevelZone* single = s->_single_zone_job() ? s->_desc.zone(s->task_zones[0]) : nullptr;
        if (single) s->_fit(single->view, 0, 0, true);
        co_await s->_snapshot(&s->before_tex);
        // The picture hid the markers; the room framing shows them again.
        if (!single && s->mode == "room") s->_go_room(true);
        if (after) after();
      }(this, std::move(then)),
      this);
}

}  // namespace mopli
