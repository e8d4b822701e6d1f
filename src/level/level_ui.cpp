// The play interface of the level screen: the top bar, the hint panel, the room banner, the
// toolbar, the drop targets, the UV light and the cursor; the tool shown as selected; the
// back button.
#include <algorithm>

#include "audio/sfx.h"
#include "level/level_framing.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "platform/app.h"
#include "platform/particles.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "state/game_state.h"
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
constexpr float CHIP_H = 50;         // the goal chip's band under the top bar

std::string texture_name_or(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

}  // namespace

void LevelScreen::_build_ui() {
  GameState& gs = sv_.state;
  parts_.ui = &add<Node>();
  parts_.ui->name = "ui";
  parts_.ui->draw_above = 10;
  parts_.root_ui = &parts_.ui->add<Layer>();
  parts_.root_ui->name = "root_ui";
  Widget& root = *parts_.root_ui;

  TopBar& top = root.add<TopBar>();
  parts_.top = &top;
  top.name = "top";
  top.back_pressed.connect([this] { _on_back(); }, this);
  top.coins->set_value(gs.coins);
  for (const LevelZone& z : run_->desc().zones)
    if (run_->in_play(z.id)) top.add_pip(z.id, picture_texture(texture_name_or(z.icon, "ui_ring")), z.name);

  auto& hint = root.add<Panel>(UIKit::box(HINT_FILL, 26, Color{1, 1, 1, 0.35f}, 2, false, {24, 14, 24, 16}));
  parts_.hint_panel = &hint;
  hint.name = "hint_panel";
  hint.filter = Filter::Ignore;
  hint.modulate.a = 0;
  parts_.hint_label = &hint.add(UIKit::label("", 25, Color{1, 1, 1}, 2));
  parts_.hint_label->set_wrap(true);
  parts_.hint_label->set_text_align(Align::Center);

  auto& banner = root.add<Panel>(UIKit::box(UIKit::CARD, 30, UIKit::BORDER, 3));
  parts_.room_banner = &banner;
  banner.name = "room_banner";
  banner.filter = Filter::Ignore;
  auto& banner_text = banner.add(UIKit::label("Chạm vào một khu vực để bắt đầu dọn", 25, UIKit::INK, 2));
  banner_text.set_text_align(Align::Center);
  banner_text.set_wrap(true);

  _build_toolbar();
  for (const LevelDrop& d : run_->desc().drops)
    parts_.targets[d.id] = &root.add<DropTarget>(d.id, picture_texture(d.tex), d.name);

  Sprite& uv = parts_.world->add<Sprite>(picture_texture("fx_soft"));
  parts_.uv_light = &uv;
  uv.name = "uv_light";
  uv.centered = true;
  uv.blend = Blend::Additive;
  uv.modulate = UV_TINT;

  parts_.cursor = &parts_.ui->add<CursorSprite>();
  parts_.cursor->name = "cursor";
  parts_.cursor->visible = false;
  parts_.cursor->offset = CURSOR_OFFSET;

  _place_ui();
  _show_tool(Tool::hand);
  _build_goal_chip();
}

void LevelScreen::_build_toolbar() {
  GameState& gs = sv_.state;
  auto& bar = parts_.root_ui->add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {12, 3, 12, 3}));
  parts_.toolbar = &bar;
  bar.name = "toolbar";
  auto& row = bar.add<Row>(2);
  row.set_alignment(Align::Center);
  row.layout.v_align = Align::Center;
  for (Tool t : run_->desc().tools) {
    std::string id(tool_id(t));
    auto& b = row.add<ToolButton>(t, std::string(LevelTables::tool_info(t).name), picture_texture(gs.tool_icon(id)),
                                  static_cast<int>(gs.tool_level(id)), gs.lang == "vi");
    b.pressed.connect(
        [this, t] {
          sv_.sfx.play(LevelTables::tool_info(t).pick, -4);
          run_->select_tool(t);
        },
        this);
    parts_.tool_buttons[id] = &b;
  }
}

void LevelScreen::_place_ui() {
  float in_top = safe_.top, in_bottom = safe_.bottom;
  float bar_top = TOP_GAP + in_top;
  parts_.top->anchor(Anchors::top_wide(), {SIDE_GAP, bar_top, -SIDE_GAP, bar_top});
  float hint_top = top_h_ + HINT_GAP + _chip_h();
  parts_.hint_panel->anchor(Anchors::top_center(), {-HINT_HALF_W, hint_top, HINT_HALF_W, hint_top});
  constexpr Anchors bottom_center{0.5f, 1, 0.5f, 1};
  parts_.room_banner->anchor(bottom_center,
                             {-BANNER_HALF_W, -(BANNER_TOP + in_bottom), BANNER_HALF_W, -(BANNER_BOTTOM + in_bottom)});
  parts_.toolbar->anchor(Anchors::bottom_wide(),
                         {TOOLBAR_SIDE, -(bottom_h_ - TOOLBAR_RISE), -TOOLBAR_SIDE, -(TOOLBAR_BOTTOM + in_bottom)});
  _place_goal_chip();
  _layout_targets();
}

// Shows a tool as the selected one: its button, a burst over it, the cursor's picture.
void LevelScreen::_show_tool(Tool t) {
  std::string id(tool_id(t));
  for (auto& [bid, b] : parts_.tool_buttons) {
    bool selected = bid == id;
    b->show_selected(selected);
    if (selected && b->tree()) _burst_ui(b->screen_rect().center() - Vec2{0, 24});
  }
  CursorSprite& c = *parts_.cursor;
  c.texture = picture_texture(sv_.state.tool_icon(id));
  if (c.texture) {
    Vec2 px{float(c.texture->width()), float(c.texture->height())};
    float k = LevelTables::cursor_size(t) / std::max(px.x, px.y);
    c.size = px;
    c.scale = {k, k};
    c.offset = t == Tool::vacuum ? Vec2{0.46f * px.x, -0.42f * px.y - 30 / k} : CURSOR_OFFSET;
  }
  if (run_->mode() == ScreenMode::focus) _show_targets();
}

void LevelScreen::_burst_ui(Vec2 screen_pt) {
  if (run_->mode() != ScreenMode::focus) return;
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
  auto& burst = parts_.ui->add<ParticleEmitter>(c);
  burst.position = screen_pt;
  burst.emit();  // the emitter frees itself once its sparkles are gone
}

// Each shown target stands in the slot it was dealt when its zone opened, so that none moves
// while the player can see it; hidden ones wait in the first slot.
void LevelScreen::_layout_targets() {
  Vec2 vs = tree()->visible_size();
  for (auto& [id, t] : parts_.targets) {
    auto slot = target_slots_.find(id);
    t->position = framing::target_slot(vs, bottom_h_, t->visible && slot != target_slots_.end() ? slot->second : 0,
                                       sv_.state.left_handed);
  }
}

// Deals the slots to the targets the focused zone needs, in the order of the definitions.
void LevelScreen::_deal_target_slots() {
  target_slots_.clear();
  for (const std::string& id : run_->needed_targets()) target_slots_[id] = target_slots_.size();
}

// The targets the focused zone still needs are shown, and a target whose last item is still
// landing; the others hide.
void LevelScreen::_show_targets() {
  std::vector<std::string> needed = run_->needed_targets();
  for (auto& [id, t] : parts_.targets) {
    bool shown = std::find(needed.begin(), needed.end(), id) != needed.end() || landing_.count(id);
    ScreenMode m = run_->mode();
    t->visible = shown && (m == ScreenMode::focus || m == ScreenMode::busy);
  }
  _layout_targets();
}

float LevelScreen::_chip_h() const {
  const Dict& task = run_->request().task;
  bool bonus = task.contains("bonus") && task["bonus"].is_string() && !task["bonus"].get<std::string>().empty();
  return run_->request().mode == RunMode::order && bonus ? CHIP_H : 0.0f;
}

void LevelScreen::_on_back() {
  if (scoring_) return;  // a finished run is scored and shown before anything leaves
  sv_.sfx.play("tap");
  if (run_->back() == BackAction::leave) _leave_to_town();
}

void LevelScreen::_leave_to_town() {
  sv_.sfx.release_all();
  GameState& gs = sv_.state;
  if (run_ && run_->coins_earned > 0) gs.save();  // the coins of play are the player's even when leaving early
  gs.pending = Dict::object();
  tree()->change_screen("scenes/hub");
}

}  // namespace mopli
