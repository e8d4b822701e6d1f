// What a player sees and hears of the run's events: the tool cursor and its hum, the swish
// of a turning wipe, tool loops, crumbs and bubbles, particles, wet marks, the UV glow, items
// lifted, carried, flying into their target or springing home, finds and their card.
#include <algorithm>
#include <array>
#include <cmath>

#include "audio/sfx.h"
#include "dirt/dirt_layer.h"
#include "level/found_card.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "platform/content.h"
#include "state/game_state.h"
#include "ui/coin_pill.h"
#include "ui/top_bar.h"

namespace mopli {

namespace {

constexpr float TURN_MIN_PX = 2;          // world pixels a motion must span to have a direction
constexpr float TURN_BACK = -0.3f;        // dot product of a turn back
constexpr double SWISH_MIN_SPEED = 300, SWISH_SPEED_FULL = 1600, SWISH_CD_SEC = 0.12;
constexpr double SPEED_FULL = 1100;       // finger speed of full tool sound
constexpr double SPEED_RATE = 18;         // smoothing rate of the finger speed, per second
constexpr double FX_CD_SEC = 0.06, HOSE_FX_CD_SEC = 0.05;
constexpr float CURSOR_TILT = 0.12f, CURSOR_TILT_RATE = 0.02f;  // radians; per millisecond
constexpr float HUM_TILT = 0.025f, HUM_RATE = 0.09f, HUM_NUDGE_PX = 1.2f;
constexpr float UV_GLOW_SPAN = 2.2f;      // glow width in lamp radii
constexpr float UV_GLOW_PICTURE = 64;     // width of "fx_soft"
constexpr float UV_GLOW_ALPHA = 0.55f, UV_GLOW_RATE = 0.3f;
constexpr float SPRAY_MIST_RISE = 14, HOSE_MIST_RISE = 20;
constexpr int MAX_CRUMBS = 3, MAX_BUBBLES = 2;  // sounds a frame
constexpr double MAX_DUE = 4;             // crumb and bubble sounds carried over at most
constexpr float TARGET_REACH = 30;        // screen pixels around a target's box that take a drop
constexpr float TARGET_HOVER = 1.2f, TARGET_HOVER_RATE = 0.3f;
constexpr float FLY_SCALE = 0.3f;
constexpr float FIND_RISE = 80, FIND_GROW = 1.8f;
constexpr double PULSE_SEC = 0.5;         // a tool button's two swells

// Crumb and bubble sounds earned per unit of dirt taken; the first row that fits counts.
enum class Dirt { crumbs, foam, any };
struct DirtSound {
  Tool tool;
  Dirt dirt;
  bool grit;  // a crumb sound, else a bubble
  double per_unit;
};
constexpr std::array DIRT_SOUNDS = {
    DirtSound{Tool::vacuum, Dirt::crumbs, true, 2.2}, DirtSound{Tool::vacuum, Dirt::any, true, 0.6},
    DirtSound{Tool::cloth, Dirt::crumbs, true, 1.2},  DirtSound{Tool::sponge, Dirt::any, false, 1.8},
    DirtSound{Tool::cloth, Dirt::foam, false, 1.2},
};

// What a tool sets off where it takes dirt.
struct ToolFx {
  Tool tool;
  BurstLook look;
};
constexpr std::array TOOL_FX = {
    ToolFx{Tool::cloth, {"fx_sparkle", {1, 1, 1, 0.9f}, 2, 30, 0.5f, {0, 0}, 0.45f}},
    ToolFx{Tool::sponge, {"fx_bubble", {1, 1, 1, 0.9f}, 4, 30, 0.9f, {0, -20}, 0.35f}},
    ToolFx{Tool::squeegee, {"fx_soft", {0.75f, 0.88f, 1, 0.6f}, 4, 24, 0.6f, {0, 120}, 0.3f}},
    ToolFx{Tool::vacuum, {"fx_soft", {0.85f, 0.8f, 0.72f, 0.5f}, 4, 30, 0.35f, {0, 0}, 0.35f, true}},
    ToolFx{Tool::hose, {"fx_soft", {0.78f, 0.9f, 1, 0.7f}, 8, 40, 0.6f, {0, 260}, 0.45f}},
};
constexpr BurstLook SPRAY_MIST{"fx_soft", {0.82f, 0.93f, 1, 0.6f}, 22, 46, 0.75f, {0, 40}, 0.55f};
constexpr BurstLook HOSE_MIST{"fx_soft", {0.8f, 0.92f, 1, 0.65f}, 6, 30, 0.5f, {0, 300}, 0.4f};
constexpr BurstLook UNLOCK_SPARKLE{"fx_sparkle", {1, 0.95f, 0.7f}, 10, 40, 0.8f, {0, 0}, 0.6f};
constexpr BurstLook SEEN_SPARKLE{"fx_sparkle", {1, 0.95f, 0.6f}, 12, 30, 0.9f, {0, 0}, 0.7f};
constexpr BurstLook PICKUP_SPARKLE{"fx_sparkle", {1, 0.95f, 0.65f}, 16, 30, 1.0f, {0, 0}, 0.8f};
constexpr BurstLook LAYER_SPARKLE{"fx_sparkle", {1, 1, 0.92f}, 5, 30, 0.9f, {0, 0}, 0.7f};
// A soft glint over a cell still dirty when the last specks of a zone are hard to find.
constexpr BurstLook SPECK_GLINT{"fx_sparkle", {1, 0.98f, 0.86f, 0.8f}, 1, 3, 0.9f, {0, 0}, 0.55f};
constexpr double SPECK_PERIOD_SEC = 1.1;
constexpr int SPECKS_PER_LAYER = 4;
constexpr BurstLook ZONE_SPARKLE{"fx_sparkle", {1, 0.97f, 0.8f}, 6, 50, 1.1f, {0, 0}, 0.9f};

// The tools that wipe wet marks away as they pass.
constexpr std::array WIPERS = {Tool::cloth, Tool::sponge, Tool::squeegee};

template <class Table>
auto find_tool(const Table& table, Tool tool) -> decltype(&table[0]) {
  for (const auto& row : table)
    if (row.tool == tool) return &row;
  return nullptr;
}

bool is_crumbs(std::string_view tex) {
  return std::find(LevelTables::CRUMB_TEX.begin(), LevelTables::CRUMB_TEX.end(), tex) != LevelTables::CRUMB_TEX.end();
}

double approach(double v, double target, double k) { return v + (target - v) * std::clamp(k, 0.0, 1.0); }

// A drop target's box on the screen, at its unscaled size.
Rect2 screen_box(const DropTarget& t) {
  const Node* p = t.parent();
  Vec2 at = p ? p->to_global(t.position) : t.position;
  return {at, t.size};
}

bool sound_exists(const std::string& name) {
  return content::exists("assets/sfx/" + name + ".wav") || content::exists("assets/sfx/" + name + "_0.wav");
}

}  // namespace

// ---- The run's events ----
void LevelScreen::_connect_run() {
  LevelRun& run = *run_;
  run.target_at = [this](Vec2 w) { return _target_at(w); };
  run.zone_chosen.connect([this](const std::string&) { sv_.sfx.play("tap"); }, this);
  run.framing_changed.connect([this](bool jump) { _frame(jump); }, this);
  run.tool_selected.connect([this](Tool t) { _show_tool(t); }, this);
  run.hint.connect([this](const std::string& text, double sec) { _show_hint(text, sec); }, this);
  run.stroke_started.connect([this](Vec2 w) { _on_stroke_start(w); }, this);
  run.stroke_ended.connect([this] { _on_stroke_end(); }, this);
  run.moved.connect([this](Vec2 from, Vec2 to) { _on_moved(from, to); }, this);
  run.stamped.connect([this](const StampReport& s) { _on_stamped(s); }, this);
  run.sprayed.connect([this](Vec2 p, float r) { _on_sprayed(p, r); }, this);
  run.wrong_tool.connect([this](Tool t) { _point_at_tool(t); }, this);
  run.item_lifted.connect([this](RunItem& it) { _on_item_lifted(it); }, this);
  run.item_returned.connect([this](RunItem& it) { _on_item_returned(it); }, this);
  run.item_placed.connect([this](RunItem& it, const std::string& t) { _on_item_placed(it, t); }, this);
  run.layer_unlocked.connect([this](DirtLayer& l) { _burst(l.rect.center(), UNLOCK_SPARKLE); }, this);
  run.find_seen.connect([this](RunFind& f) { _burst(f.pos, SEEN_SPARKLE); }, this);
  run.find_taken.connect([this](RunFind& f) { _on_find_taken(f); }, this);
  run.layer_finished.connect([this](DirtLayer& l) { _on_layer_finished(l); }, this);
  run.layer_reopened.connect(
      [this](DirtLayer&, bool zone_reopened) {
        if (zone_reopened) sv_.sfx.play("dust_fall");
      },
      this);
  run.zone_done.connect([this](const std::string& z) { _on_zone_done(z); }, this);
  run.coins_gained.connect([this](int64_t n) { parts_.top->coins->gain(n); }, this);
  run.progress_changed.connect([this] { _update_progress(); }, this);
  run.finishing.connect([this] { tree()->start(_finish_run(), this); }, this);
}

// ---- Strokes ----

void LevelScreen::_on_stroke_start(Vec2 world_pt) {
  Vec2 screen_pt = to_screen(world_pt);
  finger_screen_ = screen_pt;
  last_dir_.reset();
  CursorSprite& c = *parts_.cursor;
  c.position = screen_pt;
  c.rotation = 0;
  c.visible = true;
  if (run_->tool() == Tool::vacuum) {
    sounds_.vacuum_on = true;
    sv_.sfx.play("vacuum_start", -4);
  }
}

void LevelScreen::_on_stroke_end() {
  parts_.cursor->visible = false;
  if (sounds_.vacuum_on) {
    sounds_.vacuum_on = false;
    sv_.sfx.play("vacuum_stop", -4);
  }
}

void LevelScreen::_on_moved(Vec2 from, Vec2 to) {
  Vec2 screen_pt = to_screen(to);
  if (RunItem* held = run_->held()) {
    parts_.items.at(held->id())->position = held->pos;
    _hover_targets(screen_pt);
    return;
  }
  frame_dist_ += screen_pt.distance_to(to_screen(from));
  finger_screen_ = screen_pt;
  CursorSprite& c = *parts_.cursor;
  c.position = screen_pt;
  c.rotation = CURSOR_TILT * std::sin(CURSOR_TILT_RATE * static_cast<float>(tree()->now_sec() * 1000));
  // A turn is measured from the stroke's last stamp, which the run has not moved yet.
  Vec2 motion = to - run_->last_world();
  float len = motion.length();
  if (len <= TURN_MIN_PX) return;
  Vec2 dir = motion / len;
  bool wiping = run_->tool() == Tool::cloth || run_->tool() == Tool::sponge;
  if (last_dir_ && dir.dot(*last_dir_) < TURN_BACK && swish_cd_ <= 0 && speed_ > SWISH_MIN_SPEED && wiping) {
    sv_.sfx.play("swish", 20 * std::log10(std::clamp(speed_ / SWISH_SPEED_FULL, 0.2, 0.8)));
    swish_cd_ = SWISH_CD_SEC;
  }
  last_dir_ = dir;
}

void LevelScreen::_on_stamped(const StampReport& s) {
  if (std::find(WIPERS.begin(), WIPERS.end(), s.tool) != WIPERS.end()) parts_.wet_fx->wipe(s.at, s.radius);
  for (const LayerTake& t : s.takes) {
    const LevelLayer* cfg = run_->desc().layer(t.layer->id);
    std::string_view tex = cfg ? std::string_view(cfg->tex) : std::string_view();
    Dirt kind = is_crumbs(tex) ? Dirt::crumbs : tex == "dirt_foam" ? Dirt::foam : Dirt::any;
    for (const DirtSound& d : DIRT_SOUNDS) {
      if (d.tool != s.tool || (d.dirt != Dirt::any && d.dirt != kind)) continue;
      (d.grit ? sounds_.crumbs_due : sounds_.bubbles_due) += t.removed * d.per_unit;
      break;
    }
  }
  on_dirt_ = s.removed > 0;
  if (on_dirt_ && fx_cd_ <= 0) {
    fx_cd_ = FX_CD_SEC;
    if (const ToolFx* fx = find_tool(TOOL_FX, s.tool)) _burst(s.at, fx->look);
  }
  if (on_dirt_) progress_dirty_ = true;
}

void LevelScreen::_on_sprayed(Vec2 p, float radius) {
  sv_.sfx.play("spray", -2);
  sv_.sfx.buzz(10);
  // The water stays on the surfaces the spray reached; over none of them it leaves no mark.
  std::vector<Rect2> surface;
  for (const DirtLayer* l : run_->zone_layers(run_->cur_zone()))
    if (l->contains(p, radius) && std::find(surface.begin(), surface.end(), l->rect) == surface.end())
      surface.push_back(l->rect);
  if (!surface.empty()) parts_.wet_fx->stamp(p, radius, rng_, surface);
  BurstLook mist = SPRAY_MIST;
  mist.spread *= static_cast<float>(sv_.state.tool_mult(tool_id(Tool::spray)));
  _burst(p - Vec2{0, SPRAY_MIST_RISE}, mist);
}

// The button of the tool a refused layer wants swells; a swell runs to its end before the
// next one, however many stamps are refused meanwhile.
void LevelScreen::_point_at_tool(Tool t) {
  if (pulse_cd_ > 0) return;
  auto it = parts_.tool_buttons.find(tool_id(t));
  if (it == parts_.tool_buttons.end()) return;
  pulse_cd_ = PULSE_SEC;
  it->second->pulse(t == run_->tool());
}

// ---- Items and finds ----

void LevelScreen::_on_item_lifted(RunItem& it) {
  Sprite& s = *parts_.items.at(it.id());
  s.draw_above = 1;  // over the other items and the markers
  SceneTree::AnimId& anim = item_anims_[it.id()];
  if (anim) tree()->stop_anim(anim);
  anim = tree()->animate(s, to(&s.scale, item_scale_.at(it.id()) * it.scale, 0.1));
  sv_.sfx.play("pick_" + it.desc->material);
  sv_.sfx.buzz(15);
  _show_targets();
}

void LevelScreen::_on_item_returned(RunItem& it) {
  for (auto& [id, t] : parts_.targets) t->scale = {1, 1};
  Sprite* s = parts_.items.at(it.id());
  SceneTree::AnimId& anim = item_anims_[it.id()];
  if (anim) tree()->stop_anim(anim);
  anim = tree()->animate(*s, seq({par({to(&s->position, it.home, 0.35, ease_back_out),
                                        to(&s->scale, item_scale_.at(it.id()), 0.35, ease_back_out)}),
                                  call([s] { s->draw_above = 0; })}));
}

void LevelScreen::_on_item_placed(RunItem& it, const std::string& target_id) {
  for (auto& [id, t] : parts_.targets) t->scale = {1, 1};
  Sprite& s = *parts_.items.at(it.id());
  auto found = parts_.targets.find(target_id);
  if (found == parts_.targets.end()) {  // put away into a target the level lacks
    s.visible = false;
    _show_targets();
    return;
  }
  DropTarget& target = *found->second;
  Vec2 centre = to_world(screen_box(target).center());
  Color& m = s.modulate;
  SceneTree::AnimId& anim = item_anims_[it.id()];
  if (anim) tree()->stop_anim(anim);
  anim = tree()->animate(s, seq({par({to(&s.position, centre, 0.25, ease_quad_in), to(&s.scale, s.scale * FLY_SCALE, 0.25, ease_quad_in),
                                      to(&m, m.with_alpha(0), 0.25, ease_quad_in)}),
                                 call([&s] { s.visible = false; })}));
  std::string sound = landing_sound(run_->desc(), target_id, it.desc->material);
  DropTarget* t = &target;
  Sfx* sfx = &sv_.sfx;
  // The target stays until the landing has played, even when this was its last item.
  landing_.insert(target_id);
  tree()->animate(target, seq({wait(0.22), call([sfx, sound] {
                                 sfx->play(sound);
                                 sfx->buzz(25);
                               }),
                               to(&t->scale, Vec2{1.25f, 0.85f}, 0.08), to(&t->scale, Vec2{1, 1}, 0.25, ease_elastic_out),
                               call([this, target_id] {
                                 landing_.erase(target_id);
                                 _show_targets();
                               })}));
  _show_targets();
}

void LevelScreen::_hover_targets(Vec2 screen_pt) {
  for (auto& [id, t] : parts_.targets) {
    bool over = t->visible && screen_box(*t).grow(TARGET_REACH).has_point(screen_pt);
    float goal = over ? TARGET_HOVER : 1.0f;
    float k = t->scale.x + (goal - t->scale.x) * TARGET_HOVER_RATE;
    t->scale = {k, k};
  }
}

std::string LevelScreen::_target_at(Vec2 world_pt) const {
  Vec2 p = to_screen(world_pt);
  for (const auto& [id, t] : parts_.targets)
    if (t->visible && screen_box(*t).grow(TARGET_REACH).has_point(p)) return id;
  return "";
}

std::string LevelScreen::landing_sound(const LevelDesc& desc, const std::string& target_id, const std::string& material) {
  std::string kind = target_id;
  if (const LevelDrop* d = desc.drop(target_id); d && !d->sound.empty()) kind = d->sound;
  for (const std::string& name : {"drop_" + kind + "_" + material, "drop_" + kind})
    if (sound_exists(name)) return name;
  return "pick_" + material;
}

void LevelScreen::_on_find_taken(RunFind& f) {
  sv_.sfx.play("pick_hard", -2);
  sv_.sfx.buzz(40);
  _burst(f.pos, PICKUP_SPARKLE);
  Sprite& s = *parts_.finds.at(f.id);
  Color& m = s.modulate;
  tree()->animate(s, seq({par({to(&s.position, s.position - Vec2{0, FIND_RISE}, 0.5, ease_back_out),
                               to(&s.scale, s.scale * FIND_GROW, 0.5, ease_back_out)}),
                          to(&m, m.with_alpha(0), 0.3)}));
  _show_found_card(f.id);
}

void LevelScreen::_show_found_card(const std::string& col_id) {
  const CollectibleEntry* c = find_entry(GameState::COLLECTIBLES, col_id);
  auto& card = parts_.root_ui->add<FoundCard>(picture_texture(col_id), c ? std::string(c->name) : col_id,
                                              c ? std::string(c->story) : std::string());
  card.show();
}

// ---- Layers and zones ----

void LevelScreen::_on_layer_finished(DirtLayer& l) {
  sv_.sfx.buzz(30);
  sv_.sfx.play(l.material_kind == "glass" ? "sparkle_glass" : "sparkle", -6);
  _sparkles(l.rect, 3, LAYER_SPARKLE);
}

void LevelScreen::_on_zone_done(const std::string& zone_id) {
  sv_.sfx.buzz(60);
  sv_.sfx.play("zone_done", -4);
  if (const LevelZone* z = run_->desc().zone(zone_id)) _sparkles(z->view, 6, ZONE_SPARKLE);
}

// ---- Every frame ----

// While the run says the last specks are due, a glint goes off over a few of the cells each
// layer of the zone still has, every SPECK_PERIOD_SEC; none with reduced motion.
void LevelScreen::_point_at_specks(double dt_sec) {
  if (!run_->specks_due() || sv_.state.reduced_motion) {
    specks_t_ = SPECK_PERIOD_SEC;  // the first glint comes as soon as they are due
    return;
  }
  specks_t_ += dt_sec;
  if (specks_t_ < SPECK_PERIOD_SEC) return;
  specks_t_ = 0;
  for (DirtLayer* l : run_->zone_layers(run_->cur_zone()))
    if (!l->done)
      for (Vec2 p : l->dirty_spots(SPECKS_PER_LAYER)) _burst(p, SPECK_GLINT);
}

void LevelScreen::_tool_looks(double dt_sec) {
  fx_cd_ = std::max(0.0, fx_cd_ - dt_sec);
  pulse_cd_ = std::max(0.0, pulse_cd_ - dt_sec);
  swish_cd_ = std::max(0.0, swish_cd_ - dt_sec);
  speed_ = approach(speed_, frame_dist_ / std::max(dt_sec, 0.001), SPEED_RATE * dt_sec);
  frame_dist_ = 0;
  if (run_->mode() != ScreenMode::focus) return;
  _point_at_specks(dt_sec);
  _drive_audio(dt_sec);
  Tool tool = run_->tool();
  bool stroking = run_->pressing() && !run_->held();
  CursorSprite& c = *parts_.cursor;
  if (stroking && tool == Tool::vacuum && c.visible) {
    auto ms = static_cast<float>(tree()->now_sec() * 1000);
    c.rotation = HUM_TILT * std::sin(HUM_RATE * ms);
    c.position = finger_screen_ + Vec2{static_cast<float>(rng_.range(-HUM_NUDGE_PX, HUM_NUDGE_PX)),
                                       static_cast<float>(rng_.range(-HUM_NUDGE_PX, HUM_NUDGE_PX))};
  }
  Sprite& uv = *parts_.uv_light;
  uv.position = run_->last_world();
  float k = run_->tool_radius(Tool::uv) * UV_GLOW_SPAN / UV_GLOW_PICTURE;
  uv.scale = {k, k};
  float glow = stroking && tool == Tool::uv ? UV_GLOW_ALPHA : 0.0f;
  uv.modulate.a += (glow - uv.modulate.a) * UV_GLOW_RATE;
  if (stroking && tool == Tool::hose && fx_cd_ <= 0) {
    fx_cd_ = HOSE_FX_CD_SEC;
    _burst(run_->last_world() - Vec2{0, HOSE_MIST_RISE}, HOSE_MIST);
  }
}

std::string LevelScreen::_surface_here() {
  for (DirtLayer* l : run_->zone_layers(run_->cur_zone()))
    if (!l->source && l->contains(run_->last_world())) return l->material_kind;
  return surface_;
}

void LevelScreen::_drive_audio(double) {
  if (!run_->pressing() || run_->held()) return;
  Sfx& s = sv_.sfx;
  Tool tool = run_->tool();
  if (tool != Tool::hand) s.duck(true);
  double g = std::pow(std::clamp(speed_ / SPEED_FULL, 0.0, 1.0), 0.6);
  switch (tool) {
    case Tool::cloth: s.drive("cloth_" + _surface_here() + "_loop", 0.9 * g, 0.96 + 0.08 * g, 0.3 + 0.7 * g); break;
    case Tool::sponge: {
      double pitch = 0.95 + 0.1 * g + (surface_ == "glass" ? 0.08 : 0.0);
      s.drive("sponge_loop", on_dirt_ ? g : 0.7 * g, pitch, 0.35 + 0.6 * g);
      break;
    }
    case Tool::squeegee: s.drive("squeegee_loop", g, 0.82 + 0.4 * g, 0.75); break;
    case Tool::uv: s.drive("uv_loop", 0.55, 1.0, 0.9); break;
    case Tool::hose: s.drive("hose_loop", 0.85, 0.96 + 0.08 * g, 0.6 + 0.4 * g); break;
    case Tool::vacuum: {
      bool fabric = _surface_here() == "fabric";
      s.drive("vacuum_loop", 0.8, fabric ? 0.97 : 1.0, fabric ? 0.42 : 0.75);
      break;
    }
    case Tool::hand:
    case Tool::spray: break;
  }
  for (int n = 0; sounds_.crumbs_due >= 1 && n < MAX_CRUMBS; ++n) {
    sounds_.crumbs_due -= 1;
    s.play("crumb", -8 + rng_.range(0, 4));
    s.buzz(6, 0.05);
  }
  for (int n = 0; sounds_.bubbles_due >= 1 && n < MAX_BUBBLES; ++n) {
    sounds_.bubbles_due -= 1;
    s.play("bubble", -12 + rng_.range(0, 5));
  }
  sounds_.crumbs_due = std::min(sounds_.crumbs_due, MAX_DUE);
  sounds_.bubbles_due = std::min(sounds_.bubbles_due, MAX_DUE);
}

void LevelScreen::_stop_tool_audio() {
  sv_.sfx.release_all();
  if (sounds_.vacuum_on) {
    sounds_.vacuum_on = false;
    sv_.sfx.play("vacuum_stop", -4);
  }
  // A stroke cut short by the room view or a finished zone leaves no cursor or glow behind.
  if (parts_.cursor) parts_.cursor->visible = false;
  if (parts_.uv_light) parts_.uv_light->modulate.a = 0;
}

// ---- Looks ----

void LevelScreen::_burst(Vec2 world_pt, const BurstLook& look) { burst(*fx_root_, world_pt, look); }

void LevelScreen::_sparkles(Rect2 area, int bursts, const BurstLook& look) {
  for (int i = 0; i < bursts; ++i) {
    Vec2 at = area.pos + Vec2{float(rng_.next_unit()) * area.size.x, float(rng_.next_unit()) * area.size.y};
    _burst(at, look);
  }
}

}  // namespace mopli
