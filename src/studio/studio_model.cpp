// The room: reading the records on entering, the geometry of pieces, selection, dragging and
// the piece actions.
#include "studio/studio_model.h"

#include <algorithm>
#include <cstdio>

#include "platform/content.h"
#include "state/game_state.h"

namespace mopli {

namespace {

constexpr float DRAG_SIDE = 20, DRAG_TOP = 150, DRAG_BOTTOM = 200;
constexpr float BRING_OUT_MARGIN = 0.12f;

bool owns(const GameState& gs, std::string_view id) {
  return std::find(gs.furniture.begin(), gs.furniture.end(), id) != gs.furniture.end();
}

}  // namespace

StudioModel::StudioModel(GameState& gs, std::function<float(const std::string&)> aspect)
    : gs_(gs), aspect_(std::move(aspect)) {
  // Without an aspect function, a picture that exists counts as square and a missing one as 0, so
  // home_cards() still leaves out finishes that have no picture.
  if (!aspect_)
    aspect_ = [](const std::string& name) { return content::exists("assets/img/" + name + ".png") ? 1.0f : 0.0f; };
  _enter();
}

// Turns the saved records into pieces_ and a repaired set of records. Each step that alters the
// state only marks it dirty, so entering saves at most once.
void StudioModel::_enter() {
  bool dirty = false;
  if (!gs_.studio.is_object()) {
    gs_.studio = Dict::object();
    dirty = true;
  }
  // Default places are given on the first visit only. Later, an owned piece without a record
  // counts as put away and stays so until bring_out().
  if (!gs_.seen("studio_init")) {
    gs_.set_seen("studio_init");
    for (const std::string& id : gs_.furniture)
      if (const FurnitureEntry* f = find_entry(GameState::FURNITURE, id); f && !gs_.studio.contains(id))
        gs_.studio[id] = placement_record(default_placement(*f));
    dirty = true;
  }
  // Collected apart, because gs_.studio is being iterated and must not change meanwhile.
  Dict kept = Dict::object();
  for (const auto& [id, record] : gs_.studio.items()) {
    const FurnitureEntry* f = find_entry(GameState::FURNITURE, id);
    if (!f) {
      // A piece a later content version may know: kept unseen while its record is sound.
      if (well_formed(record)) kept[id] = record;
      continue;
    }
    if (!owns(gs_, id)) {
      std::fprintf(stderr, "[studio] dropping the place of %s: not owned\n", id.c_str());
      continue;
    }
    // A damaged record is repaired here, not dropped: [1.4, 0.5] is read as x 1, y 0.5, size 1,
    // not mirrored, and written back with all four values.
    StudioPiece p{id, gs_.fskin_tex(id), read_placement(record, *f), f->floor};
    kept[id] = placement_record(p.place);
    pieces_.push_back(std::move(p));
  }
  // A record in range that placement_record() wrote reads back to the same numbers, so an
  // untouched room is not saved again.
  if (kept != gs_.studio) {
    gs_.studio = std::move(kept);
    dirty = true;
  }
  if (dirty) gs_.save();
}

// ---- The room ----

void StudioModel::set_view(Vec2 size, Insets safe) {
  geo_ = RoomGeometry(size);
  safe_ = safe;
}

const StudioPiece* StudioModel::piece(const std::string& id) const {
  auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const StudioPiece& p) { return p.id == id; });
  return it == pieces_.end() ? nullptr : &*it;
}

// Shares the search of piece(). The pointer leads into pieces_, so it must not be kept across
// bring_out() or put_away(), which add and erase elements.
StudioPiece* StudioModel::_piece(const std::string& id) { return const_cast<StudioPiece*>(piece(id)); }

// The height comes from the table, the room scale and the size factor; the width follows from the
// picture. A height of 300 at k 0.5 and size 1.2 gives 180, and an aspect of 1.5 then makes it 270
// wide.
Vec2 StudioModel::_piece_size(const StudioPiece& p) const {
  const FurnitureEntry* f = find_entry(GameState::FURNITURE, p.id);
  float h = f ? f->h * geo_.k * p.place.size : 0;
  float aspect = aspect_(p.picture);
  return {h * (aspect > 0 ? aspect : 1), h};
}

Rect2 StudioModel::piece_rect(const std::string& id) const {
  const StudioPiece* p = piece(id);
  if (!p) return {};
  Vec2 size = _piece_size(*p);
  Vec2 centre = id == drag_id_ ? drag_centre_ : geo_.keep_inside(geo_.to_screen(p->place.frac), size);
  return {centre - size * 0.5f, size};
}

// The bottom edges are worked out once, before sorting. The sort is stable, so pieces with equal
// edges keep the order of the records and do not swap places between calls.
std::vector<std::string> StudioModel::depth_order() const {
  std::vector<std::pair<std::string, float>> order;
  for (const StudioPiece& p : pieces_) order.emplace_back(p.id, piece_rect(p.id).end().y);
  auto floor = [this](const std::string& id) { return piece(id)->floor; };
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    if (floor(a.first) != floor(b.first)) return floor(a.first);
    return a.second < b.second;
  });
  std::vector<std::string> ids;
  for (auto& [id, _] : order) ids.push_back(id);
  return ids;
}

std::string StudioModel::place_sound(const std::string& id) {
  const FurnitureEntry* f = find_entry(GameState::FURNITURE, id);
  // A piece without a sound, or an unknown id, falls back to "place_wood".
  return "place_" + std::string(f && !f->sound.empty() ? f->sound : "wood");
}

std::string StudioModel::wall_picture() const { return "home_wall_" + gs_.home_current("wall"); }
std::string StudioModel::floor_picture() const { return "home_floor_" + gs_.home_current("floor"); }

int64_t StudioModel::coins() const { return gs_.coins; }

void StudioModel::_store(const StudioPiece& p) {
  gs_.studio[p.id] = placement_record(p.place);
  gs_.save();
}

// ---- Selection and dragging ----

bool StudioModel::tools_shown() const {
  return !selected_.empty() && sheet_ != DrawerSheet::looks && sheet_ != DrawerSheet::home;
}

// An id not on display selects none. Selecting none leaves the sheet alone, which
// press_furniture() needs to see whether one was open. The changed signal goes out even when the
// selection stays the same.
void StudioModel::select(const std::string& id) {
  selected_ = on_display(id) ? id : "";
  if (!selected_.empty()) sheet_ = DrawerSheet::none;
  changed.emit();
}

bool StudioModel::press_piece(const std::string& id, Vec2 pointer) {
  if (!on_display(id)) return false;
  select(id);
  // Read before drag_id_ is set: from then on piece_rect() answers with drag_centre_ itself. With
  // the centre at (400, 900) and the pointer at (430, 880) the offset is (-30, 20), so the piece
  // does not jump to the pointer.
  drag_centre_ = piece_rect(id).center();
  drag_off_ = drag_centre_ - pointer;
  drag_id_ = id;
  drag_moved_ = false;
  return true;
}

Vec2 StudioModel::_clamp_drag(Vec2 c, Vec2 size) const {
  Vec2 lo{DRAG_SIDE, DRAG_TOP + safe_.top}, hi{geo_.screen.x - DRAG_SIDE, geo_.screen.y - DRAG_BOTTOM - safe_.bottom};
  // std::clamp needs its bounds in order, hence the max for a room smaller than the margins.
  // keep_inside() comes last, so it has the final word: without insets the margin allows y from
  // 150, but a piece 500 high stops at 250.
  c = {std::clamp(c.x, lo.x, std::max(lo.x, hi.x)), std::clamp(c.y, lo.y, std::max(lo.y, hi.y))};
  return geo_.keep_inside(c, size);
}

Vec2 StudioModel::drag_to(Vec2 pointer) {
  const StudioPiece* p = piece(drag_id_);
  if (!p) return {};
  drag_centre_ = _clamp_drag(pointer + drag_off_, _piece_size(*p));
  drag_moved_ = true;
  return drag_centre_;
}

void StudioModel::release() {
  StudioPiece* p = _piece(drag_id_);
  // Cleared before the signal, so that listeners get the piece's rectangle from its stored place
  // and sort it by depth again.
  drag_id_.clear();
  if (!p) return;
  // A press without a move must not write the centre back: on a narrow screen it may have been
  // shifted inside the view, and storing that would lose the place the player chose.
  if (drag_moved_) {
    Vec2 f = geo_.to_frac(drag_centre_);
    p->place.frac = {std::clamp(f.x, 0.0f, 1.0f), std::clamp(f.y, 0.0f, 1.0f)};
  }
  _store(*p);
  piece_changed.emit(p->id, PieceChange::placed);
}

void StudioModel::press_room() {
  selected_.clear();
  sheet_ = DrawerSheet::none;
  changed.emit();
}

// ---- Piece actions ----

void StudioModel::flip() {
  StudioPiece* p = _piece(selected_);
  if (!p) return;
  p->place.mirror = !p->place.mirror;
  _store(*p);
  piece_changed.emit(p->id, PieceChange::flipped);
}

// At either end of the range the size stays the same, but the record is still saved and the signal
// sent.
void StudioModel::_resize(int steps) {
  StudioPiece* p = _piece(selected_);
  if (!p) return;
  p->place.size = step_size(p->place.size, steps);
  _store(*p);
  piece_changed.emit(p->id, PieceChange::resized);
}

void StudioModel::put_away() {
  // A copy, because select("") empties selected_ while the id is still needed. The signal goes out
  // last, when the piece is gone from both pieces_ and the records.
  std::string id = selected_;
  if (!on_display(id)) return;
  select("");
  if (drag_id_ == id) drag_id_.clear();
  std::erase_if(pieces_, [&](const StudioPiece& p) { return p.id == id; });
  gs_.studio.erase(id);
  gs_.save();
  piece_stored.emit(id);
}

bool StudioModel::bring_out(const std::string& id) {
  const FurnitureEntry* f = find_entry(GameState::FURNITURE, id);
  if (!f || on_display(id) || !owns(gs_, id)) return false;
  Placement p = default_placement(*f);
  Rect2 vis = geo_.visible_fracs();
  // With fractions 0.1 to 0.9 visible, x is kept within 0.22 to 0.78. When the margins leave no
  // room, the max keeps the bounds in order and lo is taken.
  float lo = vis.pos.x + BRING_OUT_MARGIN, hi = vis.end().x - BRING_OUT_MARGIN;
  p.frac.x = std::clamp(p.frac.x, lo, std::max(lo, hi));
  pieces_.push_back({id, gs_.fskin_tex(id), p, f->floor});
  _store(pieces_.back());
  // Before select(): the screen adds the picture on this signal, and the changed signal that
  // follows can then light it up as selected.
  piece_out.emit(id);
  select(id);
  return true;
}

}  // namespace mopli
