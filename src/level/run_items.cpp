// Items, drop targets and finds of a run: which item or find lies under the finger, lifting
// and carrying an item, dropping it on a target (put away, or a hint and home again), and
// picking up a find.
#include <algorithm>

#include "dirt/dirt_layer.h"
#include "level/level_run.h"
#include "level/text_case.h"
#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr float ITEM_REACH = 14;   // world pixels around an item's box that still lift it
constexpr float FIND_REACH = 16;   // ... around a find's box
constexpr float HOST_AT_HOME = 8;  // an item this near its home still covers a find
constexpr float LIFT_RISE = 30;    // a lifted item rides this far above the finger
constexpr float LIFT_SCALE = 1.15f;
constexpr int ITEM_COINS = 5;

}  // namespace

// ---- Hit tests ----

RunItem* LevelRun::_item_at(Vec2 p) {
  RunItem* hit = nullptr;
  for (auto& [id, it] : items_) {
    if (it.removed) continue;
    if (mode_ == ScreenMode::focus && it.desc->zone != cur_zone_) continue;
    if (it.box().grow(ITEM_REACH).has_point(p)) hit = &it;  // the last is drawn on top
  }
  return hit;
}

RunFind* LevelRun::_find_at(Vec2 p) {
  for (RunFind& f : finds_) {
    if (f.taken || !f.box().grow(FIND_REACH).has_point(p)) continue;
    bool covered = std::any_of(items_.begin(), items_.end(), [&](const auto& kv) {
      const RunItem& it = kv.second;
      return !it.removed && it.pos.distance_to(it.home) <= HOST_AT_HOME && it.box().has_point(f.pos);
    });
    if (!covered) return &f;
  }
  return nullptr;
}

std::vector<std::string> LevelRun::needed_targets() const {
  std::vector<std::string> out;
  if (mode_ != ScreenMode::focus) return out;
  for (const LevelDrop& d : desc().drops) {
    bool needed = std::any_of(items_.begin(), items_.end(), [&](const auto& kv) {
      const RunItem& it = kv.second;
      return !it.removed && it.desc->zone == cur_zone_ && it.desc->target == d.id;
    });
    if (needed) out.push_back(d.id);
  }
  return out;
}

// ---- Lifting, carrying and dropping ----

void LevelRun::_lift(RunItem& it, Vec2 p) {
  held_ = &it;
  held_offset_ = it.pos - p - Vec2{0, LIFT_RISE};
  it.lifted = true;
  it.scale = LIFT_SCALE;
  item_lifted.emit(it);

  auto hidden = layers_.find(it.desc->reveals);
  if (hidden != layers_.end() && !hidden->second->locked_by.empty()) {
    DirtLayer& l = *hidden->second;
    l.unlock();
    layer_unlocked.emit(l);
    _say(fill_text(gs_.T("Ồ! Có %s ở bên dưới."), {l.label}), 2.5);
  }
  Rect2 box = it.box();
  for (RunFind& f : finds_) {
    if (f.taken || f.seen || !box.has_point(f.pos)) continue;
    f.seen = true;
    find_seen.emit(f);
    _say("Có gì đó lấp lánh! Chạm để nhặt.", 2.5);
  }
}

void LevelRun::_drop(Vec2 p) {
  RunItem* it = held_;
  held_ = nullptr;
  if (!it) return;
  std::string hit = target_at ? target_at(p) : std::string();
  if (!hit.empty() && hit == it->desc->target) {
    _place(*it, hit);
    return;
  }
  if (!hit.empty()) {
    const LevelDrop* right = desc().drop(it->desc->target);
    std::string where = right ? lower_text(gs_.T(right->name)) : it->desc->target;
    _say(fill_text(gs_.T("%s nên để vào %s."), {it->desc->name, where}), 2.0);
  }
  it->pos = it->home;
  it->scale = 1;
  item_returned.emit(*it);
}

void LevelRun::_place(RunItem& it, const std::string& target) {
  it.removed = true;
  item_placed.emit(it, target);
  _gain(ITEM_COINS);
  progress_changed.emit();
  check_zone(it.desc->zone);
}

void LevelRun::put_away(const std::string& item_id) {
  auto it = items_.find(item_id);
  if (it == items_.end() || it->second.removed) return;
  if (held_ == &it->second) held_ = nullptr;
  _place(it->second, it->second.desc->target);
}

// ---- Finds ----

void LevelRun::_take(RunFind& f) {
  f.taken = true;
  found.push_back(f.id);
  gs_.give_collectible(f.id);
  find_taken.emit(f);
  check_zone(cur_zone_);
}

}  // namespace mopli
