// Entering the level screen, its pointer input and its per-frame routine.
#include "level/level_screen.h"

#include <chrono>
#include <cstdio>

#include "audio/sfx.h"
#include "devtools/devtools.h"
#include "level/bg_extend.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "platform/input.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "startup/services.h"

namespace mopli {

LevelScreen::LevelScreen(Switches sw) : _switches(std::move(sw)) { name = "level"; }

LevelScreen::~LevelScreen() = default;

void LevelScreen::entered() {
  if (_entered) return;
  _entered = true;
  _enter();
}

void LevelScreen::_enter() {
  auto t0 = std::chrono::steady_clock::now();
  _rng = Rng::unseeded();
  GameState& gs = game_state();
  _read_request(gs.pending);

  shader = Shader::load("dirt");
  noise_tex = picture_texture("noise");
  const Dict& file = gs.level_data(level_id);
  if (!file.is_object() || file.empty()) {
    // A development run has nobody to bring it back from town: it ends with a failure.
    bool dev_run = _switches.has("--bot") || _switches.has("--probe") || _switches.has("--tutorial-probe");
    std::printf("[level] level \"%s\" has no description; %s\n", level_id.c_str(),
                dev_run ? "the run ends" : "back to town");
    if (dev_run) tree()->quit(1);
    else _leave_to_town();
    return;
  }
  _read_level(file);
  sfx().play_music("music_level");

  if (_is_job()) {
    _read_task_zones();
    _prepare_daily();
  } else if (run_mode == "zen") {
    _prepare_zen();
  }
  _apply_safe_area();
  _build_world();
  _build_ui();
  tree()->size_changed.connect([this] { _on_resize(); }, this);

  if (_single_zone_job()) {
    // Framed on the zone from the first frame; the before picture keeps that framing.
    if (const LevelZone* z = _desc.zone(task_zones[0])) _fit(z->view, 0, 0, true);
    std::string zone = task_zones[0];
    _capture_before_then([this, zone] { _go_focus(zone); });
  } else {
    _go_room(true);
    _capture_before_then({});
  }
  if (run_mode == "order") {
    _show_hint(gs.T(text_at(task, "cname")) + ": " + gs.order_line(task), 3.5);
  } else if (run_mode == "daily") {
    _show_hint(text_at(task, "title"), 2.5);
  } else if (run_mode == "zen") {
    _show_hint("Chế độ thư giãn: cứ thong thả, không tính sao, không gợi ý.", 4.0);
  } else {
    _show_hint(_desc.intro, 4.0);
  }
  _update_progress();

  if (_switches.has("--perf")) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[perf] load %s: %.0f ms\n", level_id.c_str(), ms);
  }
  attach_devtools(*this, _switches);
}

void LevelScreen::_apply_safe_area() {
  safe = safe_insets(_switches, current_display_info(tree()->visible_size().x));
  top_h = TOP_H + safe.top;
  bottom_h = BOTTOM_H + safe.bottom;
}

bool LevelScreen::_tutorial_wanted() const {
  if (_switches.has("--tutorial-probe")) return true;
  bool bot_allows = !_switches.has("--bot") || _switches.has("--tutorial");
  return level_id == "level01" && run_mode == "full" && !game_state().tutorial_done && bot_allows;
}

bool LevelScreen::input(const InputEvent& ev) {
  if (!cam || ev.pointer != 0 || mode == "busy" || mode == "done") return false;
  switch (ev.kind) {
    case InputEvent::Kind::Press: _on_press(_to_world(ev.pos), ev.pos); return true;
    case InputEvent::Kind::Release:
      if (!pressing) return false;
      _on_release(_to_world(ev.pos), ev.pos);
      return true;
    case InputEvent::Kind::Motion:
      if (!pressing) return false;
      _on_drag(_to_world(ev.pos), ev.pos, ev.rel.length());
      return true;
    default: return false;
  }
}

}  // namespace mopli
