// The drawer: which sheet is open, the cards of the three sheets, and what their presses do.
#include <algorithm>

#include "state/game_state.h"
#include "state/text_fill.h"
#include "studio/studio_model.h"

namespace mopli {

namespace {

constexpr CardCaptions PIECE{"Đang bày", "Bày ra"}, LOOK{"Đang dùng", "Dùng"};

}  // namespace

void StudioModel::open_drawer(bool show) {
  sheet_ = show ? DrawerSheet::furniture : DrawerSheet::none;
  changed.emit();
}

// Leaves the selection as it is; tools_shown() is false while this sheet is open. For an id not on
// display nothing changes and no signal goes out.
void StudioModel::open_looks(const std::string& id) {
  if (!on_display(id)) return;
  looks_id_ = id;
  sheet_ = DrawerSheet::looks;
  changed.emit();
}

// Anything but "floor" counts as "wall". kind may be home_kind_ itself, as from press_home(); it
// is compared before the assignment, so the alias does no harm.
void StudioModel::open_home(const std::string& kind) {
  home_kind_ = kind == "floor" ? "floor" : "wall";
  sheet_ = DrawerSheet::home;
  changed.emit();
}

void StudioModel::press_furniture() {
  select("");
  // Whichever sheet is open, the press closes it; the furniture sheet opens only from none.
  open_drawer(sheet_ == DrawerSheet::none);
}

void StudioModel::press_home() {
  select("");
  open_home(home_kind_);
}

std::string StudioModel::_price(int64_t price) const {
  return fill_text(gs_.T("%d xu"), {std::to_string(price)});
}

// The order of the cases matters: a card in use stays disabled whether owned or not, an owned one
// can be pressed, and the rest show a price. At price 100, 99 coins give a disabled "100 xu" and
// 100 coins an enabled one.
DrawerCard StudioModel::_card(std::string id, std::string name, std::string picture, bool in_use, bool owned,
                              int64_t price, CardCaptions captions) const {
  DrawerCard c{std::move(id), gs_.T(name), std::move(picture)};
  c.in_use = in_use;
  if (in_use) {
    c.button = gs_.T(captions.in_use);
  } else if (owned) {
    c.button = gs_.T(captions.owned);
    c.enabled = true;
  } else {
    c.button = _price(price);
    c.price = true;
    c.enabled = gs_.coins >= price;
  }
  return c;
}

std::vector<DrawerCard> StudioModel::furniture_cards() const {
  std::vector<DrawerCard> cards;
  for (const FurnitureEntry& f : GameState::FURNITURE) {
    std::string id(f.id);
    bool owned = std::find(gs_.furniture.begin(), gs_.furniture.end(), id) != gs_.furniture.end();
    cards.push_back(_card(id, std::string(f.name), gs_.fskin_tex(id), on_display(id), owned, f.price, PIECE));
  }
  return cards;
}

namespace {

// The theme a piece wears: its look when owned, else "" (its own picture).
std::string worn_theme(const GameState& gs, const std::string& id) {
  auto it = gs.fskin.find(id);
  return it != gs.fskin.end() && gs.fskin_owned(id, it->second) ? it->second : "";
}

}  // namespace

std::vector<DrawerCard> StudioModel::look_cards() const {
  std::vector<DrawerCard> cards;
  // The piece may have been put away since the sheet was opened; then there are no cards.
  if (!on_display(looks_id_)) return cards;
  const std::string worn = worn_theme(gs_, looks_id_);
  // The plain look has the id "", the same value worn_theme() gives when no owned look is worn. It
  // is passed as owned, so its button never shows a price.
  cards.push_back(_card("", "Nguyên bản", looks_id_, worn.empty(), true, 0, LOOK));
  for (const FurnTheme& t : GameState::FURN_THEMES) {
    std::string th(t.id);
    if (!gs_.fskin_available(looks_id_, th)) continue;
    DrawerCard c = _card(th, std::string(t.name), looks_id_ + "_" + th, worn == th, gs_.fskin_owned(looks_id_, th),
                         GameState::fskin_price(looks_id_, th), LOOK);
    c.gold = th == "royal" && !c.in_use;
    cards.push_back(std::move(c));
  }
  return cards;
}

std::vector<DrawerCard> StudioModel::home_cards() const {
  std::vector<DrawerCard> cards;
  const std::string& current = gs_.home_current(home_kind_);
  for (const HomeFinish& h : GameState::home_table(home_kind_)) {
    std::string id(h.id), picture = "home_" + home_kind_ + "_" + id;
    // A finish whose picture is missing has aspect 0 and is left out of the sheet.
    if (!(aspect_(picture) > 0)) continue;
    DrawerCard c = _card(id, std::string(h.name), picture, id == current, gs_.home_owned(home_kind_, id), h.price, LOOK);
    c.gold = id == "royal" && !c.in_use;
    cards.push_back(std::move(c));
  }
  return cards;
}

std::string StudioModel::looks_title() const {
  const FurnitureEntry* f = find_entry(GameState::FURNITURE, looks_id_);
  return fill_text(gs_.T("Ngoại hình: %s"), {f ? gs_.T(f->name) : ""});
}

CardResult StudioModel::press_furniture_card(const std::string& id) {
  if (on_display(id) || !find_entry(GameState::FURNITURE, id)) return {};
  // Read before buying, because afterwards the piece is owned and the result could no longer tell
  // that coins were spent.
  bool owned = std::find(gs_.furniture.begin(), gs_.furniture.end(), id) != gs_.furniture.end();
  if (!owned && !gs_.buy_furniture(id)) return {};
  sheet_ = DrawerSheet::none;
  // Its select() emits changed, which also brings the new coin count to the screen.
  bring_out(id);
  return {true, !owned};
}

CardResult StudioModel::press_look(const std::string& theme) { return use_look(looks_id_, theme); }

// Ownership is read before use_fskin() because that call may buy the look. A refusal there leaves
// the piece as it was, with no signal.
CardResult StudioModel::use_look(const std::string& id, const std::string& theme) {
  StudioPiece* p = _piece(id);
  if (!p || worn_theme(gs_, p->id) == theme) return {};
  bool owned = gs_.fskin_owned(p->id, theme);
  if (!gs_.use_fskin(p->id, theme)) return {};
  // Must come before the signals: the screen lays the piece out again from this picture name while
  // piece_changed runs.
  p->picture = gs_.fskin_tex(p->id);
  piece_changed.emit(p->id, PieceChange::restyled);
  changed.emit();
  return {true, !owned};
}

CardResult StudioModel::press_finish(const std::string& finish) {
  // A copy, so that the purchase and the signal name the same kind even if a listener changes the
  // open tab.
  const std::string kind = home_kind_;
  if (gs_.home_current(kind) == finish) return {};
  bool owned = gs_.home_owned(kind, finish);
  if (!gs_.use_home(kind, finish)) return {};
  finish_changed.emit(kind);
  changed.emit();
  return {true, !owned};
}

}  // namespace mopli
