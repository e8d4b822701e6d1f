// Building the run, its modes, tools and the per-frame tick.
#include "level/level_run.h"

#include <algorithm>

#include "dirt/dirt_layer.h"
#include "level/level_framing.h"
#include "state/dict_read.h"
#include "state/game_state.h"

namespace mopli {

LevelRun::LevelRun(GameState& gs, RunRequest req, PreparedLevel level)
    : gs_(gs), req_(std::move(req)), level_(std::move(level)) {}

void LevelRun::add_layer(DirtLayer& layer) { layers_[layer.id] = &layer; }

void LevelRun::add_item(const LevelItem& item, Vec2 size) {
  RunItem it;
  it.desc = &item;
  it.pos = it.home = item.pos;
  it.size = size;
  items_[item.id] = it;
}

void LevelRun::add_find(const std::string& col_id, Vec2 pos, Vec2 size) { finds_.push_back({col_id, pos, size}); }

void LevelRun::start() {
  auto built = [&](const std::string& id) -> DirtLayer* {
    auto it = layers_.find(id);
    return id.empty() || it == layers_.end() ? nullptr : it->second;
  };
  for (const LevelLayer& l : desc().layers) {
    DirtLayer* layer = built(l.id);
    if (!layer) continue;
    if (DirtLayer* to = built(l.falls_to)) layer->falls_to = to;
    if (DirtLayer* over = built(l.under)) layer->blocker = over;
  }
  for (auto& [id, layer] : layers_) {
    layer->finished.connect([this](DirtLayer& l) { _on_layer_finished(l); }, this);
    layer->reopened.connect([this](DirtLayer& l) { _on_layer_reopened(l); }, this);
  }
  for (const LevelZone& z : desc().zones) {
    bool play = !req_.is_job() || std::find(task_zones().begin(), task_zones().end(), z.id) != task_zones().end();
    zones_[z.id] = RunZone{&z, play, !play};
  }
}

bool LevelRun::in_play(const std::string& zone_id) const {
  auto it = zones_.find(zone_id);
  return it != zones_.end() && it->second.in_play;
}

void LevelRun::greet() {
  switch (req_.mode) {
    case RunMode::order: _say(gs_.T(text_at(req_.task, "cname")) + ": " + gs_.order_line(req_.task), 3.5); break;
    case RunMode::daily: _say(text_at(req_.task, "title"), 2.5); break;
    case RunMode::zen: _say("Chế độ thư giãn: cứ thong thả, không tính sao, không gợi ý.", 4.0); break;
    case RunMode::full: _say(desc().intro, 4.0); break;
  }
}

// ---- Modes ----

void LevelRun::focus(const std::string& zone_id, bool jump) {
  auto it = zones_.find(zone_id);
  if (it == zones_.end()) return;
  mode_ = ScreenMode::focus;
  cur_zone_ = zone_id;
  idle_sec_ = 0;
  framing_changed.emit(jump);
  if (!jump && req_.mode == RunMode::full) _say(it->second.desc->tip, 3.0);
}

void LevelRun::go_room(bool jump) {
  _end_stroke();
  if (mode_ != ScreenMode::done) mode_ = ScreenMode::room;
  cur_zone_.clear();
  framing_changed.emit(jump);
}

BackAction LevelRun::back() {
  if (mode_ == ScreenMode::focus && !single_zone_job()) {
    go_room();
    return BackAction::room;
  }
  return mode_ == ScreenMode::busy ? BackAction::none : BackAction::leave;
}

void LevelRun::select_tool(Tool t) {
  tool_ = t;
  tool_selected.emit(t);
  std::string tip(tool_info(t).tip);
  bool seen = std::find(gs_.tips_seen.begin(), gs_.tips_seen.end(), tool_id(t)) != gs_.tips_seen.end();
  if (mode_ == ScreenMode::focus && !coached && !tip.empty() && !seen) {
    gs_.tips_seen.emplace_back(tool_id(t));
    gs_.save();
    _say(tip, 3.0);
  }
}

float LevelRun::tool_radius(Tool t) const {
  return tool_info(t).radius * static_cast<float>(gs_.tool_mult(tool_id(t)));
}

const std::vector<DirtLayer*>& LevelRun::zone_layers(const std::string& zone_id) {
  auto it = zone_layer_lists_.find(zone_id);
  if (it != zone_layer_lists_.end()) return it->second;
  std::vector<DirtLayer*>& list = zone_layer_lists_[zone_id];
  for (auto& [id, l] : layers_)
    if (l->zone == zone_id) list.push_back(l);
  return list;
}

// ---- Every frame ----

void LevelRun::tick(double dt_sec) {
  clock_ms_ += dt_sec * 1000;
  if (req_.mode == RunMode::order && (mode_ == ScreenMode::room || mode_ == ScreenMode::focus)) play_sec += dt_sec;
  hint_cd_ = std::max(0.0, hint_cd_ - dt_sec);
  idle_sec_ += dt_sec;
  germ_cd_ = std::max(0.0, germ_cd_ - dt_sec);
  leaving_sec_ = std::max(0.0, leaving_sec_ - dt_sec);
  if (pause_left_ >= 0) {
    pause_left_ -= dt_sec;
    if (pause_left_ < 0) {
      mode_ = ScreenMode::focus;
      if (all_done()) {
        _finish();
      } else {
        left_zone_ = cur_zone_;
        leaving_sec_ = framing::MOVE_SEC;
        go_room();
      }
    }
    return;
  }
  if (mode_ != ScreenMode::focus || !pressing_ || held_) return;
  if (tool_ == Tool::hose) _stamp(last_world_);
  if (tool_ == Tool::spray) {
    spray_t_ += dt_sec;
    if (spray_t_ >= SPRAY_PERIOD) {
      spray_t_ -= SPRAY_PERIOD;
      _spray_pulse(last_world_);
    }
  }
}

}  // namespace mopli
