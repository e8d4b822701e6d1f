// The play interface of the level screen: the top bar, the hint panel, the room banner, the
// toolbar, the drop targets, the UV light and the cursor; tool selection; the back button.
#include <algorithm>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "platform/particles.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "state/game_state.h"
#include "startup/services.h"
#include "ui/top_bar.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float TOP_GAP = 16;        // the top bar's top edge below the top inset
constexpr float SIDE_GAP = 14;       // the top bar's sides
constexpr float HINT_HALF_W = 315;   // the hint panel, either side of the centre
constexpr float HINT_GAP = 10;       // under the band of the top bar
constexpr float BANNER_HALF_W = 300;
constexpr float BANNER_TOP = 108, BANNER_BOTTOM = 30;  // above the bottom inset
constexpr float TOOLBAR_SIDE = 10, TOOLBAR_RISE = 66, TOOLBAR_BOTTOM = 14;
constexpr Color HINT_FILL{0.29f, 0.38f, 0.37f, 0.93f};
constexpr Color UV_TINT{0.62f, 0.35f, 1.0f, 0};
constexpr Vec2 CURSOR_OFFSET{-10, -70};

std::string texture_name_or(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

}  // namespace

std::vector<LevelDrop> LevelScreen::_drop_defs() const { return _desc.drops; }

void LevelScreen::_build_ui() {
  GameState& gs = game_state();
  ui = &add<Node>();
  ui->name = "ui";
  ui->draw_above = 10;
  root_ui = &ui->add<Layer>();
  root_ui->name = "root_ui";

  top = &root_ui->add<TopBar>();
  top->name = "top";
  top->back_pressed.connect([this] { _on_back(); }, this);
  top->coins->set_value(gs.coins);
  for (const LevelZone& z : _desc.zones) {
    if (_is_job() && !_is_task_zone(z.id)) continue;
    top->add_pip(z.id, picture_texture(texture_name_or(z.icon, "ui_ring")), z.name);
  }

  hint_panel = &root_ui->add<Panel>(UIKit::box(HINT_FILL, 26, Color{1, 1, 1, 0.35f}, 2, false, {24, 14, 24, 16}));
  hint_panel->name = "hint_panel";
  hint_panel->filter = Filter::Ignore;
  hint_panel->modulate.a = 0;
  hint_label = &hint_panel->add(UIKit::label("", 25, Color{1, 1, 1}, 2));
  hint_label->set_wrap(true);
  hint_label->set_text_align(Align::Center);

  room_banner = &root_ui->add<Panel>(UIKit::box(UIKit::CARD, 30, UIKit::BORDER, 3));
  room_banner->name = "room_banner";
  room_banner->filter = Filter::Ignore;
  auto& banner_text = room_banner->add(UIKit::label("Chạm vào một khu vực để bắt đầu dọn", 25, UIKit::INK, 2));
  banner_text.set_text_align(Align::Center);
  banner_text.set_wrap(true);

  toolbar = &root_ui->add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {12, 3, 12, 3}));
  toolbar->name = "toolbar";
  auto& row = toolbar->add<Row>(2);
  row.set_alignment(Align::Center);
  row.layout.v_align = Align::Center;
  for (Tool tool_kind : _desc.tools) {
    std::string t(tool_id(tool_kind));
    const ToolInfo* info = tool_info(t);
    auto& b = row.add<ToolButton>(t, std::string(info ? info->name : t), picture_texture(gs.tool_icon(t)),
                                  static_cast<int>(gs.tool_level(t)), gs.lang == "vi");
    b.pressed.connect(
        [this, t] {
          sfx().play(tool_pick(t), -4);
          _select_tool(t);
        },
        this);
    tool_buttons[t] = &b;
  }

  for (const LevelDrop& d : _drop_defs()) {
    auto& target = root_ui->add<DropTarget>(d.id, picture_texture(d.tex), d.name);
    targets[d.id] = &target;
  }

  uv_light = &world->add<Sprite>(picture_texture("fx_soft"));
  uv_light->name = "uv_light";
  uv_light->centered = true;
  uv_light->blend = Blend::Additive;
  uv_light->modulate = UV_TINT;

  cursor = &ui->add<CursorSprite>();
  cursor->name = "cursor";
  cursor->visible = false;
  cursor->offset = CURSOR_OFFSET;

  _place_ui();
  _select_tool("hand");
  _build_goal_chip();
}

void LevelScreen::_place_ui() {
  float in_top = safe.top, in_bottom = safe.bottom;
  float bar_top = TOP_GAP + in_top;
  top->anchor(Anchors::top_wide(), {SIDE_GAP, bar_top, -SIDE_GAP, bar_top});
  float hint_top = top_h + HINT_GAP + _chip_h();
  hint_panel->anchor(Anchors::top_center(), {-HINT_HALF_W, hint_top, HINT_HALF_W, hint_top});
  constexpr Anchors bottom_center{0.5f, 1, 0.5f, 1};
  room_banner->anchor(bottom_center, {-BANNER_HALF_W, -(BANNER_TOP + in_bottom), BANNER_HALF_W, -(BANNER_BOTTOM + in_bottom)});
  toolbar->anchor(Anchors::bottom_wide(),
                  {TOOLBAR_SIDE, -(bottom_h - TOOLBAR_RISE), -TOOLBAR_SIDE, -(TOOLBAR_BOTTOM + in_bottom)});
  _place_goal_chip();
  _layout_targets();
}

void LevelScreen::_select_tool(const std::string& t) {
  tool = t;
  for (auto& [id, b] : tool_buttons) {
    bool selected = id == t;
    b->show_selected(selected);
    if (selected && b->tree()) {
      Rect2 r = b->screen_rect();
      _burst_ui(r.center() - Vec2{0, 24});
    }
  }
  GameState& gs = game_state();
  std::string tip(tool_tip(t));
  bool seen = std::find(gs.tips_seen.begin(), gs.tips_seen.end(), t) != gs.tips_seen.end();
  if (mode == "focus" && !tutorial && !tip.empty() && !seen) {
    gs.tips_seen.push_back(t);
    gs.save();
    _show_hint(tip, 3.0);
  }
  CursorSprite* c = cursor;
  c->texture = picture_texture(gs.tool_icon(t));
  if (c->texture) {
    Vec2 px{float(c->texture->width()), float(c->texture->height())};
    float k = cursor_size(t) / std::max(px.x, px.y);
    c->size = px;
    c->scale = {k, k};
    c->offset = t == "vacuum" ? Vec2{0.46f * px.x, -0.42f * px.y - 30 / k} : CURSOR_OFFSET;
  }
  if (mode == "focus") _highlight_targets();
}

void LevelScreen::_burst_ui(Vec2 screen_pt) {
  if (mode != "focus") return;
  ParticleConfig c;
  c.amount = 8;
  c.explosiveness = 1;
  c.lifetime_sec = 0.6f;
  c.direction = {0, -1};
  c.spread_deg = 70;
  c.speed_min = 60;
  c.speed_max = 140;
  c.gravity = {0, 120};
  c.scale_min = 0.3f;
  c.scale_max = 0.6f;
  c.color = {1, 0.95f, 0.7f};
  c.texture = picture_texture("fx_sparkle");
  c.size = {64, 64};
  auto& burst = ui->add<ParticleEmitter>(c);
  burst.position = screen_pt;
  burst.emit();  // the emitter frees itself once its sparkles are gone
}

void LevelScreen::_layout_targets() {
  Vec2 vs = tree()->visible_size();
  size_t next = 0;
  for (auto& [id, t] : targets) t->position = framing::target_slot(vs, bottom_h, t->visible ? next++ : 0);
}

void LevelScreen::_highlight_targets() {
  std::vector<std::string> needed;
  if (mode == "focus") {
    for (auto& [id, it] : items)
      if (!it->removed && it->entry->zone == cur_zone) needed.push_back(it->entry->target);
  }
  for (auto& [id, t] : targets) t->visible = std::find(needed.begin(), needed.end(), id) != needed.end();
  _layout_targets();
}

float LevelScreen::_chip_h() const {
  bool bonus = task.contains("bonus") && task["bonus"].is_string() && !task["bonus"].get<std::string>().empty();
  return run_mode == "order" && bonus ? 50.0f : 0.0f;
}

void LevelScreen::_on_back() {
  if (_scoring) return;  // a finished run is scored and shown before anything leaves
  sfx().play("tap");
  if (mode == "focus" && !_single_zone_job()) {
    _go_room();
  } else if (mode != "busy") {
    _leave_to_town();
  }
}

void LevelScreen::_leave_to_town() {
  sfx().release_all();
  GameState& gs = game_state();
  if (coins_earned > 0) gs.save();  // the coins of play are the player's even when leaving early
  gs.pending = Dict::object();
  tree()->change_screen("scenes/hub");
}

}  // namespace mopli
