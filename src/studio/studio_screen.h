#pragma once
// The home studio ("scenes/studio"): the view and the controller over a StudioModel. It draws
// the wall, the floor and the pieces on display, the top bar, the bottom bar, the tools bar of
// the selected piece and the drawer panel; presses become the model's commands and its
// signals become animations, sounds and rebuilt sheets. Built anew on every entry.
//
// Its parts live in files by concern:
//   studio_screen.cpp   entering, the room and its pieces, touch, the bars and the hint
//   studio_drawer.cpp   the drawer's three sheets, restyling a piece, cross-fading a finish
//   studio_shots.cpp    the capture mode of "--studio-shots"
//
// Tests drive model() and the input and read parts(); the rest is private.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim.h"
#include "platform/node.h"
#include "platform/safe_area.h"
#include "platform/switches.h"
#include "studio/studio_model.h"
#include "ui/screen_services.h"

namespace mopli {

class Button;
class CoinPill;
class Label;
class Layer;
class Panel;
class Picture;
class Row;
class ScrollArea;
class Widget;
struct DrawerCard;

class StudioScreen : public Node {
 public:
  StudioScreen(ScreenServices sv, Switches sw = {});
  ~StudioScreen() override;
  void entered() override;

  StudioModel& model() { return *model_; }

  // What the screen shows, for tests and captures; owned by the node tree. The drawer's
  // content is rebuilt whenever it changes, so its pointers hold until then.
  struct Parts {
    Widget* room = nullptr;
    Picture* wall = nullptr;
    Picture* floor = nullptr;
    Widget* piece_layer = nullptr;
    std::vector<std::pair<std::string, Picture*>> pieces;  // furniture id -> picture, back to front
    Widget* top = nullptr;
    Button* back_btn = nullptr;
    Label* title = nullptr;
    CoinPill* coin_pill = nullptr;
    Button* furniture_btn = nullptr;
    Button* home_btn = nullptr;
    Panel* tools_bar = nullptr;
    std::vector<std::pair<std::string, Button*>> tools;  // "looks", "flip", "smaller", "bigger", "away"
    Panel* drawer = nullptr;
    Label* drawer_title = nullptr;  // the looks sheet's title, else null
    ScrollArea* drawer_scroll = nullptr;
    std::vector<std::pair<std::string, Panel*>> cards;  // card id -> card, in sheet order
    std::vector<std::pair<std::string, Button*>> card_buttons;
    std::vector<std::pair<std::string, Button*>> tabs;  // "wall", "floor"
    Panel* hint = nullptr;
  };
  const Parts& parts() const { return parts_; }
  Picture* piece(const std::string& id) const;
  Button* tool(const std::string& name) const;
  Button* card_button(const std::string& id) const;

 private:
  // ---- Entering, the room and its pieces (studio_screen.cpp) ----
  void _build_room();
  void _show_finishes();
  Picture& _add_piece(const std::string& id);
  void _connect_piece(Picture& pic, const std::string& id);
  void _layout();
  void _layout_piece(const std::string& id);
  void _sort();
  void _on_resize();
  void _on_changed();
  void _on_piece_changed(const std::string& id, PieceChange c);
  void _on_piece_out(const std::string& id);
  void _on_piece_stored(const std::string& id);
  void _scale_anim(Picture& pic, Vec2 from, Anim a);
  void _placed_sound(const std::string& id);
  void _build_top();
  void _build_bottom();
  void _build_tools();
  void _show_hint(const std::string& text);
  void _tap();

  // ---- The drawer (studio_drawer.cpp) ----
  void _show_drawer();
  Row& _sheet_row(Widget& parent);
  Panel& _add_card(Row& row, const DrawerCard& card, float min_w, float pic_px, bool crop);
  void _open_furniture();
  void _open_looks();
  void _open_home();
  void _after_purchase(CardResult r);
  void _restyle(const std::string& id);
  void _restyle_home(const std::string& kind);

  // ---- Capture mode (studio_shots.cpp) ----
  void _shots();

  ScreenServices sv_;
  Switches switches_;
  std::unique_ptr<StudioModel> model_;
  Parts parts_;
  Layer* hint_layer_ = nullptr;
  Insets safe_;
  DrawerSheet shown_sheet_ = DrawerSheet::none;
  bool entered_ = false;
};

}  // namespace mopli
