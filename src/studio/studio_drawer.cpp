// The drawer panel's three sheets (furniture, looks, walls and floors), each a sideways
// scrolling row of cards rebuilt from the model, restyling a piece after a new look, and the
// cross-fade of a new wall or floor.
#include "audio/sfx.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_area.h"
#include "studio/studio_screen.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color IN_USE_FILL = Color::hex(0xE4F3E8);
constexpr Color TAB_OFF = Color::hex(0xF1E6D2);
constexpr float CARD_GAP = 10, SCROLL_DEAD_ZONE = 10;
constexpr float PIECE_CARD_W = 176, PIECE_PIC = 120;
constexpr float LOOK_CARD_W = 160, LOOK_PIC = 104;
constexpr float FINISH_CARD_W = 170;
constexpr Vec2 FINISH_PIC{158, 92};
constexpr int BOUGHT_BUZZ_MS = 30, FINISH_BUZZ_MS = 20, PLACE_BUZZ_MS = 25;
constexpr double FINISH_FADE_SEC = 0.45;

// Gives the four style slots of the button one style, so an open or closed tab keeps its look in
// each of them.
void style_all(Button& b, const BoxStyle& s) { b.set_styles({s, s, s, s}); }

}  // namespace

// Rebuilds the whole panel from the model. It runs on every changed signal, so cards, prices and
// captions need no updating of their own, and no pointer to a card should be kept across a model
// command.
void StudioScreen::_show_drawer() {
  // The old sheet is hidden at once and freed at the end of the frame: the press that
  // replaced it may still be running inside it.
  Panel& panel = *parts_.drawer;
  for (const auto& old : panel.children()) {
    old->queue_free();
    old->visible = false;
  }
  // These point into the sheet being freed, so they are cleared before the new one is built. An
  // old entry left in card_buttons would also be found first by card_button() when both sheets
  // have a card with the same id.
  parts_.drawer_title = nullptr;
  parts_.drawer_scroll = nullptr;
  parts_.cards.clear();
  parts_.card_buttons.clear();
  parts_.tabs.clear();
  shown_sheet_ = model_->sheet();
  panel.visible = shown_sheet_ != DrawerSheet::none;
  switch (shown_sheet_) {
    case DrawerSheet::none: break;
    case DrawerSheet::furniture: _open_furniture(); break;
    case DrawerSheet::looks: _open_looks(); break;
    case DrawerSheet::home: _open_home(); break;
  }
}

// Makes the scrolling row a sheet puts its cards in. The furniture sheet hangs it straight into
// the drawer, the others into a column below their title or tabs.
Row& StudioScreen::_sheet_row(Widget& parent) {
  auto& scroll = parent.add<ScrollArea>(false, true);
  scroll.dead_zone = SCROLL_DEAD_ZONE;
  scroll.layout.v_expand = true;
  parts_.drawer_scroll = &scroll;
  return scroll.add<Row>(CARD_GAP);
}

// Builds one card and records it and its button under the card's id; the caller then connects the
// press through card_button(). With crop the picture takes FINISH_PIC and pic_px is not used.
Panel& StudioScreen::_add_card(Row& row, const DrawerCard& c, float min_w, float pic_px, bool crop) {
  // In use wins over gold for the edge colour.
  Color edge = c.in_use ? UIKit::GREEN : c.gold ? UIKit::GOLD : UIKit::BORDER;
  auto& card = row.add<Panel>(UIKit::box(c.in_use ? IN_USE_FILL : UIKit::CARD, 24, edge, c.gold ? 4 : 3, false,
                                         {10, 8, 10, 8}));
  card.name = "card_" + c.id;
  card.filter = Filter::Pass;
  card.layout.min_size.x = min_w;
  auto& col = card.add<Column>(4);
  TexturePtr tex = picture_texture(c.picture);
  if (crop) {
    auto& pic = col.add<Picture>(tex, Picture::Fit::Cover);
    pic.layout.min_size = FINISH_PIC;
    pic.layout.h_align = Align::Center;
  } else {
    col.add(UIKit::icon(tex, pic_px)).layout.h_align = Align::Center;
  }
  auto& name = col.add(UIKit::label(c.name, 21, UIKit::INK, 2));
  name.set_text_align(Align::Center);
  name.set_overrun(Label::Overrun::Ellipsis);
  // The card's width less its padding of 10 on either side: a card of 176 leaves 156 for the name,
  // and a longer name ends in an ellipsis.
  name.layout.min_size.x = min_w - 20;
  auto& b = col.add(UIKit::button(c.button, c.price ? UIKit::GOLD_DARK : UIKit::GREEN, 22, 56));
  b.set_disabled(!c.enabled);
  b.name = "buy_" + c.id;
  parts_.cards.emplace_back(c.id, &card);
  parts_.card_buttons.emplace_back(c.id, &b);
  return card;
}

// Adds the coin sound and buzz only when coins were spent. The sound of the new look or finish has
// already been played by then, from the model's signals during the press.
void StudioScreen::_after_purchase(CardResult r) {
  if (!r.bought) return;
  sv_.sfx.play("coin");
  sv_.sfx.buzz(BOUGHT_BUZZ_MS);
}

void StudioScreen::_open_furniture() {
  Row& row = _sheet_row(*parts_.drawer);
  for (const DrawerCard& c : model_->furniture_cards()) {
    _add_card(row, c, PIECE_CARD_W, PIECE_PIC, false);
    // The handler outlives the loop's card, so it holds its own copy of the id.
    std::string id = c.id;
    card_button(id)->pressed.connect(
        [this, id] {
          // No buzz is added here: _on_piece_out() runs inside this call and already buzzes for
          // the placed piece.
          if (model_->press_furniture_card(id).bought) sv_.sfx.play("coin");
        },
        this);
  }
}

void StudioScreen::_open_looks() {
  auto& col = parts_.drawer->add<Column>(6);
  parts_.drawer_title = &col.add(UIKit::label(model_->looks_title(), 26, UIKit::INK, 3));
  parts_.drawer_title->set_overrun(Label::Overrun::Ellipsis);
  Row& row = _sheet_row(col);
  for (const DrawerCard& c : model_->look_cards()) {
    _add_card(row, c, LOOK_CARD_W, LOOK_PIC, false);
    // Empty for the plain look, which is a valid id for card_button() and press_look().
    std::string theme = c.id;
    card_button(theme)->pressed.connect([this, theme] { _after_purchase(model_->press_look(theme)); }, this);
  }
}

void StudioScreen::_open_home() {
  auto& col = parts_.drawer->add<Column>(8);
  auto& tabs = col.add<Row>(10);
  for (auto [kind, text] : {std::pair{"wall", "Tường"}, std::pair{"floor", "Sàn"}}) {
    auto& b = tabs.add<Button>(UIKit::T(text));
    b.layout.h_expand = true;
    b.layout.min_size.y = 52;
    // Compares the text, since home_kind() is a std::string. Opening a tab rebuilds the sheet, so
    // the colours are set once here and not changed later.
    bool open = model_->home_kind() == kind;
    style_all(b, UIKit::box(open ? UIKit::TEAL_DARK : TAB_OFF, 26, UIKit::CLEAR, 0, false, {12, 4, 12, 4}));
    b.caption().set_style(TextStyle{.size = 24, .weight = UIKit::bold()});
    Color ink = open ? Color{1, 1, 1, 1} : UIKit::INK;
    b.set_caption_colors({ink, ink, ink, ink});
    std::string k = kind;
    b.pressed.connect(
        [this, k] {
          _tap();
          model_->open_home(k);
        },
        this);
    parts_.tabs.emplace_back(kind, &b);
  }
  Row& row = _sheet_row(col);
  for (const DrawerCard& c : model_->home_cards()) {
    _add_card(row, c, FINISH_CARD_W, 0, true);
    std::string id = c.id;
    card_button(id)->pressed.connect([this, id] { _after_purchase(model_->press_finish(id)); }, this);
  }
}

// Called from _on_piece_changed() after the piece has been laid out with its new picture, so only
// the order, the spring from 0.85 back to full size and the sound are left to do.
void StudioScreen::_restyle(const std::string& id) {
  Picture* pic = piece(id);
  if (!pic) return;
  _sort();
  _scale_anim(*pic, {0.85f, 0.85f}, to(&pic->scale, Vec2{1, 1}, 0.25, ease_back_out));
  sv_.sfx.play(StudioModel::place_sound(id));
  sv_.sfx.buzz(PLACE_BUZZ_MS);
}

// Cross-fades by laying a copy with the old texture over the part, swapping the part's texture
// underneath and fading the copy out. The model emits finish_changed after the new finish is in
// use, so _show_finishes() already finds it.
void StudioScreen::_restyle_home(const std::string& kind) {
  Picture* part = kind == "wall" ? parts_.wall : parts_.floor;
  Widget& bg = *part->parent_widget();
  auto& copy = bg.add<Picture>(part->texture, Picture::Fit::Stretch);
  copy.position = part->position;
  copy.layout.min_size = part->layout.min_size;
  copy.filter = Filter::Ignore;
  if (kind == "floor") {
    // Between the floor and the wall, so that the wall stays in front.
    auto owned = bg.release_child(copy);
    // Adopting puts a child last, so floor, wall, copy becomes floor, copy, wall. The order of the
    // two adopt calls decides which one ends up in front.
    auto wall = bg.release_child(*parts_.wall);
    bg.adopt(std::move(owned));
    bg.adopt(std::move(wall));
    bg.children_changed();
  }
  // Only after the copy has taken the old texture; earlier, the copy would show the new finish and
  // nothing would seem to fade.
  _show_finishes();
  Picture* c = &copy;
  // The copy lives for FINISH_FADE_SEC and is then queued for freeing, as this call runs from its
  // own animation.
  copy.animate(seq({to(&copy.modulate.a, 0.0f, FINISH_FADE_SEC), call([c] { c->queue_free(); })}));
  sv_.sfx.play(kind == "wall" ? "place_wall" : "place_wood");
  sv_.sfx.buzz(FINISH_BUZZ_MS);
}

}  // namespace mopli
