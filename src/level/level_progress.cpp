// A run's progress: the layers' finished and reopened signals, each zone's progress and
// completion, the coins of play, the markers, pips and top bar, the hints with their
// throttle, and the pictures taken before and after.
#include <algorithm>
#include <cstdio>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/text_case.h"
#include "level/zone_marker.h"
#include "platform/app.h"
#include "platform/widgets/label.h"
#include "startup/services.h"
#include "state/game_state.h"
#include "state/text_fill.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr Color RING_DONE{0.55f, 0.85f, 0.65f, 0.95f};
constexpr Color RING_OPEN{1, 1, 1, 0.95f};

constexpr int COINS_LAYER = 3, COINS_ZONE = 20;
constexpr double REFRESH_SEC = 0.1;     // the strokes' progress refresh, at most this often
constexpr double HINT_GAP_SEC = 1.2;    // between two throttled hints
constexpr double HINT_KEY_MS = 4000;    // between two showings of one hint key
constexpr double HINT_SEC = 2.4;
constexpr double ZONE_PAUSE_SEC = 1.3;  // mode "busy" after a focused zone completes

const BurstLook LAYER_SPARKLE{"fx_sparkle", {1, 1, 0.92f}, 5, 30, 0.9f, {0, 0}, 0.7f};
const BurstLook ZONE_SPARKLE{"fx_sparkle", {1, 0.97f, 0.8f}, 6, 50, 1.1f, {0, 0}, 0.9f};

}  // namespace

void LevelScreen::_tick_progress(double dt_sec) {
  _progress_t += dt_sec;
  if (run_mode == "order" && (mode == "room" || mode == "focus")) _play_t += dt_sec;
  if (_goal_chip) {
    _goal_t += dt_sec;
    if (_goal_t >= 0.25) {
      _goal_t = 0;
      _refresh_goal_chip();
    }
  }
  if (_progress_dirty && _progress_t > REFRESH_SEC) {
    _progress_dirty = false;
    _progress_t = 0;
    _update_progress();
  }
  hint_cd = std::max(0.0, hint_cd - dt_sec);
}

double LevelScreen::_zone_progress(const std::string& zone_id) const {
  double sum = 0;
  int count = 0;
  for (const auto& [id, l] : layers) {
    if (l->zone != zone_id || std::max(l->peak_sum, l->initial_sum) <= 0) continue;
    ++count;
    sum += l->done ? 1.0 : std::clamp(1.0 - l->remaining(), 0.0, 1.0);
  }
  for (const auto& [id, it] : items) {
    if (it->entry->zone != zone_id) continue;
    ++count;
    sum += it->removed ? 1 : 0;
  }
  return count ? sum / count : 1.0;
}

bool LevelScreen::_zone_complete(const std::string& zone_id) {
  for (const auto& [id, l] : layers)
    if (l->zone == zone_id && (!l->done || !l->locked_by.empty())) return false;
  for (const auto& [id, it] : items)
    if (it->entry->zone == zone_id && !it->removed) return false;
  // A job run's keepsake holds up the zone it hides in until it is picked up.
  bool holds_find = !keepsake_zone.empty() && keepsake_zone == zone_id;
  if (holds_find && std::any_of(pickups.begin(), pickups.end(), [](const FindSprite* f) { return !f->taken; })) {
    _maybe_hint("mystery", "Vẫn còn một kỷ vật bị giấu đâu đó…");
    return false;
  }
  return true;
}

bool LevelScreen::_all_done() const {
  return std::all_of(zones.begin(), zones.end(), [](const auto& z) { return z.second.done; });
}

void LevelScreen::_check_zone(const std::string& zone_id) {
  auto it = zones.find(zone_id);
  if (zone_id.empty() || it == zones.end() || it->second.done || !_zone_complete(zone_id)) return;
  ZoneState& z = it->second;
  z.done = true;
  GameState& gs = game_state();
  _gain(COINS_ZONE);  // before the week count, whose save then keeps it
  if (!z.counted) {
    z.counted = true;
    gs.add_week_zone();
  }
  sfx().buzz(60);
  sfx().play("zone_done", -4);
  if (const LevelZone* cfg = _desc.zone(zone_id)) _sparkles(cfg->view, 6, ZONE_SPARKLE);
  _update_progress();

  if (mode == "focus" && cur_zone == zone_id) {
    _show_hint(fill_text(gs.T("%s sạch bong!"), {z.entry->name}), 1.6);
    mode = "busy";
    _stop_tool_audio();
    pressing = false;
    tree()->start(
        [](LevelScreen* s) -> Task {
          co_await seconds(ZONE_PAUSE_SEC);
          s->mode = "focus";
          if (s->_all_done()) {
            s->_finish();
          } else {
            s->_go_room();
          }
        }(this),
        this);
  } else if (_all_done()) {
    _finish();
  }
}

void LevelScreen::_gain(int64_t n) {
  coins_earned += n;
  game_state().coins += n;
  if (top) top->coins->gain(n);
}

void LevelScreen::_on_layer_finished(DirtLayer& layer) {
  sfx().buzz(30);
  sfx().play(layer.material_kind == "glass" ? "sparkle_glass" : "sparkle", -6);
  _sparkles(layer.rect, 3, LAYER_SPARKLE);
  if (layer.residue) layer.residue->recheck();
  GameState& gs = game_state();
  for (const auto& [id, other] : layers)
    if (other->blocker == &layer)
      _show_hint(fill_text(gs.T("Lớp %s đã hết. Giờ tới %s."), {layer.label, other->label}), 2.5);
  _gain(COINS_LAYER);
  _update_progress();
  _check_zone(layer.zone);
}

void LevelScreen::_on_layer_reopened(DirtLayer& layer) {
  if (layer.source) return;  // a residue fills whenever its source is scrubbed
  GameState& gs = game_state();
  auto it = zones.find(layer.zone);
  std::string zone_name = it == zones.end() ? layer.zone : it->second.entry->name;
  std::string label = upper_first(layer.label);
  if (it != zones.end() && it->second.done) {
    it->second.done = false;
    ++rework;
    sfx().play("dust_fall");
    auto note = layer_notes.find(layer.id);
    std::string msg = note == layer_notes.end() ? "" : note->second.reopen_msg;
    if (msg.empty())
      msg = fill_text(gs.T("Ối! %s rơi xuống %s rồi. Mẹo: dọn từ trên xuống dưới."), {label, lower_text(zone_name)});
    _show_hint(msg, 3.5);
  } else if (layer.zone != cur_zone) {
    _maybe_hint("fall_" + layer.id, fill_text("%s → %s", {label, zone_name}));
  }
  _update_progress();
}

void LevelScreen::_update_progress() {
  if (!top) return;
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
    top->set_pip(id, z.done, id == cur_zone);
  }
  if (mode == "focus" && zones.find(cur_zone) != zones.end()) {
    top->title->set_text(zones[cur_zone].entry->name);
    top->set_progress(static_cast<float>(_zone_progress(cur_zone)));
  } else {
    top->title->set_text(_desc.title);
    top->set_progress(static_cast<float>(total / std::max(1, count)));
  }
}

bool LevelScreen::_maybe_hint(const std::string& key, const std::string& text) {
  if (run_mode == "zen" || hint_cd > 0) return false;
  double now_ms = tree()->now_sec() * 1000;
  auto last = _hint_keys.find(key);
  if (last != _hint_keys.end() && now_ms - last->second < HINT_KEY_MS) return false;
  _hint_keys[key] = now_ms;
  hint_cd = HINT_GAP_SEC;
  ++hints_shown;
  _show_hint(text, HINT_SEC);
  return true;
}

void LevelScreen::_show_hint(const std::string& text, double seconds) {
  if (text.empty() || tutorial || !hint_panel) return;
  hint_label->set_text(text);  // the label shows it translated
  if (_hint_anim) tree()->stop_anim(_hint_anim);
  Color& m = hint_panel->modulate;
  _hint_anim = tree()->animate(*hint_panel, seq({to(&m, m.with_alpha(1), 0.2), wait(seconds), to(&m, m.with_alpha(0), 0.4)}));
}


void LevelScreen::_sparkles(Rect2 area, int bursts, const BurstLook& look) {
  for (int i = 0; i < bursts; ++i) {
    Vec2 at = area.pos + Vec2{float(_rng.next_unit()) * area.size.x, float(_rng.next_unit()) * area.size.y};
    _burst(at, look);
  }
}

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
