// Entering the studio, the room with its wall, floor and pieces, touch on the pieces, the top,
// bottom and tools bars, and the hint.
#include "studio/studio_screen.h"

#include <algorithm>
#include <array>

#include "audio/sfx.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "state/game_state.h"
#include "ui/coin_pill.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float TOP_GAP = 16, BAR_SIDE = 14;
constexpr float BOTTOM_TOP = 132, BOTTOM_BOTTOM = 16;
// Distances from the bottom edge, before the safe inset: the tools bar ends at 148, which leaves
// 16 above the bottom bar's top at 132.
constexpr float TOOLS_TOP = 236, TOOLS_BOTTOM = 148;
constexpr float HINT_TOP = 150, HINT_HALF_W = 310;
constexpr double HINT_SEC = 5, HINT_FADE_SEC = 0.5;
constexpr Color VIOLET = Color::hex(0x9B7FD0);
constexpr Color MUTED_RED = Color::hex(0xD0857A);
constexpr Color HINT_FILL{0.29f, 0.38f, 0.37f, 0.95f};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GLOW{1.18f, 1.16f, 1.0f, 1};
constexpr Vec2 LIFTED{1.06f, 1.06f}, SQUASHED{0.97f, 1.02f}, ONE{1, 1};
constexpr int PLACE_BUZZ_MS = 25;
constexpr const char* HINT =
    "Kéo đồ để di chuyển. Chạm một món để đổi ngoại hình, lật, đổi cỡ hoặc cất đi.";

// A button of the tools bar. The action is a StudioModel method without arguments, so one loop can
// connect them all; shrink() and enlarge() fit this where _resize() with its step count would not.
struct Tool {
  const char* name;
  const char* text;
  Color col;
  void (StudioModel::*action)();
};
constexpr std::array TOOLS = {
    Tool{"flip", "Lật", UIKit::TEAL, &StudioModel::flip},
    Tool{"smaller", "Nhỏ", UIKit::TEAL, &StudioModel::shrink},
    Tool{"bigger", "To", UIKit::TEAL, &StudioModel::enlarge},
    Tool{"away", "Cất đi", MUTED_RED, &StudioModel::put_away},
};

// The aspect function given to the model. A missing or empty picture gives 0, which the model
// reads as "draw the piece square" or "leave the finish out".
float picture_aspect(const std::string& name) {
  TexturePtr t = picture_texture(name);
  return t && t->height() > 0 ? float(t->width()) / float(t->height()) : 0.0f;
}

}  // namespace

// Only keeps the services and switches. The building waits for entered(), which needs the tree for
// the insets and the view size.
StudioScreen::StudioScreen(ScreenServices sv, Switches sw) : sv_(sv), switches_(std::move(sw)) { name = "studio"; }

StudioScreen::~StudioScreen() = default;

// The order matters: the insets come first because the model and the bars use them, then the model
// because the room asks it for pictures, then the widgets. The signals are connected once the
// parts their handlers use exist, and _layout() and _on_changed() are then called by hand to show
// the first state.
void StudioScreen::entered() {
  if (entered_) return;
  entered_ = true;
  safe_ = UIKit::safe_insets(*tree(), switches_);
  sv_.sfx.play_music("music_town");
  model_ = std::make_unique<StudioModel>(sv_.state, picture_aspect);
  model_->set_view(tree()->visible_size(), safe_);
  _build_room();
  // Adds the pictures without texture or place; _layout() below fills them in.
  for (const StudioPiece& p : model_->pieces()) _add_piece(p.id);
  _build_top();
  _build_tools();
  _build_bottom();
  auto& drawer_layer = add<Layer>();
  parts_.drawer = &drawer_layer.add<Panel>(UIKit::box(UIKit::CREAM, 34, UIKit::BORDER, 4, true, {14, 12, 14, 12}));
  parts_.drawer->name = "drawer";
  // From 462 to 142 above the bottom edge, so the panel is 320 high and starts 10 above the bottom
  // bar.
  parts_.drawer->anchor(Anchors::bottom_wide(), {10, -(462 + safe_.bottom), -10, -(142 + safe_.bottom)});
  parts_.drawer->visible = false;
  hint_layer_ = &add<Layer>();
  hint_layer_->name = "hint_layer";

  model_->changed.connect([this] { _on_changed(); }, this);
  model_->piece_changed.connect([this](std::string id, PieceChange c) { _on_piece_changed(id, c); }, this);
  model_->piece_out.connect([this](std::string id) { _on_piece_out(id); }, this);
  model_->piece_stored.connect([this](std::string id) { _on_piece_stored(id); }, this);
  model_->finish_changed.connect([this](std::string kind) { _restyle_home(kind); }, this);
  tree()->size_changed.connect([this] { _on_resize(); }, this);
  _layout();
  _on_changed();

  if (!sv_.state.seen("studio_hint")) {
    // Marked as seen when it is shown, so the hint appears on the first visit only.
    sv_.state.set_seen("studio_hint");
    _show_hint(HINT);
  }
  if (switches_.has("--studio-shots")) _shots();
}

void StudioScreen::_tap() { sv_.sfx.play("tap"); }

// Null when the id has no picture, also for "", which is what the model's dragged() gives when
// nothing is dragged.
Picture* StudioScreen::piece(const std::string& id) const {
  for (auto& [pid, pic] : parts_.pieces)
    if (pid == id) return pic;
  return nullptr;
}

Button* StudioScreen::tool(const std::string& name) const {
  for (auto& [n, b] : parts_.tools)
    if (n == name) return b;
  return nullptr;
}

// Finds buttons of the open sheet only, as _show_drawer() empties the list before each rebuild.
// The id "" is a real one here: the plain look.
Button* StudioScreen::card_button(const std::string& id) const {
  for (auto& [n, b] : parts_.card_buttons)
    if (n == id) return b;
  return nullptr;
}

// ---- The room ----

void StudioScreen::_build_room() {
  auto& layer = add<Layer>();
  auto& room = layer.add<Widget>();
  room.name = "room";
  room.fill_parent();
  room.layout.clip_contents = true;
  // The background and the piece layer ignore the pointer while each piece stops it, so a press
  // that reaches the room has hit no piece.
  room.pointer_down.connect([this](Vec2) { model_->press_room(); }, this);
  parts_.room = &room;
  auto& bg = room.add<Widget>();
  bg.name = "bg";
  bg.filter = Filter::Ignore;
  bg.fill_parent();
  // Added before the wall and therefore behind it; _restyle_home() keeps that order when it puts a
  // fading copy between them.
  parts_.floor = &bg.add<Picture>(nullptr, Picture::Fit::Stretch);
  parts_.wall = &bg.add<Picture>(nullptr, Picture::Fit::Stretch);
  auto& pieces = room.add<Widget>();
  pieces.name = "pieces";
  pieces.filter = Filter::Ignore;
  pieces.fill_parent();
  parts_.piece_layer = &pieces;
  _show_finishes();
}

// Sets textures only; the bands stay where _layout() put them. A finish without a picture shows
// the base picture instead.
void StudioScreen::_show_finishes() {
  auto pick = [](const std::string& name, const char* base) {
    TexturePtr t = picture_texture(name);
    return t ? t : picture_texture(base);
  };
  parts_.wall->texture = pick(model_->wall_picture(), "home_wall_base");
  parts_.floor->texture = pick(model_->floor_picture(), "home_floor_base");
}

// The new picture has no texture or rectangle until _layout_piece() runs. The piece layer owns it,
// and parts_.pieces holds a plain pointer that must be removed before the picture is freed.
Picture& StudioScreen::_add_piece(const std::string& id) {
  auto& pic = parts_.piece_layer->add<Picture>(nullptr, Picture::Fit::Stretch);
  pic.name = id;
  pic.filter = Filter::Stop;
  _connect_piece(pic, id);
  parts_.pieces.emplace_back(id, &pic);
  return pic;
}

void StudioScreen::_connect_piece(Picture& pic, const std::string& id) {
  Picture* p = &pic;
  pic.pointer_down.connect(
      [this, p, id](Vec2 local) {
        // The model works in screen points, so the local point is converted first. The press emits
        // changed at once: the glow is set and the drawer hidden before the lift begins.
        if (!model_->press_piece(id, p->to_global(local))) return;
        sv_.sfx.play("lift", -4);
        _scale_anim(*p, p->scale, to(&p->scale, LIFTED, 0.12));
        // In front of everything while it is dragged.
        parts_.piece_layer->adopt(parts_.piece_layer->release_child(*p));
        parts_.piece_layer->children_changed();
      },
      this);
  pic.pointer_drag.connect(
      [this, p, id](Vec2 local) {
        // Drag events count only for the piece the model is dragging; if another piece has been
        // pressed since, this one stays still.
        if (model_->dragged() != id) return;
        model_->drag_to(p->to_global(local));
        // Only the position follows the pointer. The rectangle comes from the model, which has
        // already kept the centre within the margins.
        p->position = model_->piece_rect(id).pos;
      },
      this);
  pic.pointer_up.connect(
      [this, id](Vec2) {
        // The rest happens through the placed signal: new layout, squash back to full size,
        // sorting and sound.
        if (model_->dragged() == id) model_->release();
      },
      this);
}

// Stops the running scale animation first, since two of them would write the same scale. Callers
// that pass the current scale as the start continue from wherever the last one was, without a
// jump.
void StudioScreen::_scale_anim(Picture& pic, Vec2 from, Anim a) {
  if (pic.scale_anim && pic.tree()) pic.tree()->stop_anim(pic.scale_anim);
  pic.scale = from;
  pic.scale_anim = pic.animate(std::move(a));
}

void StudioScreen::_layout() {
  const RoomGeometry& geo = model_->geometry();
  // The wall reaches 2 room pixels below the line where the floor begins. The overlap closes the
  // seam between the two, and the wall in front hides it.
  for (auto [pic, band] : {std::pair{parts_.wall, geo.band(0, GameState::HOME_LINE + 2)},
                           std::pair{parts_.floor, geo.band(GameState::HOME_LINE, ROOM.y)}}) {
    pic->position = band.pos;
    pic->layout.min_size = band.size;
  }
  for (auto& [id, _] : parts_.pieces) _layout_piece(id);
  // After the loop, because _sort() replaces the list being walked.
  _sort();
}

// Copies the model's view of one piece into its picture. It leaves the scale alone, so it can run
// in the middle of a scale animation.
void StudioScreen::_layout_piece(const std::string& id) {
  Picture* pic = piece(id);
  const StudioPiece* p = model_->piece(id);
  if (!pic || !p) return;
  Rect2 r = model_->piece_rect(id);
  pic->texture = picture_texture(p->picture);
  pic->position = r.pos;
  pic->layout.min_size = r.size;
  pic->size = r.size;
  // The centre of the rectangle, so that lifting, squashing and springing scale the piece on the
  // spot.
  pic->pivot = r.size * 0.5f;
  pic->flip_h = p->place.mirror;
}

// Brings the child order of the piece layer in line with the model's depth order. Taking each
// picture out and adopting it again puts it last, so going from back to front leaves the front
// piece on top. A picture fading out after being put away is no longer listed and ends up behind
// the others.
void StudioScreen::_sort() {
  std::vector<std::pair<std::string, Picture*>> sorted;
  for (const std::string& id : model_->depth_order())
    if (Picture* pic = piece(id)) sorted.emplace_back(id, pic);
  // The held piece stays in front whatever its depth, as the press put it there. It takes its
  // place by depth at the sort after the release, when dragged() is empty.
  if (Picture* held = piece(model_->dragged())) {
    std::erase_if(sorted, [&](const auto& e) { return e.second == held; });
    sorted.emplace_back(model_->dragged(), held);
  }
  Widget& layer = *parts_.piece_layer;
  for (auto& [_, pic] : sorted) layer.adopt(layer.release_child(*pic));
  layer.children_changed();
  parts_.pieces = std::move(sorted);
}

void StudioScreen::_on_resize() {
  // The pieces keep their room fractions, so a new view only needs a new layout. The insets are
  // those measured on entering.
  model_->set_view(tree()->visible_size(), safe_);
  _layout();
}

void StudioScreen::_on_changed() {
  parts_.coin_pill->set_value(model_->coins());
  for (auto& [id, pic] : parts_.pieces) {
    // GLOW and WHITE both have alpha 1, so the picture's own alpha is put back after the colour
    // changes.
    float a = pic->modulate.a;
    pic->modulate = id == model_->selected() ? GLOW : WHITE;
    pic->modulate.a = a;
  }
  parts_.tools_bar->visible = model_->tools_shown();
  _show_drawer();
}

void StudioScreen::_placed_sound(const std::string& id) {
  sv_.sfx.play(StudioModel::place_sound(id));
  sv_.sfx.buzz(PLACE_BUZZ_MS);
}

// Runs inside the model's command, after the change has been stored. The layout comes first, so
// that the animation and the sort start from the new rectangle and picture.
void StudioScreen::_on_piece_changed(const std::string& id, PieceChange c) {
  Picture* pic = piece(id);
  if (!pic) return;
  _layout_piece(id);
  switch (c) {
    case PieceChange::placed:
      // From the lifted scale, normally 1.06, down to the squashed shape and then to full size, as
      // if the piece settles.
      _scale_anim(*pic, pic->scale, seq({to(&pic->scale, SQUASHED, 0.07), to(&pic->scale, ONE, 0.12)}));
      _sort();
      _placed_sound(id);
      break;
    case PieceChange::flipped: sv_.sfx.play("lift", -6); break;
    case PieceChange::resized:
      // A new size moves the bottom edge, which decides the depth.
      _sort();
      sv_.sfx.play("tap", -4);
      break;
    case PieceChange::restyled: _restyle(id); break;
  }
}

// Comes before the model selects the piece, so the picture is in the list when the changed signal
// looks for the selected one. It must be added first, because _layout_piece() finds it through
// that list.
void StudioScreen::_on_piece_out(const std::string& id) {
  Picture& pic = _add_piece(id);
  _layout_piece(id);
  _sort();
  _scale_anim(pic, {0.6f, 0.6f}, to(&pic.scale, ONE, 0.3, ease_back_out));
  _placed_sound(id);
}

void StudioScreen::_on_piece_stored(const std::string& id) {
  Picture* pic = piece(id);
  if (!pic) return;
  // Taken off the list before the fade, so that layout, sorting and glow no longer touch a picture
  // the model has forgotten. If the same piece is brought out again meanwhile, it gets a new
  // picture of its own.
  std::erase_if(parts_.pieces, [&](const auto& e) { return e.second == pic; });
  // The fading picture takes no more presses.
  pic->filter = Filter::Ignore;
  sv_.sfx.play("lift");
  _scale_anim(*pic, pic->scale,
              seq({par({to(&pic->scale, Vec2{0.3f, 0.3f}, 0.2), to(&pic->modulate.a, 0.0f, 0.2)}),
                   call([pic] { pic->queue_free(); })}));
}

// ---- Bars ----

void StudioScreen::_build_top() {
  auto& layer = add<Layer>();
  auto& top = layer.add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {14, 12, 18, 12}));
  top.name = "top";
  float y = TOP_GAP + safe_.top;
  top.anchor(Anchors::top_wide(), {BAR_SIDE, y, -BAR_SIDE, y});
  parts_.top = &top;
  auto& row = top.add<Row>(14);
  auto& back = row.add(UIKit::round_button("‹", UIKit::TEAL, 66, 46));
  back.layout.v_align = Align::Center;
  back.pressed.connect(
      [this] {
        // Played here because the change of screen sends no model signal that would make a sound.
        _tap();
        tree()->change_screen("scenes/hub");
      },
      this);
  parts_.back_btn = &back;
  parts_.title = &row.add(UIKit::label("Nhà của Mopli", 32, UIKit::INK, 3));
  parts_.title->layout.h_expand = true;
  parts_.title->layout.v_align = Align::Center;
  parts_.title->set_overrun(Label::Overrun::Ellipsis);
  parts_.coin_pill = &row.add<CoinPill>();
  parts_.coin_pill->layout.v_align = Align::Center;
}

void StudioScreen::_build_bottom() {
  auto& layer = add<Layer>();
  auto& bar = layer.add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {12, 10, 12, 10}));
  bar.name = "bottom_bar";
  bar.anchor(Anchors::bottom_wide(), {BAR_SIDE, -(BOTTOM_TOP + safe_.bottom), -BAR_SIDE, -(BOTTOM_BOTTOM + safe_.bottom)});
  auto& row = bar.add<Row>(12);
  // The two buttons differ only in text, colour and the model method they call. The sheet itself
  // opens through the changed signal, not here.
  auto add_btn = [&](const char* text, Color col, void (StudioModel::*press)()) -> Button& {
    auto& b = row.add(UIKit::button(text, col, 30, 80));
    b.layout.h_expand = true;
    b.pressed.connect(
        [this, press] {
          _tap();
          ((*model_).*press)();
        },
        this);
    return b;
  };
  parts_.furniture_btn = &add_btn("Đồ nội thất", UIKit::GREEN, &StudioModel::press_furniture);
  parts_.home_btn = &add_btn("Tường & sàn", UIKit::TEAL, &StudioModel::press_home);
}

void StudioScreen::_build_tools() {
  auto& layer = add<Layer>();
  auto& bar = layer.add<Panel>(UIKit::box(UIKit::CARD, 30, UIKit::BORDER, 3, true, {10, 6, 10, 6}));
  bar.name = "tools_bar";
  bar.anchor(Anchors::bottom_wide(), {BAR_SIDE, -(TOOLS_TOP + safe_.bottom), -BAR_SIDE, -(TOOLS_BOTTOM + safe_.bottom)});
  // Hidden until _on_changed() finds a selected piece and no looks or home sheet open.
  bar.visible = false;
  parts_.tools_bar = &bar;
  auto& row = bar.add<Row>(8);
  // Not part of TOOLS, because open_looks() needs the id of the selected piece.
  auto& looks = row.add(UIKit::button("Ngoại hình", VIOLET, 24, 72));
  looks.layout.h_expand = true;
  looks.pressed.connect(
      [this] {
        if (model_->selected().empty()) return;
        _tap();
        // The selection stays while the looks sheet is open; the bar hides because of the sheet
        // and returns if that closes with the piece still selected.
        model_->open_looks(model_->selected());
      },
      this);
  parts_.tools.emplace_back("looks", &looks);
  for (const Tool& t : TOOLS) {
    auto& b = row.add(UIKit::button(t.text, t.col, 24, 72));
    b.layout.h_expand = true;
    auto action = t.action;
    // No tap sound here, unlike the looks button: the handlers of the signals these actions send
    // play a sound for each.
    b.pressed.connect([this, action] { ((*model_).*action)(); }, this);
    parts_.tools.emplace_back(t.name, &b);
  }
}

// Shows one hint at a time for 5 seconds plus a fade of half a second. An earlier hint is queued
// for freeing first.
void StudioScreen::_show_hint(const std::string& text) {
  if (parts_.hint) parts_.hint->queue_free();
  float y = HINT_TOP + safe_.top;
  auto& hint = hint_layer_->add<Panel>(UIKit::box(HINT_FILL, 24, UIKit::CLEAR, 0, true, {24, 16, 24, 18}));
  hint.name = "hint";
  // Lets presses through, so the pieces under the hint can be used while it shows.
  hint.filter = Filter::Ignore;
  hint.anchor(Anchors::top_center(), {-HINT_HALF_W, y, HINT_HALF_W, y});
  auto& l = hint.add(UIKit::label(text, 26, WHITE, 2));
  l.set_wrap(true);
  l.set_text_align(Align::Center);
  parts_.hint = &hint;
  Panel* p = &hint;
  hint.animate(seq({wait(HINT_SEC), to(&hint.modulate.a, 0.0f, HINT_FADE_SEC), call([this, p] {
                      // Only when this is still the current hint: a newer one may have taken its
                      // place, and its pointer must stay.
                      if (parts_.hint == p) parts_.hint = nullptr;
                      p->queue_free();
                    })}));
}

}  // namespace mopli
