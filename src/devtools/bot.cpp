#include "devtools/bot.h"

#include <chrono>
#include <cstdio>

#include "devtools/bot_plan.h"
#include "dirt/dirt_layer.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "platform/app.h"
#include "platform/user_dir.h"
#include "state/dict_read.h"
#include "state/game_state.h"

namespace mopli {

namespace {

const char* yes_no(bool b) { return b ? "true" : "false"; }

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string stars_record(const GameState& gs) {
  Dict d = Dict::object();
  for (const auto& [level, n] : gs.stars) d[level] = n;
  return d.dump();
}

}  // namespace

Bot::Bot(LevelScreen& g, const Switches& sw)
    : g(&g), run(g.run()), out_dir(sw.value("--bot-out=").value_or(user_dir::path() + "/bot")) {
  name = "bot";
  order = bot_plan::zone_order(run->desc(), sw, run->request().is_job(), run->task_zones());
}

void Bot::entered() {
  if (_started) return;
  _started = true;
  if (!user_dir::make_dir(out_dir)) say("[bot] cannot make the capture directory " + out_dir);
  // Starts after the level screen has finished entering (this runs inside its entering).
  tree()->call_deferred([this] { tree()->start(_run(), this); }, this);
}

void Bot::process(double) {
  if (!_measure) return;
  // The result screen is opened by a routine, after this: the first frame that finds it is the
  // one whose figures open the result's stage.
  if (!_result_seen && g->parts().result) {
    _result_seen = true;
    _frames.begin_stage("result");
  }
  if (_capture_frame) {  // the bot's own screenshot went into that frame: reported apart
    _capture_frame = false;
    return;
  }
  // The last frame's figures: this one is still being made.
  App& app = g->services().app;
  _frames.add(static_cast<float>(app.last_frame_work_sec() * 1000.0));
  _od.push_back(static_cast<float>(app.renderer().stats().overdraw()));
}

std::string Bot::perf_report() const { return _frames.summary(); }

Task Bot::_run() {
  co_await seconds(1.2);
  _frames.begin_stage("room");
  _measure = true;
  if (g->tutorial()) {
    co_await _shot("tutorial_hello");
    g->tutorial()->advance();
    co_await seconds(0.6);
    co_await _shot("tutorial_tap_zone");
    bot_plan::put_first(order, "table");
  }
  co_await _shot("room_start");
  for (const std::string& zone : order) co_await _do_zone(zone);
  _frames.begin_stage("finish");
  if (g->tutorial()) {
    co_await _shot("tutorial_done");
    g->tutorial()->advance();
  }
  co_await seconds(4.5);
  co_await _shot("result");
  co_await seconds(3.0);
  co_await _shot("result_sweep");
  _measure = false;

  const GameState& gs = g->services().state;
  say("[perf] " + perf_report());
  say("[perf] " + _frames.stage_report("result", RESULT_ENTRY_FRAMES));
  say("[perf] " + bot_plan::overdraw_report(_od));
  say("[perf] " + bot_plan::capture_report(_shot_ms));
  say("[bot] rework=" + std::to_string(run->rework) + " wrong_hits=" + std::to_string(run->wrong_hits) +
      " coins=" + std::to_string(gs.coins) + " stars=" + stars_record(gs));
  for (const auto& [id, z] : run->zones()) say("[bot] zone " + id + " done=" + yes_no(z.done));
  tree()->quit();
}

Task Bot::_do_zone(std::string zone_id) {
  say("[bot] zone " + zone_id);
  _frames.begin_stage("zone " + zone_id);
  auto zone = run->zones().find(zone_id);
  if (zone == run->zones().end()) {
    say("[bot] zone " + zone_id + ": the level has no such zone; skipped");
    co_return;
  }
  if (run->mode() == ScreenMode::focus) {
    run->go_room();
    co_await seconds(0.8);
  }
  Vec2 marker = zone->second.desc->marker;
  run->press(marker);
  run->release(marker);
  co_await seconds(1.0);
  co_await _shot(zone_id + "_focus");

  _residue_shot = false;
  co_await _put_away_items(zone_id);
  co_await _clean_sources(zone_id);
  co_await _extra_sweep(zone_id);

  co_await seconds(0.3);
  co_await _shot(zone_id + "_clean");
  if (g->tutorial()) say("[bot] tutorial step after " + zone_id + ": " + g->tutorial()->cur());
  co_await seconds(1.8);
}

int Bot::_items_left(const std::string& zone_id) const {
  int n = 0;
  for (const auto& [id, item] : run->items()) n += !item.removed && item.desc->zone == zone_id;
  return n;
}

Task Bot::_put_away_items(std::string zone_id) {
  // A press on stacked items lifts the top one, so an item lower in the stack may still be
  // there after a round; rounds go on while they put something away.
  for (int left = _items_left(zone_id); left > 0;) {
    co_await _items_round(zone_id);
    int now = _items_left(zone_id);
    if (now == left) break;  // nothing more can be put away
    left = now;
  }
}

Task Bot::_items_round(std::string zone_id) {
  for (const auto& [id, item] : run->items()) {
    if (item.removed || item.desc->zone != zone_id) continue;
    const std::string& want = item.desc->target;
    auto target = g->parts().targets.find(want);
    if (target == g->parts().targets.end()) {
      say("[bot]   item " + id + ": no drop target \"" + want + "\"");
      continue;
    }
    run->select_tool(Tool::hand);
    run->press(item.pos);
    co_await next_frame();
    if (id == "mug" && item.lifted && !_mug_shot) {
      _mug_shot = true;
      co_await _shot("mug_lifted");
    }
    for (int i = 0; i < LIFT_MOVES; ++i) {
      Vec2 aim = g->to_world(target->second->screen_rect().center());
      run->drag(item.pos + (aim - item.pos) * 0.25f);
      co_await next_frame();
    }
    run->release(g->to_world(target->second->screen_rect().center()));
    co_await seconds(0.4);
  }
}

Task Bot::_clean_sources(std::string zone_id) {
  std::vector<DirtLayer*> sources;
  for (DirtLayer* l : run->zone_layers(zone_id))
    if (!l->source && !l->done) sources.push_back(l);
  for (DirtLayer* l : sources) {
    if (l->is_hidden) {
      run->select_tool(Tool::uv);
      co_await _scrub(l->rect, UV_RADIUS, 1, [] { return false; });
      co_await _shot(zone_id + "_uv");
    }
    if (l->needs_wet) {
      run->select_tool(Tool::spray);
      co_await _spray_taps(l->rect);
      if (!_residue_shot) co_await _shot(zone_id + "_sprayed");
    }
    if (!l->tools.empty()) {
      Tool t = l->tools.front();
      run->select_tool(t);
      co_await _scrub(l->rect, _radius(t), PASSES, [l] { return l->done; });
    }
    DirtLayer* res = l->residue;
    if (res && !_residue_shot) {
      co_await _shot(zone_id + "_residue");
      _residue_shot = true;
    }
    if (res && !res->done && !res->tools.empty()) {
      Tool t = res->tools.front();
      run->select_tool(t);
      co_await _scrub(l->rect, _radius(t), PASSES, [res] { return res->done; });
    }
    char rem[32];
    std::snprintf(rem, sizeof rem, "%.2f", l->remaining());
    std::string line = "[bot]   " + l->id + " done=" + yes_no(l->done) + " rem=" + rem;
    if (res) line += std::string(" residue done=") + yes_no(res->done);
    say(line);
  }
}

Task Bot::_extra_sweep(std::string zone_id) {
  for (DirtLayer* l : run->zone_layers(zone_id)) {
    if (l->done || l->is_locked() || l->tools.empty()) continue;
    if (l->needs_wet) {
      run->select_tool(Tool::spray);
      co_await _spray_taps(l->rect.grow(SPRAY_GROW));
    }
    Tool t = l->tools.front();
    run->select_tool(t);
    co_await _scrub(l->rect, _radius(t), PASSES, [l] { return l->done; });
    say("[bot]   (extra) " + l->id + " done=" + yes_no(l->done));
  }
}

Task Bot::_scrub(Rect2 r, float radius, int passes, std::function<bool()> stop) {
  if (radius <= 0) co_return;
  bot_plan::ScrubPass path = bot_plan::scrub_pass(r, radius);
  for (int pass = 0; pass < passes; ++pass) {
    if (stop()) co_return;
    run->press(path.press);
    Vec2 last = path.press;
    for (const auto& row : path.rows) {
      for (Vec2 p : row) {
        run->drag(p);
        last = p;
        co_await next_frame();
      }
    }
    run->release(last);
    co_await next_frame();
  }
}

Task Bot::_spray_taps(Rect2 r) {
  for (Vec2 p : bot_plan::spray_points(r)) {
    run->press(p);
    co_await next_frame();
    run->release(p);
    co_await seconds(0.05);
  }
}

Task Bot::_shot(std::string shot_name) {
  std::string file = out_dir + "/" + bot_plan::shot_file(++shot_n, shot_name);
  co_await next_drawn_frame();
  App& app = g->services().app;
  if (app.headless()) co_return;
  auto t0 = std::chrono::steady_clock::now();
  if (!app.capture_png(file)) say("[bot] could not save " + file);
  _shot_ms.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count());
  _capture_frame = true;
}

float Bot::_radius(Tool tool) const {
  return LevelTables::tool_info(tool).radius;
}

}  // namespace mopli
