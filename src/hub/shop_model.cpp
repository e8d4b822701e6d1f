/*
 * Builds the shop's cards from GameState and turns presses into its purchases. The display methods
 * are const and work everything out anew on each call, so cards must be fetched again after a
 * command. Commands do not rely on the cards: they ask the state, which decides whether a purchase
 * goes through, and some first refuse silently when there is nothing to do. Where one state call
 * both buys and equips, ownership is read before it to tell the two apart in the result.
 */
#include "hub/shop_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/text_case.h"
#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr const char* SHORT_UPGRADE = "Chưa đủ xu. Dọn thêm vài việc nhé!";
constexpr const char* SHORT_LOOK = "Chưa đủ xu cho ngoại hình này.";
constexpr const char* SHORT = "Chưa đủ xu.";

struct HomeKind {
  std::string_view kind;
  const char* heading;
};
// The order here is the order of the sections. The kind is both the key for GameState's home calls
// and a part of the swatch's picture name.
constexpr std::array HOME_KINDS = {HomeKind{"wall", "Tường cho Nhà của Mopli"},
                                   HomeKind{"floor", "Sàn cho Nhà của Mopli"}};

// Indexed by the value of ShopTab, so the order must follow the enum: tools is 0, skins 1, decor
// 2.
constexpr std::array<std::string_view, 3> TAB_IDS = {"tools", "skins", "decor"};

bool contains(const std::vector<std::string>& list, std::string_view v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The joined form serves as the key in owned_skins and as a part of picture names: "a" and "b"
// give "a_b".
std::string pair_id(std::string_view a, std::string_view b) { return std::string(a) + "_" + std::string(b); }

std::string num(int64_t n) { return std::to_string(n); }

// Without a toast the refusal is silent, for presses that have nothing to tell the player.
ShopResult refused(std::string toast = "") {
  ShopResult r;
  r.toast = std::move(toast);
  return r;
}

ShopResult done(bool bought, bool buzz = true, std::string toast = "") {
  // Filled by position, so this depends on the field order of ShopResult: ok, bought, buzz, toast.
  ShopResult r{true, bought, buzz, std::move(toast)};
  return r;
}

// The result has TOOL_MAX stars for a level from 0 to TOOL_MAX; with a maximum of 3, level 2 would
// give ★★☆.
std::string stars(int64_t level) {
  std::string s;
  for (int i = 0; i < GameState::TOOL_MAX; ++i) s += i < level ? "★" : "☆";
  return s;
}

}  // namespace

ShopModel::ShopModel(GameState& gs, std::function<bool(const std::string&)> picture_exists)
    : gs_(gs), picture_exists_(std::move(picture_exists)) {}

std::string_view ShopModel::tab_id(ShopTab t) { return TAB_IDS[static_cast<size_t>(t)]; }

std::string ShopModel::_price(int64_t coins) const { return fill_text(gs_.T("%d xu"), {num(coins)}); }

// A card of a piece or a decoration: its picture ("star" when missing) and its name.
BuyCard ShopModel::_card(std::string_view id, std::string_view name) const {
  BuyCard c;
  c.id = std::string(id);
  // The "star" fallback also applies when no picture_exists function was given. decor() later
  // compares this field with the id to learn whether the picture was found.
  c.picture = picture_exists_ && picture_exists_(c.id) ? c.id : "star";
  c.name = gs_.T(name);
  return c;
}

// ---- Tools ----

std::vector<ToolCard> ShopModel::tools() const {
  std::vector<ToolCard> out;
  for (const ToolName& t : GameState::TOOL_NAMES) {
    ToolCard c;
    c.tool = std::string(t.id);
    c.picture = gs_.tool_icon(t.id);
    const int64_t lv = gs_.tool_level(t.id);
    c.title = fill_text(gs_.T("%s  %s"), {gs_.T(t.name), stars(lv)});
    if (lv < GameState::TOOL_MAX) {
      // Rounded, not truncated: in double, (1.18 - 1) * 100 comes out just under 18 and a plain
      // cast would show 17.
      const auto now = std::lround((gs_.tool_mult(t.id) - 1) * 100);
      // At level 1 the note on the present bonus is left out, and the %s in the line below is
      // filled with nothing.
      std::string shown = lv == 1 ? "" : fill_text(gs_.T(" (hiện +%d%%)"), {num(now)});
      c.sub = fill_text(gs_.T("Lên cấp: vùng làm sạch +18%%, sạch nhanh hơn%s"), {shown});
    } else {
      c.sub = gs_.T("Đã nâng cấp tối đa (+36%)");
    }
    // A negative cost means that there is no further upgrade. It must be tested before the price
    // is formatted or compared, since any balance of 0 or more would cover it.
    const int64_t cost = gs_.upgrade_cost(t.id);
    c.maxed = cost < 0;
    c.button = c.maxed ? gs_.T("Tối đa") : _price(cost);
    c.enabled = !c.maxed && gs_.coins >= cost;
    out.push_back(std::move(c));
  }
  return out;
}

ShopResult ShopModel::upgrade(std::string_view tool) {
  // Whatever makes upgrade_tool return false, the player reads that coins are short.
  if (!gs_.upgrade_tool(tool)) return refused(gs_.T(SHORT_UPGRADE));
  return done(true);
}

// ---- Tool looks ----

// The look a tool wears; a save that names a look not owned wears the default one.
bool ShopModel::_look_equipped(std::string_view tool, std::string_view style) const {
  auto it = gs_.equipped_skins.find(tool);
  std::string_view worn = it == gs_.equipped_skins.end() ? "" : std::string_view(it->second);
  // An unowned look is treated as the default here, so the default tile shows as in use and the
  // unowned one does not.
  if (!worn.empty() && !contains(gs_.owned_skins, pair_id(tool, worn))) worn = "";
  return worn == style;
}

LookTile ShopModel::_look(std::string_view tool, std::string_view style, std::string_view name, int price) const {
  LookTile l;
  l.tool = std::string(tool);
  l.style = std::string(style);
  const bool plain = style.empty();
  l.available = plain || gs_.skin_available(tool, style);
  l.owned = plain || contains(gs_.owned_skins, pair_id(tool, style));
  l.equipped = _look_equipped(tool, style);
  l.gold = style == "gold";
  // A look that is not available yet borrows the tool's plain picture.
  l.picture = plain || !l.available ? "tool_" + l.tool : "skin_" + pair_id(tool, style);
  l.name = gs_.T(name);
  // Tested from the strongest claim down: the look in use is also owned, so asking for ownership
  // first would hide that it is in use.
  if (l.equipped) l.tone = ShopStatus::in_use;
  else if (l.owned) l.tone = ShopStatus::owned;
  else l.tone = l.available ? ShopStatus::price : ShopStatus::soon;
  switch (l.tone) {
    case ShopStatus::in_use: l.status = gs_.T("Đang dùng"); break;
    case ShopStatus::owned: l.status = gs_.T("Dùng"); break;
    case ShopStatus::price: l.status = _price(price); break;
    case ShopStatus::soon: l.status = gs_.T("Sắp có"); break;
  }
  return l;
}

std::vector<SkinCard> ShopModel::skins() const {
  std::vector<SkinCard> out;
  for (std::string_view tool : GameState::SKIN_TOOLS) {
    // A tool absent from TOOL_NAMES gives null here and gets the fixed title "Tay".
    const ToolName* n = find_entry(GameState::TOOL_NAMES, tool);
    SkinCard c{std::string(tool), gs_.T(n ? n->name : "Tay"), {}};
    // The price 0 is not shown: the default look counts as owned, so its status is never a price.
    c.tiles.push_back(_look(tool, "", "Mặc định", 0));
    for (const SkinStyle& s : GameState::SKIN_STYLES) c.tiles.push_back(_look(tool, s.id, s.name, s.price));
    out.push_back(std::move(c));
  }
  return out;
}

ShopResult ShopModel::press_look(std::string_view tool, std::string_view style) {
  if (style.empty()) {
    gs_.equip_default(tool);
    return done(false, false);
  }
  if (!gs_.skin_available(tool, style)) return refused();
  // Read before buy_skin, which is called for owned looks too. Afterwards a new purchase could not
  // be told from a change of look, and the wrong sound would play.
  const bool had = contains(gs_.owned_skins, pair_id(tool, style));
  if (!gs_.buy_skin(tool, style)) return refused(gs_.T(SHORT_LOOK));
  return done(!had);
}

// ---- Furniture looks ----

std::vector<ThemeCard> ShopModel::fskins() const {
  std::vector<ThemeCard> out;
  const int pieces = static_cast<int>(GameState::FURNITURE.size());
  for (const FurnTheme& th : GameState::FURN_THEMES) {
    ThemeCard c;
    c.theme = std::string(th.id);
    c.title = fill_text(gs_.T("Bộ %s"), {gs_.T(th.name)});
    c.royal = th.id == "royal";
    const int n = gs_.fskin_theme_count(th.id);
    // Complete is measured against the whole furniture table, while the tiles below skip looks
    // that are not available. With 5 looks of 12 pieces, the count reads 5/12.
    c.complete = n == pieces;
    c.count = c.complete ? gs_.T("Đủ bộ ✓") : fill_text(gs_.T("%d/%d"), {num(n), num(pieces)});
    for (const FurnitureEntry& f : GameState::FURNITURE) {
      if (!gs_.fskin_available(f.id, th.id)) continue;
      FskinTile t;
      t.item = std::string(f.id);
      t.theme = c.theme;
      t.picture = pair_id(f.id, th.id);
      t.name = gs_.T(f.name);
      auto worn = gs_.fskin.find(f.id);
      t.worn = worn != gs_.fskin.end() && worn->second == th.id;
      t.owned = gs_.fskin_owned(f.id, th.id);
      // Worn is tested before owned, and the status text below follows the same order, so tone and
      // text agree.
      t.tone = t.worn ? ShopStatus::in_use : t.owned ? ShopStatus::owned : ShopStatus::price;
      t.status = t.worn    ? gs_.T("Đang dùng")
                 : t.owned ? gs_.T("Dùng")
                           : _price(GameState::fskin_price(f.id, th.id));
      c.tiles.push_back(std::move(t));
    }
    out.push_back(std::move(c));
  }
  return out;
}

ShopResult ShopModel::press_fskin(std::string_view item, std::string_view theme) {
  const FurnitureEntry* f = find_entry(GameState::FURNITURE, item);
  auto worn = gs_.fskin.find(item);
  // An unknown piece, an empty theme or the look already worn is refused without a toast. Past
  // this line f is not null, which the purchase message relies on.
  if (!f || theme.empty() || (worn != gs_.fskin.end() && worn->second == theme)) return refused();
  const bool had = gs_.fskin_owned(item, theme);
  if (!gs_.use_fskin(item, theme)) return refused(gs_.T(SHORT_LOOK));
  if (had) return done(false);
  // The name stands in the middle of the sentence, hence the lower case.
  return done(true, true, fill_text(gs_.T("Đã mua! Vào Nhà của Mopli để xem %s mới."), {lower_text(gs_.T(f->name))}));
}

// ---- Furniture, home finishes and decorations ----

std::vector<BuyCard> ShopModel::furniture() const {
  std::vector<BuyCard> out;
  for (const FurnitureEntry& f : GameState::FURNITURE) {
    BuyCard c = _card(f.id, f.name);
    c.owned = contains(gs_.furniture, f.id);
    c.sub = gs_.T(c.owned ? "Đã có, bày trong Nhà" : "Bày ở bất kỳ đâu trong Nhà");
    c.button = c.owned ? gs_.T("Đã có") : _price(f.price);
    c.enabled = !c.owned && gs_.coins >= f.price;
    out.push_back(std::move(c));
  }
  return out;
}

ShopResult ShopModel::buy_furniture(std::string_view id) {
  // Checked first so that a piece already owned does not bring up the message about coins.
  if (contains(gs_.furniture, id)) return refused();
  if (!gs_.buy_furniture(id)) return refused(gs_.T(SHORT));
  return done(true);
}

std::vector<HomeSection> ShopModel::home() const {
  std::vector<HomeSection> out;
  for (const HomeKind& k : HOME_KINDS) {
    HomeSection s;
    s.kind = std::string(k.kind);
    s.heading = gs_.T(k.heading);
    for (const HomeFinish& f : GameState::home_table(k.kind)) {
      // Kind "wall" with finish "royal" gives "home_wall_royal". A finish without this picture is
      // skipped, but its section is still listed, even with no tiles.
      std::string swatch = "home_" + pair_id(k.kind, f.id);
      if (!picture_exists_ || !picture_exists_(swatch)) continue;
      HomeTile t;
      t.kind = s.kind;
      t.id = std::string(f.id);
      t.picture = std::move(swatch);
      t.name = gs_.T(f.name);
      t.owned = gs_.home_owned(k.kind, f.id);
      t.in_use = gs_.home_current(k.kind) == f.id;
      t.royal = f.id == "royal";
      t.tone = t.in_use ? ShopStatus::in_use : t.owned ? ShopStatus::owned : ShopStatus::price;
      t.status = t.in_use ? gs_.T("Đang dùng") : t.owned ? gs_.T("Dùng") : _price(f.price);
      s.tiles.push_back(std::move(t));
    }
    out.push_back(std::move(s));
  }
  return out;
}

ShopResult ShopModel::press_home(std::string_view kind, std::string_view id) {
  if (gs_.home_current(kind) == id) return refused();
  // Must come before use_home, which both buys and equips; it decides between the plain result and
  // the purchase toast.
  const bool had = gs_.home_owned(kind, id);
  if (!gs_.use_home(kind, id)) return refused(gs_.T(SHORT));
  if (had) return done(false);
  return done(true, true, gs_.T("Đã mua! Vào Nhà của Mopli để ngắm nhé."));
}

std::vector<BuyCard> ShopModel::decor() const {
  std::vector<BuyCard> out;
  for (const DecorEntry& d : GameState::DECOR) {
    const bool owned = contains(gs_.owned_decor, d.id);
    // A negative price marks a decoration that is not for sale. Once owned it is listed, and its
    // button then shows the owned text instead of the price.
    if (d.price < 0 && !owned) continue;
    BuyCard c = _card(d.id, d.name);
    c.owned = owned;
    const LevelEntry* room = gs_.level_info(d.level);
    // If the level is not found, the line ends after its prefix.
    c.sub = gs_.T(owned ? "Đã đặt trong: " : "Đặt vào: ") + (room ? gs_.T(room->name) : "");
    c.button = owned ? gs_.T("Đã có") : _price(d.price);
    // The picture equals the id only when _card found it, so a decoration shown with the fallback
    // star cannot be bought.
    c.enabled = !owned && gs_.coins >= d.price && c.picture == d.id;
    out.push_back(std::move(c));
  }
  return out;
}

ShopResult ShopModel::buy_decor(std::string_view id) {
  const DecorEntry* d = find_entry(GameState::DECOR, id);
  // Asks for the picture again, as the card did, so the command refuses what the button would not
  // offer.
  if (!d || contains(gs_.owned_decor, id) || !picture_exists_ || !picture_exists_(std::string(id))) return refused();
  if (!gs_.buy_decor(id)) return refused(gs_.T(SHORT));
  return done(true);
}

}  // namespace mopli
