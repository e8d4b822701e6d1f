// Strokes and tools on the level screen: the finger's press, motion and release, the stamps
// of each tool along the path, the spray's pulses and the hose's stamps, the hints for
// refused stamps and the count of wrong-tool hits, and the per-frame routine with the tool
// sounds, the cursor's hum and the UV glow.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/text_case.h"
#include "state/game_state.h"
#include "state/text_fill.h"
#include "startup/services.h"

namespace mopli {

namespace {

constexpr float TURN_MIN_PX = 2;          // world pixels a motion must span to have a direction
constexpr float TURN_BACK = -0.3f;        // dot product of a turn back
constexpr double SWISH_MIN_SPEED = 300, SWISH_SPEED_FULL = 1600, SWISH_CD_SEC = 0.12;
constexpr double SPEED_FULL = 1100;       // finger speed of full tool sound
constexpr double SPEED_RATE = 18;         // smoothing rate of the finger speed, per second
constexpr double FX_CD_SEC = 0.06, HOSE_FX_CD_SEC = 0.05, GERM_CD_SEC = 0.25;
constexpr float CURSOR_TILT = 0.12f, CURSOR_TILT_RATE = 0.02f;  // radians; per millisecond
constexpr float HUM_TILT = 0.025f, HUM_RATE = 0.09f, HUM_NUDGE_PX = 1.2f;
constexpr float UV_GLOW_SPAN = 2.2f;      // glow width in lamp radii
constexpr float UV_GLOW_PICTURE = 64;     // width of "fx_soft"
constexpr float UV_GLOW_ALPHA = 0.55f, UV_GLOW_RATE = 0.3f;
constexpr float SPRAY_MIST_RISE = 14, HOSE_MIST_RISE = 20;
constexpr int MAX_CRUMBS = 3, MAX_BUBBLES = 2;  // sounds a frame
constexpr double MAX_DUE = 4;             // crumb and bubble sounds carried over at most

constexpr const char* HAND_HINT = "Tay dùng để nhặt đồ. Chọn dụng cụ bên dưới để lau chùi nhé!";
constexpr const char* GERM_HINT = "Thấy rồi! Vi khuẩn phát sáng dưới đèn UV. Xịt khử khuẩn rồi lau sạch.";

// The hint for each reason a stamp took nothing, by Refusal from locked on: the order in
// which the reasons choose the hint.
struct RefusalHint {
  std::string_view key, text;
};
constexpr std::array<RefusalHint, 5> REFUSAL_HINTS = {{
    {"locked", "Có đồ vật đang che vết bẩn. Nhấc nó lên trước nhé!"},
    {"under", "Phải xử lý %s trước đã."},
    {"hidden", "Bề mặt trông sạch… nhưng có thể vẫn còn vi khuẩn vô hình. Thử soi đèn UV!"},
    {"wet", "Vết bẩn cứng đầu! Xịt dung dịch trước rồi mới chà."},
    {"tool", "%s cần dùng: %s"},
}};
constexpr size_t hint_index(Refusal r) { return static_cast<size_t>(r) - 1; }

// Crumb and bubble sounds earned per unit of dirt taken; the first row that fits counts.
enum class Dirt { crumbs, foam, any };
struct DirtSound {
  std::string_view tool;
  Dirt dirt;
  bool grit;  // a crumb sound, else a bubble
  double per_unit;
};
constexpr std::array DIRT_SOUNDS = {
    DirtSound{"vacuum", Dirt::crumbs, true, 2.2}, DirtSound{"vacuum", Dirt::any, true, 0.6},
    DirtSound{"cloth", Dirt::crumbs, true, 1.2},  DirtSound{"sponge", Dirt::any, false, 1.8},
    DirtSound{"cloth", Dirt::foam, false, 1.2},
};

// What a tool sets off where it takes dirt.
struct ToolFx {
  std::string_view tool;
  BurstLook look;
};
constexpr std::array TOOL_FX = {
    ToolFx{"cloth", {"fx_sparkle", {1, 1, 1, 0.9f}, 2, 30, 0.5f, {0, 0}, 0.45f}},
    ToolFx{"sponge", {"fx_bubble", {1, 1, 1, 0.9f}, 4, 30, 0.9f, {0, -20}, 0.35f}},
    ToolFx{"squeegee", {"fx_soft", {0.75f, 0.88f, 1, 0.6f}, 4, 24, 0.6f, {0, 120}, 0.3f}},
    ToolFx{"vacuum", {"fx_soft", {0.85f, 0.8f, 0.72f, 0.5f}, 4, 30, 0.35f, {0, 0}, 0.35f, true}},
    ToolFx{"hose", {"fx_soft", {0.78f, 0.9f, 1, 0.7f}, 8, 40, 0.6f, {0, 260}, 0.45f}},
};
constexpr BurstLook SPRAY_MIST{"fx_soft", {0.82f, 0.93f, 1, 0.6f}, 22, 46, 0.75f, {0, 40}, 0.55f};
constexpr BurstLook HOSE_MIST{"fx_soft", {0.8f, 0.92f, 1, 0.65f}, 6, 30, 0.5f, {0, 300}, 0.4f};

// The tools that wipe wet marks away as they pass.
constexpr std::array<std::string_view, 3> WIPERS = {"cloth", "sponge", "squeegee"};

template <class Table>
auto find_tool(const Table& table, std::string_view tool) -> decltype(&table[0]) {
  for (const auto& row : table)
    if (row.tool == tool) return &row;
  return nullptr;
}

bool is_crumbs(std::string_view tex) {
  return std::find(LevelTables::CRUMB_TEX.begin(), LevelTables::CRUMB_TEX.end(), tex) != LevelTables::CRUMB_TEX.end();
}

double approach(double v, double target, double k) { return v + (target - v) * std::clamp(k, 0.0, 1.0); }

}  // namespace

// ---- Presses, motions and releases ----

void LevelScreen::_on_press(Vec2 world_pt, Vec2 screen_pt) {
  if (mode == "room") {
    _press_room(world_pt);
    return;
  }
  if (mode != "focus") return;
  if (FindSprite* f = _pickup_at(world_pt)) {
    _collect_pickup(*f);
    return;
  }
  if (ItemSprite* it = _item_at(world_pt)) {
    _start_drag(*it, world_pt);
    pressing = true;
    return;
  }
  pressing = true;
  _stroke_cleaned = false;
  last_world = world_pt;
  _last_dir.reset();
  if (tool == "hand") {
    _maybe_hint("hand", HAND_HINT);
    return;
  }
  _finger_screen = screen_pt;
  cursor->position = screen_pt;
  cursor->rotation = 0;
  cursor->visible = true;
  if (tool == "spray") {
    _spray_t = 0;
    _spray_pulse(world_pt);
    return;
  }
  if (tool == "vacuum") {
    _vac_on = true;
    sfx().play("vacuum_start", -4);
  }
  _stamp(world_pt);
}

void LevelScreen::_on_drag(Vec2 world_pt, Vec2 screen_pt, float moved_px) {
  if (drag_item) {
    drag_item->position = world_pt + drag_offset;
    _hover_targets(screen_pt);
    return;
  }
  _frame_dist += moved_px;
  _finger_screen = screen_pt;
  cursor->position = screen_pt;
  cursor->rotation = CURSOR_TILT * std::sin(CURSOR_TILT_RATE * static_cast<float>(tree()->now_sec() * 1000));

  Vec2 motion = world_pt - last_world;
  float len = motion.length();
  if (len > TURN_MIN_PX) {
    Vec2 dir = motion / len;
    bool wiping = tool == "cloth" || tool == "sponge";
    if (_last_dir && dir.dot(*_last_dir) < TURN_BACK && _swish_cd <= 0 && _speed > SWISH_MIN_SPEED && wiping) {
      sfx().play("swish", 20 * std::log10(std::clamp(_speed / SWISH_SPEED_FULL, 0.2, 0.8)));
      _swish_cd = SWISH_CD_SEC;
    }
    _last_dir = dir;
  }
  if (tool == "hand" || tool == "spray") {
    last_world = world_pt;
    return;
  }
  _stroke_to(world_pt);
}

void LevelScreen::_on_release(Vec2 /*world_pt*/, Vec2 screen_pt) {
  pressing = false;
  cursor->visible = false;
  if (_vac_on) {
    _vac_on = false;
    sfx().play("vacuum_stop", -4);
  }
  if (drag_item) _end_drag(screen_pt);
}

// ---- Stamps ----

float LevelScreen::_tool_radius(const std::string& t) const {
  const ToolInfo* info = tool_info(t);
  return info ? info->radius * static_cast<float>(game_state().tool_mult(t)) : 0.0f;
}

const std::vector<DirtLayer*>& LevelScreen::_zone_layers() {
  auto it = _zone_layer_lists.find(cur_zone);
  if (it != _zone_layer_lists.end()) return it->second;
  std::vector<DirtLayer*>& list = _zone_layer_lists[cur_zone];
  for (auto& [id, l] : layers)
    if (l->zone == cur_zone) list.push_back(l);
  return list;
}

std::vector<Vec2> LevelScreen::_stamp_points(Vec2 from, Vec2 to, float step) {
  if (!(step > 0)) return {};
  int n = std::min(static_cast<int>(std::floor(from.distance_to(to) / step)), MAX_STAMPS);
  std::vector<Vec2> out;
  for (int i = 1; i <= n; ++i) out.push_back(i == n ? to : lerp(from, to, float(i) / float(n)));
  return out;
}

void LevelScreen::_stroke_to(Vec2 world_pt) {
  // Short motions add up: last_world stays until the finger has gone a whole step.
  for (Vec2 p : _stamp_points(last_world, world_pt, STAMP_STEP * _tool_radius(tool))) {
    if (mode != "focus") break;  // the zone came clean under the finger
    _stamp(p);
  }
}

void LevelScreen::_stamp(Vec2 p) {
  last_world = p;
  const ToolInfo* info = tool_info(tool);
  std::optional<Tool> stamping = parse_tool(tool);
  if (!info || !stamping) return;
  double mult = game_state().tool_mult(tool);
  float r = info->radius * static_cast<float>(mult);
  const auto& zone_layers = _zone_layers();

  if (tool == "uv") {
    int seen = 0;
    for (DirtLayer* l : zone_layers) seen += l->reveal(p, r);
    if (seen > 0 && fx_cd <= 0) {
      fx_cd = GERM_CD_SEC;
      _maybe_hint("germs", GERM_HINT);
    }
    return;
  }
  if (std::find(WIPERS.begin(), WIPERS.end(), tool) != WIPERS.end()) _wipe_wet(p, r);

  // A layer that nearly refused (too dry, germs unseen) may still give a trace of dirt; only
  // what the other layers gave keeps the hints quiet, or the spray's hint could never show.
  double removed = 0, accepted = 0;
  std::array<DirtLayer*, REFUSAL_HINTS.size()> refused{};
  for (DirtLayer* l : zone_layers) {
    StampResult res = l->apply_tool(*stamping, p, r, info->strength * mult);
    double rm = res.removed;
    removed += rm;
    if (res.blocked == Refusal::none) accepted += rm;
    if (auto note = layer_notes.find(l->id); rm > 0 && note != layer_notes.end()) {
      const std::string& tex = note->second.tex;
      Dirt kind = is_crumbs(tex) ? Dirt::crumbs : tex == "dirt_foam" ? Dirt::foam : Dirt::any;
      for (const DirtSound& s : DIRT_SOUNDS) {
        if (s.tool != tool || (s.dirt != Dirt::any && s.dirt != kind)) continue;
        (s.grit ? _grit : _bubbles) += rm * s.per_unit;
        break;
      }
    }
    if (res.blocked != Refusal::none) refused[hint_index(res.blocked)] = l;
  }
  _on_dirt = removed > 0;
  if (_on_dirt) {
    _stroke_cleaned = true;
    if (fx_cd <= 0) {
      fx_cd = FX_CD_SEC;
      if (const ToolFx* fx = find_tool(TOOL_FX, tool)) _burst(p, fx->look);
    }
    _progress_dirty = true;
  }
  if (accepted > 0) return;

  auto first = std::find_if(refused.begin(), refused.end(), [](DirtLayer* l) { return l != nullptr; });
  if (first == refused.end()) return;
  auto why = static_cast<Refusal>(first - refused.begin() + 1);
  const RefusalHint& hint = REFUSAL_HINTS[hint_index(why)];
  DirtLayer& layer = **first;
  GameState& gs = game_state();
  std::string text = gs.T(hint.text);
  if (why == Refusal::under) {
    text = fill_text(text, {layer.blocker ? layer.blocker->label : std::string()});
  } else if (why == Refusal::wrong_tool) {
    std::string captions;
    for (Tool t : layer.tools) {
      const ToolInfo* ti = tool_info(tool_id(t));
      captions += (captions.empty() ? "" : " / ") + gs.T(ti ? ti->name : tool_id(t));
    }
    text = fill_text(text, {upper_first(layer.label), captions});
  }
  _maybe_hint(std::string(hint.key), text);
  if (why != Refusal::wrong_tool) return;
  // Counted once per layer and tool, and only while the stroke has not yet cleaned anything.
  std::string mistake = layer.id + ":" + tool;
  if (!_stroke_cleaned && _mistakes.insert(mistake).second) ++wrong_hits;
  if (!layer.tools.empty()) _pulse_tool(std::string(tool_id(layer.tools.front())));
}

void LevelScreen::_spray_pulse(Vec2 p) {
  float r = _tool_radius("spray");
  const ToolInfo* info = tool_info("spray");
  for (DirtLayer* l : _zone_layers()) l->spray(p, r, info->strength);  // the amount is never upgraded
  sfx().play("spray", -2);
  sfx().buzz(10);
  _wet_stamp(p, r);
  BurstLook mist = SPRAY_MIST;
  mist.spread *= static_cast<float>(game_state().tool_mult("spray"));
  _burst(p - Vec2{0, SPRAY_MIST_RISE}, mist);
}

void LevelScreen::_pulse_tool(const std::string& t) {
  auto it = tool_buttons.find(t);
  if (it != tool_buttons.end()) it->second->pulse(t == tool);
}

// ---- Looks ----

void LevelScreen::_burst(Vec2 world_pt, const BurstLook& look) { burst(*_fx_root, world_pt, look); }

void LevelScreen::_wet_stamp(Vec2 world_pt, float radius) { wet_fx->stamp(world_pt, radius, _rng); }

void LevelScreen::_wipe_wet(Vec2 world_pt, float radius) { wet_fx->wipe(world_pt, radius); }

// ---- Every frame ----

void LevelScreen::process(double dt_sec) {
  if (!cam) return;  // not built (a level without description leaves at once)
  _tick_progress(dt_sec);
  fx_cd = std::max(0.0, fx_cd - dt_sec);
  _swish_cd = std::max(0.0, _swish_cd - dt_sec);
  _speed = approach(_speed, _frame_dist / std::max(dt_sec, 0.001), SPEED_RATE * dt_sec);
  _frame_dist = 0;
  if (mode != "focus") return;

  _drive_audio();
  bool stroking = pressing && !drag_item;
  if (stroking && tool == "vacuum" && cursor->visible) {
    auto ms = static_cast<float>(tree()->now_sec() * 1000);
    cursor->rotation = HUM_TILT * std::sin(HUM_RATE * ms);
    cursor->position = _finger_screen + Vec2{static_cast<float>(_rng.range(-HUM_NUDGE_PX, HUM_NUDGE_PX)),
                             static_cast<float>(_rng.range(-HUM_NUDGE_PX, HUM_NUDGE_PX))};
  }
  uv_light->position = last_world;
  float k = _tool_radius("uv") * UV_GLOW_SPAN / UV_GLOW_PICTURE;
  uv_light->scale = {k, k};
  float glow = stroking && tool == "uv" ? UV_GLOW_ALPHA : 0.0f;
  uv_light->modulate.a += (glow - uv_light->modulate.a) * UV_GLOW_RATE;

  if (stroking && tool == "hose") {
    _stamp(last_world);
    if (fx_cd <= 0 && mode == "focus") {
      fx_cd = HOSE_FX_CD_SEC;
      _burst(last_world - Vec2{0, HOSE_MIST_RISE}, HOSE_MIST);
    }
  }
  if (stroking && tool == "spray") {
    _spray_t += dt_sec;
    if (_spray_t >= SPRAY_PERIOD) {
      _spray_t -= SPRAY_PERIOD;
      _spray_pulse(last_world);
    }
  }
}

std::string LevelScreen::_surface_here() {
  for (DirtLayer* l : _zone_layers())
    if (!l->source && l->contains(last_world)) return l->material_kind;
  return _surface;
}

void LevelScreen::_drive_audio() {
  if (!pressing || drag_item) return;
  Sfx& s = sfx();
  if (tool != "hand") s.duck(true);
  double g = std::pow(std::clamp(_speed / SPEED_FULL, 0.0, 1.0), 0.6);
  if (tool == "cloth") {
    s.drive("cloth_" + _surface_here() + "_loop", 0.9 * g, 0.96 + 0.08 * g, 0.3 + 0.7 * g);
  } else if (tool == "sponge") {
    double pitch = 0.95 + 0.1 * g + (_surface == "glass" ? 0.08 : 0.0);
    s.drive("sponge_loop", _on_dirt ? g : 0.7 * g, pitch, 0.35 + 0.6 * g);
  } else if (tool == "squeegee") {
    s.drive("squeegee_loop", g, 0.82 + 0.4 * g, 0.75);
  } else if (tool == "uv") {
    s.drive("uv_loop", 0.55, 1.0, 0.9);
  } else if (tool == "hose") {
    s.drive("hose_loop", 0.85, 0.96 + 0.08 * g, 0.6 + 0.4 * g);
  } else if (tool == "vacuum") {
    bool fabric = _surface_here() == "fabric";
    s.drive("vacuum_loop", 0.8, fabric ? 0.97 : 1.0, fabric ? 0.42 : 0.75);
  }
  for (int n = 0; _grit >= 1 && n < MAX_CRUMBS; ++n) {
    _grit -= 1;
    s.play("crumb", -8 + _rng.range(0, 4));
    s.buzz(6, 0.05);
  }
  for (int n = 0; _bubbles >= 1 && n < MAX_BUBBLES; ++n) {
    _bubbles -= 1;
    s.play("bubble", -12 + _rng.range(0, 5));
  }
  _grit = std::min(_grit, MAX_DUE);
  _bubbles = std::min(_bubbles, MAX_DUE);
}

void LevelScreen::_stop_tool_audio() {
  sfx().release_all();
  if (_vac_on) {
    _vac_on = false;
    sfx().play("vacuum_stop", -4);
  }
  // A stroke cut short by the room view or a finished zone leaves no cursor or glow behind,
  // and an item held at that moment goes home.
  if (cursor) cursor->visible = false;
  if (uv_light) uv_light->modulate.a = 0;
  if (drag_item) _end_drag({-1e6f, -1e6f});
}

}  // namespace mopli
