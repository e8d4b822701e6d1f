// The shop "Cửa hàng": a row of three tabs over the sections of the tab shown. Every button
// and tile passes its press to the ShopModel; a success plays its sound, refreshes the top
// panel and rebuilds the shop in place, keeping the list where it was.
#include <array>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "hub/sheet_tile.h"
#include "platform/widgets/panel.h"
#include "platform/scene_tree.h"
#include "platform/widgets/picture.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

struct TabButton {
  ShopTab tab;
  const char* label;
};
constexpr std::array TAB_BUTTONS = {TabButton{ShopTab::tools, "Nâng cấp"}, TabButton{ShopTab::skins, "Ngoại hình"},
                                    TabButton{ShopTab::decor, "Trang trí"}};
constexpr Color TAB_OTHER = Color::hex(0xC9BBA5);
constexpr Color WORN_FILL = Color::hex(0xEAF6EE);
constexpr Color ROYAL_FILL = Color::hex(0xFFF8E6);
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color IN_USE = UIKit::darkened(UIKit::GREEN, 0.3f);
constexpr int BUZZ_MS = 30;
constexpr double DOUBLE_TAP_SEC = 0.35;
constexpr float CARD_PICTURE = 80, LOOK_PICTURE = 92, FSKIN_PICTURE = 84, SWATCH_H = 104;
constexpr Vec2 LOOK_TILE{146, 168}, FSKIN_TILE{148, 150}, HOME_TILE{200, 196};

Color tone_color(ShopStatus s) {
  switch (s) {
    case ShopStatus::in_use: return IN_USE;
    case ShopStatus::owned: return UIKit::TEAL_DARK;
    default: return UIKit::GOLD_DARK;
  }
}

// Worn or in use: green and thick; else white with the given edge.
TileLook tile_look(bool in_use, Color edge) {
  return in_use ? TileLook{WORN_FILL, UIKit::GREEN, 4} : TileLook{WHITE, edge, 2};
}

Label& heading(Column& content, const std::string& text) {
  auto& l = content.add(UIKit::label(text, 28, UIKit::INK, 3));
  l.set_wrap(true);
  return l;
}

Label& note(Column& content, const std::string& text) {
  auto& l = content.add(UIKit::label(text, 22, UIKit::INK_SOFT, 1));
  l.set_wrap(true);
  return l;
}

}  // namespace

void HubScreen::_open_shop(std::optional<ShopTab> tab) {
  if (tab) shop_->set_tab(*tab);
  Column& content = _sheet("Cửa hàng");
  _shop_tab_row(content);
  using Section = void (HubScreen::*)(Column&);
  static constexpr std::array<Section, 3> SECTIONS = {&HubScreen::_shop_tools, &HubScreen::_shop_skins,
                                                       &HubScreen::_shop_decor};
  (this->*SECTIONS[static_cast<size_t>(shop_->tab())])(content);
}

void HubScreen::_shop_tab_row(Column& content) {
  auto& row = content.add<Row>(10);
  for (const TabButton& t : TAB_BUTTONS) {
    auto& b = row.add(UIKit::button(t.label, t.tab == shop_->tab() ? UIKit::TEAL_DARK : TAB_OTHER, 26, 72));
    b.layout.h_expand = true;
    b.name = "shop_tab_" + std::string(ShopModel::tab_id(t.tab));
    b.pressed.connect(
        [this, tab = t.tab] {
          _tap();
          _reopen([this, tab] { _open_shop(tab); }, false);
        },
        this);
    parts_.shop_tabs.emplace_back(t.tab, &b);
  }
}

void HubScreen::_shop_act(uint64_t sheet, const std::function<ShopResult()>& command) {
  if (sheet != sheet_gen_ || tree()->now_sec() < shop_quiet_until_) return;
  const ShopResult r = command();
  if (!r.toast.empty()) _toast(r.toast);
  if (!r.ok) return;
  shop_quiet_until_ = tree()->now_sec() + DOUBLE_TAP_SEC;
  sv_.sfx.play(r.bought ? "coin" : "tap");
  if (r.buzz) sv_.sfx.buzz(BUZZ_MS);
  _refresh();
  _reopen([this] { _open_shop(); }, true);
}

void HubScreen::_shop_button(const std::string& key, Button& b) {
  b.name = "shop_" + key;
  parts_.shop_buttons.emplace_back(key, &b);
}

// ---- "Nâng cấp" ----

void HubScreen::_shop_tools(Column& content) {
  const uint64_t sheet = sheet_gen_;
  for (const ToolCard& c : shop_->tools()) {
    Row& row = _card(content);
    row.add(UIKit::icon(picture_texture(c.picture), CARD_PICTURE)).layout.v_align = Align::Center;
    _text_col(row, c.title, c.sub);
    auto act = [this, sheet, tool = c.tool] { _shop_act(sheet, [this, &tool] { return shop_->upgrade(tool); }); };
    _shop_button("tool:" + c.tool, _small_btn(row, c.button, c.maxed ? UIKit::GREEN : UIKit::GOLD, act, c.enabled));
  }
}

// ---- "Ngoại hình" ----

void HubScreen::_shop_skins(Column& content) {
  const uint64_t sheet = sheet_gen_;
  note(content, "Ngoại hình chỉ thay đổi vẻ bề ngoài, dụng cụ vẫn mạnh như nhau.");
  for (const SkinCard& c : shop_->skins()) {
    Row& card = _card(content);
    auto& col = card.add<Column>(10);
    col.layout.h_expand = true;
    col.add(UIKit::label(c.title, 28, UIKit::INK, 3));
    auto& tiles = col.add<Row>(12);
    for (const LookTile& l : c.tiles) {
      Column* t = nullptr;
      Button& tile = add_tile(tiles, LOOK_TILE, tile_look(l.equipped, l.gold ? UIKit::GOLD : UIKit::BORDER), &t);
      auto& pic = t->add(UIKit::icon(picture_texture(l.picture), LOOK_PICTURE));
      if (!l.available) pic.modulate.a = 0.25f;
      add_tile_line(*t, l.name, 18, UIKit::INK, 2);
      add_tile_line(*t, l.status, 20, tone_color(l.tone), 3);
      tile.set_disabled(!l.available);
      tile.pressed.connect(
          [this, sheet, tool = l.tool, style = l.style] {
            _shop_act(sheet, [&] { return shop_->press_look(tool, style); });
          },
          this);
      _shop_button("look:" + (l.style.empty() ? l.tool : l.tool + "_" + l.style), tile);
    }
  }
  _shop_fskins(content);
}

void HubScreen::_shop_fskins(Column& content) {
  const uint64_t sheet = sheet_gen_;
  heading(content, "Nội thất cho Nhà của Mopli");
  note(content, "Mỗi bộ có đủ 12 món. Mua ngoại hình của món chưa có thì được tặng luôn món đó.");
  for (const ThemeCard& c : shop_->fskins()) {
    Row& card = c.royal ? _card(content, UIKit::GOLD, ROYAL_FILL) : _card(content);
    auto& col = card.add<Column>(10);
    col.layout.h_expand = true;
    auto& head = col.add<Row>(10);
    head.add(UIKit::label(c.title, 28, UIKit::INK, 3)).layout.h_expand = true;
    head.add(UIKit::label(c.count, 24, c.complete ? IN_USE : UIKit::INK_SOFT, 3)).name = "theme_count_" + c.theme;
    auto& grid = col.add<Grid>(4, 6, 6);
    for (const FskinTile& f : c.tiles) {
      Column* t = nullptr;
      Button& tile = add_tile(grid, FSKIN_TILE, tile_look(f.worn, UIKit::BORDER), &t);
      t->add(UIKit::icon(picture_texture(f.picture), FSKIN_PICTURE));
      add_tile_line(*t, f.name, 18, UIKit::INK, 2);
      add_tile_line(*t, f.status, 18, tone_color(f.tone), 3);
      tile.pressed.connect(
          [this, sheet, item = f.item, theme = f.theme] {
            _shop_act(sheet, [&] { return shop_->press_fskin(item, theme); });
          },
          this);
      _shop_button("fskin:" + f.item + "_" + f.theme, tile);
    }
  }
}

// ---- "Trang trí" ----

void HubScreen::_shop_decor(Column& content) {
  const uint64_t sheet = sheet_gen_;
  auto buy_card = [&](const BuyCard& c, const std::string& kind, std::function<ShopResult()> cmd) {
    Row& row = _card(content);
    row.add(UIKit::icon(picture_texture(c.picture), CARD_PICTURE)).layout.v_align = Align::Center;
    _text_col(row, c.name, c.sub);
    auto act = [this, sheet, cmd = std::move(cmd)] { _shop_act(sheet, cmd); };
    _shop_button(kind + ":" + c.id, _small_btn(row, c.button, c.owned ? UIKit::GREEN : UIKit::GOLD, act, c.enabled));
  };
  heading(content, "Cho Nhà của Mopli");
  for (const BuyCard& c : shop_->furniture())
    buy_card(c, "furniture", [this, id = c.id] { return shop_->buy_furniture(id); });
  _shop_home(content);
  heading(content, "Cho các phòng");
  for (const BuyCard& c : shop_->decor()) buy_card(c, "decor", [this, id = c.id] { return shop_->buy_decor(id); });
}

void HubScreen::_shop_home(Column& content) {
  const uint64_t sheet = sheet_gen_;
  for (const HomeSection& s : shop_->home()) {
    heading(content, s.heading);
    auto& grid = content.add<Grid>(3, 8, 8);
    grid.layout.h_align = Align::Center;
    for (const HomeTile& h : s.tiles) {
      Column* t = nullptr;
      Button& tile = add_tile(grid, HOME_TILE, tile_look(h.in_use, h.royal ? UIKit::GOLD : UIKit::BORDER), &t);
      auto& swatch = t->add<Picture>(picture_texture(h.picture), Picture::Fit::Cover);
      swatch.layout.min_size = {0, SWATCH_H};
      add_tile_line(*t, h.name, 20, UIKit::INK, 2);
      add_tile_line(*t, h.status, 20, tone_color(h.tone), 3);
      tile.pressed.connect(
          [this, sheet, kind = h.kind, id = h.id] { _shop_act(sheet, [&] { return shop_->press_home(kind, id); }); },
          this);
      _shop_button("home:" + h.kind + "_" + h.id, tile);
    }
  }
}

}  // namespace mopli
