#pragma once
// ShopModel: the hub's shop without a screen. It turns the game state into what the shop's
// three tabs show (tool upgrades; tool and furniture looks; furniture, wall and floor
// finishes and room decorations), texts translated and placeholders filled, and turns a press
// into the state's purchase or equip, answering what the screen should play and say. Prices,
// ownership and what a purchase grants are asked of GameState; every successful command has
// saved by the time it returns.
//
// The tab shown lives as long as the model, which the hub makes anew on every entry, so the
// shop reopens on the tab last chosen during the visit and on "tools" after the next entry.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mopli {

class GameState;

enum class ShopTab { tools, skins, decor };

// How a tile's status line reads: in use, owned, a price, not yet available.
enum class ShopStatus { in_use, owned, price, soon };

struct ToolCard {
  std::string tool, picture, title, sub, button;
  bool maxed = false;    // "Tối đa": the button is green and disabled
  bool enabled = false;  // affordable and not at the top level
};

// One look of a tool; style is "" for the tool's default look.
struct LookTile {
  std::string tool, style, picture, name, status;
  ShopStatus tone = ShopStatus::price;
  bool available = false, owned = false, equipped = false;
  bool gold = false;  // the "gold" style's border
};

struct SkinCard {
  std::string tool, title;
  std::vector<LookTile> tiles;  // the default look first, then each style
};

struct FskinTile {
  std::string item, theme, picture, name, status;
  ShopStatus tone = ShopStatus::price;
  bool worn = false, owned = false;
};

struct ThemeCard {
  std::string theme, title, count;
  bool complete = false;  // every piece's look owned: "Đủ bộ ✓"
  bool royal = false;     // the gold-framed theme
  std::vector<FskinTile> tiles;  // only the looks whose picture exists
};

// A card with a buy button: a piece of furniture or a room decoration.
struct BuyCard {
  std::string id, picture, name, sub, button;
  bool owned = false, enabled = false;
};

struct HomeTile {
  std::string kind, id, picture, name, status;
  ShopStatus tone = ShopStatus::price;
  bool in_use = false, owned = false, royal = false;
};

struct HomeSection {
  std::string kind, heading;
  std::vector<HomeTile> tiles;  // only the finishes whose swatch exists
};

// What a command did. ok: the state changed and was saved; bought: coins were paid (the
// screen plays "coin", else "tap"); buzz: a short vibration; toast: a message to show,
// translated, also when refused. A command that is not ok changed nothing.
struct ShopResult {
  bool ok = false, bought = false, buzz = false;
  std::string toast;
};

class ShopModel {
 public:
  // `picture_exists` answers whether a picture of that name can be loaded.
  ShopModel(GameState& gs, std::function<bool(const std::string&)> picture_exists);

  ShopTab tab() const { return tab_; }
  void set_tab(ShopTab t) { tab_ = t; }
  static std::string_view tab_id(ShopTab t);

  // ---- What the tabs show, in table order ----
  std::vector<ToolCard> tools() const;
  std::vector<SkinCard> skins() const;
  std::vector<ThemeCard> fskins() const;
  std::vector<BuyCard> furniture() const;
  std::vector<HomeSection> home() const;  // walls, then floors
  std::vector<BuyCard> decor() const;     // rewards not for sale only once owned

  // ---- Commands: the presses of the shop's buttons and tiles ----
  ShopResult upgrade(std::string_view tool);
  ShopResult press_look(std::string_view tool, std::string_view style);  // "" = default look
  ShopResult press_fskin(std::string_view item, std::string_view theme);
  ShopResult buy_furniture(std::string_view id);
  ShopResult press_home(std::string_view kind, std::string_view id);
  ShopResult buy_decor(std::string_view id);

 private:
  std::string _price(int64_t coins) const;
  BuyCard _card(std::string_view id, std::string_view name) const;
  LookTile _look(std::string_view tool, std::string_view style, std::string_view name, int price) const;
  bool _look_equipped(std::string_view tool, std::string_view style) const;

  GameState& gs_;
  std::function<bool(const std::string&)> picture_exists_;
  ShopTab tab_ = ShopTab::tools;
};

}  // namespace mopli
