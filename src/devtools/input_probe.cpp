#include "devtools/input_probe.h"

#include <cstdio>

#include "audio/sfx.h"
#include "devtools/widget_walk.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "platform/app.h"
#include "platform/user_dir.h"

namespace mopli {

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string mode_name(ScreenMode m) {
  static constexpr const char* NAMES[] = {"room", "focus", "busy", "done"};
  return NAMES[static_cast<int>(m)];
}

std::string one_decimal(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", v);
  return s;
}

}  // namespace

InputProbe::InputProbe(LevelScreen& g) : g(&g), out_dir(user_dir::path()) { name = "input_probe"; }

void InputProbe::entered() {
  if (_started) return;
  _started = true;
  tree()->call_deferred([this] { tree()->start(_run(), this); }, this);
}

Task InputProbe::_run() {
  co_await seconds(1.5);
  LevelRun& run = *g->run();
  App& app = g->services().app;
  auto zone = run.zones().find(ZONE);
  if (zone == run.zones().end()) {
    say(std::string("[probe] the level has no zone \"") + ZONE + "\"");
    tree()->quit();
    co_return;
  }
  Vec2 marker = zone->second.desc->marker;
  Vec2 p = g->to_screen(marker);
  std::vector<WidgetHit> under = widgets_at(tree()->root(), p);
  say("[probe] mode before=" + mode_name(run.mode()) + " tap at " + describe(p) +
      " gui under=" + (under.empty() ? std::string("none") : under.back().path + " " + under.back().kind));
  co_await _shot("probe_room");

  app.inject_pointer(InputEvent::Kind::Press, p);
  co_await next_frame();
  app.inject_pointer(InputEvent::Kind::Release, p);
  co_await next_frame();

  co_await seconds(1.1);
  run.select_tool(Tool::vacuum);
  CursorSprite& cursor = *g->parts().cursor;
  cursor.position = g->to_screen(marker + CURSOR_OFFSET);
  cursor.visible = true;
  co_await _shot("probe_focus");

  Sfx& s = g->services().sfx;
  say("[probe] mode after=" + mode_name(run.mode()) + " zone=" + run.cur_zone());
  say("[probe] music=" + s.music_name() + " playing=" + (s.music_playing() ? "true" : "false") +
      " pos=" + one_decimal(s.music_position_sec()));

  run.select_tool(Tool::cloth);
  Vec2 at = run.last_world();
  run.press(at);
  for (int i = 0; i < WIPE_FRAMES; ++i) {
    at += Vec2{WIPE_STEP, 0};
    run.drag(at);
    co_await next_frame();
  }
  say("[probe] music bus dB while wiping=" + one_decimal(s.music_bus_db()));
  run.release(at);
  co_await seconds(2.0);
  say("[probe] music bus dB after release=" + one_decimal(s.music_bus_db()));

  for (const WidgetHit& w : widgets_at(tree()->root(), BLOCK_POINT))
    say("[probe] blocking? " + w.path + " " + w.kind + " rect=" + describe(w.rect));
  tree()->quit();
}

Task InputProbe::_shot(std::string shot_name) {
  co_await next_drawn_frame();
  std::string file = out_dir + "/" + shot_name + ".png";
  App& app = g->services().app;
  if (!app.headless() && !app.capture_png(file)) say("[probe] could not save " + file);
}

}  // namespace mopli
