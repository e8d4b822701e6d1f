#pragma once
// StudioModel: the home studio's rules, without a screen. It keeps which pieces are on display
// and where (the "studio" records of GameState, read with defaults and clamped to the room),
// which piece is selected and which is dragged, and which sheet of the drawer is open; it
// turns the game state into the drawer's cards. Purchases and looks are asked of GameState;
// nothing here knows a widget, a node or a sound.
//
// Every change to a piece (drag end, flip, resize, put away, bring out) is written to
// "studio" and saved at once. What the commands lead to goes out as synchronous signals, so
// the screen can animate and play sounds. Screen points are in the room area's pixels.
#include <functional>
#include <string>
#include <vector>

#include "platform/math2d.h"
#include "platform/safe_area.h"
#include "platform/signal.h"
#include "studio/studio_room.h"

namespace mopli {

class GameState;

enum class DrawerSheet { none, furniture, looks, home };
enum class PieceChange { placed, flipped, resized, restyled };

struct StudioPiece {
  std::string id, picture;  // picture: the current look's
  Placement place;
  bool floor = false;
};

// A card of a drawer sheet: a piece, a look (id "" for the plain one) or a finish.
struct DrawerCard {
  std::string id, name, picture, button;  // name and button translated, prices filled
  bool enabled = false;
  bool price = false;   // the button shows a price
  bool in_use = false;  // filled light green, button grey
  bool gold = false;    // a gold border: the royal look or finish, not in use
};

// A card's button in use and when owned; otherwise it shows the price.
struct CardCaptions {
  const char* in_use;
  const char* owned;
};

// What a card's press did: refused (nothing changed), or done, and whether coins were spent.
struct CardResult {
  bool done = false;
  bool bought = false;
};

class StudioModel : public Lifetime {
 public:
  // `aspect` gives a picture's width over its height, 0 when it is missing (such a piece
  // takes a square). Entering: the first visit puts the owned pieces at their places; records
  // of pieces not owned and records of unknown ids that are not well formed are dropped, the
  // others rewritten whole; the state is saved when anything changed.
  StudioModel(GameState& gs, std::function<float(const std::string&)> aspect = {});

  // ---- The room ----
  // The room area's size and the safe insets; pieces keep their fractions.
  void set_view(Vec2 size, Insets safe);
  const RoomGeometry& geometry() const { return geo_; }
  // Pieces on display, in the order of the records.
  const std::vector<StudioPiece>& pieces() const { return pieces_; }
  const StudioPiece* piece(const std::string& id) const;
  bool on_display(const std::string& id) const { return piece(id) != nullptr; }
  // The piece's rectangle on the screen at its current centre (the drag's while dragged),
  // kept inside the part of the room that shows. The record keeps the place the player chose,
  // so a piece moved in on a narrow screen stands at its own place again on a wider one.
  Rect2 piece_rect(const std::string& id) const;
  // Pieces back to front: floor pieces first, then by the bottom edge on the screen.
  std::vector<std::string> depth_order() const;
  // "place_" and the piece's "sound".
  static std::string place_sound(const std::string& id);
  std::string wall_picture() const;  // "home_wall_<current>"
  std::string floor_picture() const;

  // ---- Selection and dragging ----
  const std::string& selected() const { return selected_; }
  const std::string& dragged() const { return drag_id_; }
  bool tools_shown() const;
  // Selects a piece on display, or none with ""; selecting a piece hides the drawer panel.
  void select(const std::string& id);
  // A press on a piece: selects it and starts dragging it. False for a piece not on display.
  bool press_piece(const std::string& id, Vec2 pointer);
  // Moves the dragged piece: its centre is the pointer plus the offset at the press, kept 20
  // pixels inside the sides, 150 + top inset below the top and 200 + bottom inset above the
  // bottom, and the whole piece inside the screen. Returns the centre.
  Vec2 drag_to(Vec2 pointer);
  // Ends the drag and stores the place (unchanged when the piece did not move).
  void release();
  // A press on the room outside every piece: selects none, hides the drawer panel.
  void press_room();

  // ---- Piece actions, on the selected piece ----
  void flip();
  void shrink() { _resize(-1); }
  void enlarge() { _resize(+1); }
  void put_away();
  // An owned piece not on display comes out at its default place (x kept 0.12 inside the
  // visible fractions) and is selected. False when it cannot.
  bool bring_out(const std::string& id);

  // ---- The drawer ----
  DrawerSheet sheet() const { return sheet_; }
  const std::string& looks_id() const { return looks_id_; }
  const std::string& home_kind() const { return home_kind_; }
  void open_drawer(bool show);
  void open_looks(const std::string& id);  // nothing for ""
  void open_home(const std::string& kind);
  // The bottom bar: "Đồ nội thất" toggles the furniture sheet, "Tường & sàn" opens the walls
  // and floors on the tab last used; both select none first.
  void press_furniture();
  void press_home();
  std::vector<DrawerCard> furniture_cards() const;
  std::vector<DrawerCard> look_cards() const;  // of looks_id()
  std::vector<DrawerCard> home_cards() const;  // of home_kind()
  std::string looks_title() const;
  // Card presses: shown on display / bought and brought out; a look worn; a finish used.
  CardResult press_furniture_card(const std::string& id);
  CardResult press_look(const std::string& theme);
  // A piece on display wears a look (bought when not owned); refused when already worn.
  CardResult use_look(const std::string& id, const std::string& theme);
  CardResult press_finish(const std::string& finish);

  int64_t coins() const;

  // ---- Signals ----
  Signal<std::string, PieceChange> piece_changed;
  Signal<std::string> piece_out;     // brought out, now selected
  Signal<std::string> piece_stored;  // put away
  Signal<std::string> finish_changed;  // "wall" or "floor"
  Signal<> changed;                  // selection, drawer or coins

 private:
  StudioPiece* _piece(const std::string& id);
  void _enter();
  void _store(const StudioPiece& p);
  void _resize(int steps);
  Vec2 _piece_size(const StudioPiece& p) const;
  Vec2 _clamp_drag(Vec2 centre, Vec2 size) const;
  std::string _price(int64_t price) const;
  DrawerCard _card(std::string id, std::string name, std::string picture, bool in_use, bool owned, int64_t price,
                   CardCaptions captions) const;

  GameState& gs_;
  std::function<float(const std::string&)> aspect_;
  RoomGeometry geo_;
  Insets safe_;
  std::vector<StudioPiece> pieces_;
  std::string selected_, drag_id_;
  Vec2 drag_off_, drag_centre_;
  bool drag_moved_ = false;
  DrawerSheet sheet_ = DrawerSheet::none;
  std::string looks_id_;
  std::string home_kind_ = "wall";
};

}  // namespace mopli
