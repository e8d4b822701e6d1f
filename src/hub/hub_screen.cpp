// Entering the hub, the map and its pins, the top panel, the region switch and the
// navigation bar.
#include "hub/hub_screen.h"

#include <algorithm>

#include "audio/sfx.h"
#include "hub/hub_entry.h"
#include "hub/hub_map.h"
#include "platform/content.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "startup/updater.h"
#include "state/game_state.h"
#include "ui/coin_pill.h"
#include "ui/name_dialog.h"
#include "ui/progress_ribbon.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color BACKGROUND = Color::hex(0xCFE3D2);
constexpr Color LOCKED_FILL{0.97f, 0.95f, 0.91f, 0.96f};
constexpr Color LOCKED_EDGE = Color::hex(0xD8CBB6);
constexpr Color BADGE = Color::hex(0xE86F5C);
constexpr Color WHITE{1, 1, 1, 1};
constexpr Vec2 PIN_PAD{40, 24}, PIN_MIN{200, 78}, STUDIO_PAD{28, 16};
constexpr float PIN_PULSE = 1.05f;
constexpr double PIN_PULSE_SEC = 0.9;
constexpr float TOP_GAP = 16, TOP_SIDE = 14;
constexpr float REGION_TOP = 150, REGION_HALF_W = 230;
constexpr Vec2 REGION_MIN{210, 58};
constexpr float NAV_TOP = 132, NAV_BOTTOM = 16, NAV_SIDE = 12;
constexpr Vec2 NAV_BTN_MIN{128, 100};
constexpr Vec2 NAV_BADGE_AT{84, 2};

struct Tab {
  HubTab tab;
  const char* id;
  const char* label;
  const char* icon;
};
constexpr std::array TABS = {
    Tab{HubTab::town, "town", "Thị trấn", "ui_town"},
    Tab{HubTab::daily, "daily", "Hôm nay", "star"},
    Tab{HubTab::orders, "orders", "Đơn hàng", "ui_orders"},
    Tab{HubTab::album, "album", "Sưu tập", "col_key"},
    Tab{HubTab::shop, "shop", "Cửa hàng", "ui_shop"},
};

bool picture_exists(const std::string& name) { return content::exists("assets/img/" + name + ".png"); }

// The same box in every state of a button.
void style_all(Button& b, const BoxStyle& s) { b.set_styles({s, s, s, s}); }

// A small pill with a white border and white text.
Panel& add_pill(Widget& parent, Color fill, const std::string& text, Label** label_out = nullptr) {
  auto& pill = parent.add<Panel>(UIKit::box(fill, 16, WHITE, 3, false, {10, 2, 10, 4}));
  pill.filter = Filter::Ignore;
  auto& l = pill.add(UIKit::label(text, 20, WHITE, 3));
  l.set_text_align(Align::Center);
  if (label_out) *label_out = &l;
  return pill;
}

}  // namespace

HubScreen::HubScreen(ScreenServices sv, Switches sw, EnteredHook on_entered, Updater* updater)
    : sv_(sv), switches_(std::move(sw)), on_entered_(std::move(on_entered)), updater_(updater) {
  name = "hub";
}

HubScreen::~HubScreen() = default;

void HubScreen::entered() {
  if (entered_) return;
  entered_ = true;
  safe_ = UIKit::safe_insets(*tree(), switches_);
  sv_.sfx.play_music("music_town");
  model_ = std::make_unique<HubModel>(sv_.state, picture_exists);
  shop_ = std::make_unique<ShopModel>(sv_.state, picture_exists);
  daily_ = std::make_unique<DailySheetModel>(sv_.state, picture_exists);
  _build_map();
  _build_top();
  _build_region_switch();
  _build_nav();
  parts_.sheet_root = &add<Layer>();
  parts_.sheet_root->name = "sheet_root";
  parts_.toasts = &add<Layer>();
  parts_.toasts->name = "toasts";
  parts_.dialogs = &add<Layer>();
  parts_.dialogs->name = "dialogs";
  parts_.dialogs->filter = Filter::Ignore;

  model_->toast.connect([this](std::string t) { _toast(t); }, this);
  model_->sheet_changed.connect([this] { _show_sheet(); }, this);
  model_->region_changed.connect(
      [this] {
        _show_region_map();
        _style_region_btns();
        _place_pins();
      },
      this);
  model_->leave.connect([this](HubExit e) { _on_leave(e); }, this);
  daily_->leave.connect([this](HubExit e) { _on_leave(e); }, this);
  tree()->size_changed.connect([this] { _on_resize(); }, this);
  _refresh();
  if (on_entered_) on_entered_(*this);
  _start_update_check();
  _watch_updates();
  _ask_name();
}

void HubScreen::_start_update_check() {
  if (!updater_ || updater_->has_ready_update() || !updater_->enabled()) return;
  const double now_ms = tree()->now_sec() * 1000;
  if (!hub_check_due(updater_->last_check_ms, now_ms)) return;
  updater_->last_check_ms = now_ms;
  tree()->start(updater_->check());  // no owner: leaving the hub does not break it off
}

// A player without a name is asked first; the rest of the entry waits for the answer.
void HubScreen::_ask_name() {
  if (!sv_.state.player_name.empty() || switches_.has("--hub-shots")) {
    _after_name();
    return;
  }
  NameDialog& d = NameDialog::open(*parts_.dialogs, sv_, safe_, true);
  parts_.name_dialog = &d;
  d.done.connect(
      [this](std::string) {
        parts_.name_dialog = nullptr;
        _refresh();
        _after_name();
      },
      this);
}

// The one thing that opens by itself, once the screen is built.
void HubScreen::_after_name() {
  tree()->call_deferred(
      [this] {
        switch (hub_auto_open(sv_.state, switches_.has("--hub-shots"))) {
          case AutoOpen::intro: _intro(0); break;
          case AutoOpen::orders: model_->open(HubSheet::orders); break;
          case AutoOpen::story: model_->open(HubSheet::story_popup); break;
          case AutoOpen::daily: model_->open(HubSheet::daily); break;
          case AutoOpen::whats_new: _whats_new(); break;
          case AutoOpen::shots: _shots(); break;
          case AutoOpen::none: break;
        }
      },
      this);
}

void HubScreen::_tap() { sv_.sfx.play("tap"); }

void HubScreen::_on_leave(HubExit e) { tree()->change_screen(e == HubExit::game ? "scenes/game" : "scenes/studio"); }

// ---- Map ----

void HubScreen::_build_map() {
  // The flat background shows only without a map picture, which covers the whole screen:
  // drawing both would fill every pixel twice.
  map_tex_ = picture_texture("town_map");
  if (!map_tex_) add<Layer>().add<ColorBlock>(BACKGROUND).fill_parent();
  parts_.map_layer = &add<Layer>();
  parts_.map_layer->name = "map_layer";
  if (map_tex_) {
    parts_.map_pic = &parts_.map_layer->add<Picture>(map_tex_, Picture::Fit::Cover);
    parts_.map_pic->fill_parent();
  }
}

void HubScreen::_show_region_map() {
  if (!parts_.map_pic) return;
  const RegionEntry* r = find_entry(GameState::REGIONS, model_->region());
  if (TexturePtr t = r ? picture_texture(r->map) : nullptr) parts_.map_pic->texture = map_tex_ = t;
}

Vec2 HubScreen::_map_point(Vec2 frac, Vec2 layer) const {
  Vec2 pic = map_tex_ ? Vec2{float(map_tex_->width()), float(map_tex_->height())} : Vec2{};
  return hub_map::map_point(frac, layer, pic);
}

void HubScreen::_place_pins() {
  for (auto& [id, pin] : parts_.pins) pin->queue_free();
  if (parts_.studio_pin) parts_.studio_pin->queue_free();
  parts_.pins.clear();
  Vec2 layer = tree()->visible_size();
  for (const HubPin& p : model_->pins()) {
    Button& b = _make_pin(p);
    Vec2 size = b.minimum_size() + PIN_PAD;
    size = {std::max(size.x, PIN_MIN.x), std::max(size.y, PIN_MIN.y)};
    Rect2 r = hub_map::place_pin(_map_point(p.frac, layer), size, layer, safe_);
    b.position = r.pos;
    b.layout.min_size = r.size;
    b.pivot = r.size * 0.5f;
    if (!p.locked && !sv_.state.reduced_motion)
      b.animate(loop(seq({to(&b.scale, Vec2{PIN_PULSE, PIN_PULSE}, PIN_PULSE_SEC, ease_sine_in_out),
                          to(&b.scale, Vec2{1, 1}, PIN_PULSE_SEC, ease_sine_in_out)})));
    parts_.pins.emplace_back(p.house_id, &b);
  }
  _place_studio_pin(layer);
}

Button& HubScreen::_make_pin(const HubPin& pin) {
  auto& b = parts_.map_layer->add<Button>();
  b.name = "pin_" + pin.house_id;
  style_all(b, pin.locked ? UIKit::box(LOCKED_FILL, 26, LOCKED_EDGE, 3, true, {14, 8, 14, 8})
                          : UIKit::box(UIKit::CARD, 26, UIKit::GOLD, 4, true, {14, 8, 14, 8}));
  auto& col = b.add<Column>(2);
  col.layout.h_align = col.layout.v_align = Align::Center;
  auto& title = col.add(UIKit::label(pin.name, 26, pin.locked ? UIKit::INK_SOFT : UIKit::INK, 3));
  title.set_text_align(Align::Center);
  auto& info = col.add(UIKit::label(pin.info, 22, pin.locked ? UIKit::INK_SOFT : UIKit::GOLD_DARK, 2));
  info.set_text_align(Align::Center);
  if (pin.is_new) _new_badge(b);
  std::string id = pin.house_id;
  b.pressed.connect(
      [this, id] {
        _tap();
        model_->press_pin(id);
      },
      this);
  return b;
}

void HubScreen::_new_badge(Widget& pin) {
  Panel& badge = add_pill(pin, BADGE, "MỚI");
  badge.layout.floating = true;
  badge.anchor({0, 0, 0, 0}, {-10, -14, -10, -14});
}

void HubScreen::_place_studio_pin(Vec2 layer) {
  StudioPin sp = model_->studio_pin();
  auto& b = parts_.map_layer->add<Button>();
  b.name = "pin_studio";
  style_all(b, sp.open ? UIKit::box(UIKit::LAVENDER, 26, UIKit::LAVENDER_EDGE, 4, true, {14, 8, 14, 8})
                       : UIKit::box(LOCKED_FILL, 26, LOCKED_EDGE, 3, true, {14, 8, 14, 8}));
  auto& row = b.add<Row>(10);
  row.layout.h_align = row.layout.v_align = Align::Center;
  auto& mascot = row.add(UIKit::icon(picture_texture("logo_mascot"), 56));
  mascot.layout.v_align = Align::Center;
  auto& col = row.add<Column>(0);
  col.layout.v_align = Align::Center;
  col.add(UIKit::label(sp.title, 24, sp.open ? UIKit::INK : UIKit::INK_SOFT, 3));
  col.add(UIKit::label(sp.sub, 20, sp.open ? UIKit::LAVENDER_INK : UIKit::INK_SOFT, 2));
  Vec2 size = b.minimum_size() + STUDIO_PAD;
  Rect2 r = hub_map::place_pin(_map_point(sp.frac, layer), size, layer, safe_, hub_map::STUDIO_TOP);
  b.position = r.pos;
  b.layout.min_size = r.size;
  b.pressed.connect(
      [this] {
        _tap();
        model_->press_studio();
      },
      this);
  parts_.studio_pin = &b;
}

// ---- Top panel ----

void HubScreen::_build_top() {
  auto& layer = add<Layer>();
  auto& top = layer.add<Panel>(UIKit::box(UIKit::CARD, 30, UIKit::BORDER, 3, true, {14, 12, 14, 12}));
  top.name = "top";
  parts_.top = &top;
  float y = TOP_GAP + safe_.top;
  top.anchor(Anchors::top_wide(), {TOP_SIDE, y, -TOP_SIDE, y});
  auto& row = top.add<Row>(14);

  auto& avatar = row.add<Button>();
  parts_.avatar = &avatar;
  avatar.name = "avatar";
  style_all(avatar, UIKit::box(UIKit::LAVENDER, 39, UIKit::LAVENDER_EDGE, 3, false, {6, 6, 6, 6}));
  avatar.layout.min_size = {78, 78};
  avatar.layout.v_align = Align::Center;
  avatar.add(UIKit::icon(picture_texture("logo_mascot"), 60));
  Panel& badge = add_pill(avatar, UIKit::TEAL_DARK, "1", &parts_.level_badge);
  badge.layout.floating = true;
  badge.anchor({1, 1, 1, 1}, {-22, -26, 6, 4});

  auto& names = row.add<Column>(4);
  names.filter = Filter::Stop;
  names.layout.h_expand = true;
  names.layout.v_align = Align::Center;
  parts_.title_label = &names.add(UIKit::label("", 30, UIKit::INK, 3));
  parts_.title_label->set_overrun(Label::Overrun::Ellipsis);
  parts_.sub_label = &names.add(UIKit::label("", 21, UIKit::INK_SOFT, 2));
  parts_.sub_label->set_overrun(Label::Overrun::Ellipsis);
  parts_.xp_bar = &names.add<ProgressRibbon>();
  parts_.xp_bar->layout.min_size.y = 12;

  parts_.coin_pill = &row.add<CoinPill>();
  parts_.coin_pill->layout.v_align = Align::Center;
  auto& settings = row.add(UIKit::round_button("•••", UIKit::TEAL, 60, 24));
  settings.layout.v_align = Align::Center;
  parts_.settings_btn = &settings;

  auto profile = [this] {
    _tap();
    model_->open(HubSheet::profile);
  };
  avatar.pressed.connect(profile, this);
  names.clicked.connect(profile, this);
  settings.pressed.connect(
      [this] {
        _tap();
        model_->open(HubSheet::settings);
      },
      this);
}

// ---- Region switch ----

void HubScreen::_build_region_switch() {
  auto& layer = add<Layer>();
  auto& row = layer.add<Row>(10);
  row.name = "region_switch";
  row.set_alignment(Align::Center);
  float y = REGION_TOP + safe_.top;
  row.anchor(Anchors::top_center(), {-REGION_HALF_W, y, REGION_HALF_W, y});
  row.layout.grow_h = Align::Center;
  for (const RegionButton& r : model_->region_buttons()) {
    auto& b = row.add<Button>(r.text);
    b.layout.min_size = REGION_MIN;
    b.caption().set_style(TextStyle{.size = float(UIKit::text_size(24)), .weight = UIKit::bold()});
    std::string id = r.id;
    b.pressed.connect(
        [this, id] {
          _tap();
          model_->press_region(id);
        },
        this);
    parts_.region_btns.emplace_back(r.id, &b);
  }
  _style_region_btns();
}

void HubScreen::_style_region_btns() {
  const auto& info = model_->region_buttons();
  for (size_t i = 0; i < info.size(); ++i) {
    Button& b = *parts_.region_btns[i].second;
    bool shown = info[i].id == model_->region();
    style_all(b, shown ? UIKit::box(UIKit::TEAL_DARK, 29, UIKit::TEAL_DARK, 3, false, {16, 6, 16, 6})
                       : UIKit::box(UIKit::CARD, 29, UIKit::BORDER, 3, false, {16, 6, 16, 6}));
    Color ink = shown ? WHITE : info[i].unlocked ? UIKit::INK : UIKit::INK_SOFT;
    b.set_caption_colors({ink, ink, ink, ink});
  }
}

// ---- Navigation bar ----

void HubScreen::_build_nav() {
  auto& layer = add<Layer>();
  auto& bar = layer.add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {6, 6, 6, 6}));
  bar.name = "nav";
  bar.anchor(Anchors::bottom_wide(), {NAV_SIDE, -(NAV_TOP + safe_.bottom), -NAV_SIDE, -(NAV_BOTTOM + safe_.bottom)});
  auto& row = bar.add<Row>(6);
  row.set_alignment(Align::Center);
  row.layout.v_align = Align::Center;
  for (const Tab& t : TABS) {
    auto& b = row.add<Button>();
    b.flat = true;
    b.name = std::string("tab_") + t.id;
    b.layout.min_size = NAV_BTN_MIN;
    auto& col = b.add<Column>(2);
    col.layout.h_align = col.layout.v_align = Align::Center;
    TexturePtr icon = picture_texture(t.icon);
    auto& pic = col.add(UIKit::icon(icon ? icon : picture_texture("star"), 52));
    pic.layout.h_align = Align::Center;
    auto& l = col.add(UIKit::label(t.label, 21, UIKit::INK, 2));
    l.set_text_align(Align::Center);
    l.layout.h_align = Align::Center;
    HubTab tab = t.tab;
    b.pressed.connect(
        [this, tab] {
          _tap();
          model_->press_tab(tab);
        },
        this);
    if (tab == HubTab::daily || tab == HubTab::album) {
      Label* text = nullptr;
      Panel& badge = add_pill(b, BADGE, tab == HubTab::album ? "!" : "", &text);
      badge.layout.floating = true;
      badge.anchor({0, 0, 0, 0}, {NAV_BADGE_AT.x, NAV_BADGE_AT.y, NAV_BADGE_AT.x, NAV_BADGE_AT.y});
      (tab == HubTab::daily ? parts_.daily_badge : parts_.album_badge) = &badge;
      if (tab == HubTab::daily) parts_.daily_badge_label = text;
    }
    parts_.nav_buttons.emplace_back(tab, &b);
  }
}

// ---- Refresh ----

void HubScreen::_refresh() {
  HubTop t = model_->top();
  parts_.coin_pill->set_value(t.coins);
  parts_.title_label->set_text(t.name);
  parts_.sub_label->set_text(t.status);
  parts_.level_badge->set_text(std::to_string(t.level));
  parts_.xp_bar->set_value(t.xp);
  parts_.daily_badge->visible = t.daily_badge > 0;
  parts_.daily_badge_label->set_text(std::to_string(t.daily_badge));
  parts_.album_badge->visible = t.album_badge;
  _place_pins();
}

}  // namespace mopli
