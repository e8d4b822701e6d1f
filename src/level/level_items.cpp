// Items, drop targets and finds on the level screen: which item or find lies under the
// finger, lifting and dragging an item, dropping it on a target (put away, or a hint and a
// spring home), the landing sound, and picking up a find with its card.
#include <algorithm>

#include "audio/sfx.h"
#include "level/found_card.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/text_case.h"
#include "platform/content.h"
#include "state/game_state.h"
#include "state/text_fill.h"
#include "startup/services.h"

namespace mopli {

namespace {

constexpr float ITEM_REACH = 14;    // world pixels around an item's box that still lift it
constexpr float FIND_REACH = 16;    // ... around a find's box
constexpr float HOST_AT_HOME = 8;   // an item this near its home still covers a find
constexpr float LIFT_RISE = 30;     // a lifted item rides this far above the finger
constexpr float LIFT_SCALE = 1.15f;
constexpr float TARGET_REACH = 30;  // screen pixels around a target's box that take a drop
constexpr float TARGET_HOVER = 1.2f, TARGET_HOVER_RATE = 0.3f;
constexpr float FLY_SCALE = 0.3f;
constexpr int ITEM_COINS = 5;
constexpr float FIND_RISE = 80, FIND_GROW = 1.8f;

constexpr BurstLook UNLOCK_SPARKLE{"fx_sparkle", {1, 0.95f, 0.7f}, 10, 40, 0.8f, {0, 0}, 0.6f};
constexpr BurstLook SEEN_SPARKLE{"fx_sparkle", {1, 0.95f, 0.6f}, 12, 30, 0.9f, {0, 0}, 0.7f};
constexpr BurstLook PICKUP_SPARKLE{"fx_sparkle", {1, 0.95f, 0.65f}, 16, 30, 1.0f, {0, 0}, 0.8f};

// The box of a centred picture: its size times its scale about its position, unturned.
Rect2 box_of(const Sprite& s) {
  Vec2 size = s.size * s.scale;
  return {s.position - size * 0.5f, size};
}

// A drop target's box on the screen, at its unscaled size.
Rect2 screen_box(const DropTarget& t) {
  const Node* p = t.parent();
  Vec2 at = p ? p->to_global(t.position) : t.position;
  return {at, t.size};
}

bool sound_exists(const std::string& name) {
  return content::exists("assets/sfx/" + name + ".wav") || content::exists("assets/sfx/" + name + "_0.wav");
}

}  // namespace

// ---- Hit tests ----

ItemSprite* LevelScreen::_item_at(Vec2 p) const {
  ItemSprite* hit = nullptr;
  for (const auto& [id, it] : items) {
    if (it->removed || !it->visible) continue;
    if (mode == "focus" && it->entry->zone != cur_zone) continue;
    if (box_of(*it).grow(ITEM_REACH).has_point(p)) hit = it;  // the last is drawn on top
  }
  return hit;
}

FindSprite* LevelScreen::_pickup_at(Vec2 p) const {
  for (FindSprite* f : pickups) {
    if (f->taken || !box_of(*f).grow(FIND_REACH).has_point(p)) continue;
    bool covered = std::any_of(items.begin(), items.end(), [&](const auto& kv) {
      const ItemSprite& it = *kv.second;
      return !it.removed && it.position.distance_to(it.home) <= HOST_AT_HOME && box_of(it).has_point(f->position);
    });
    if (!covered) return f;
  }
  return nullptr;
}

// ---- Lifting, dragging and dropping ----

void LevelScreen::_start_drag(ItemSprite& it, Vec2 p) {
  drag_item = &it;
  drag_offset = it.position - p - Vec2{0, LIFT_RISE};
  it.draw_above = 1;  // over the other items and the markers
  if (!it.lifted) {
    it.lifted = true;
    it.base_scale = it.scale;
  }
  if (it.anim) tree()->stop_anim(it.anim);
  it.anim = tree()->animate(it, to(&it.scale, it.base_scale * LIFT_SCALE, 0.1));
  sfx().play("pick_" + it.entry->material);
  sfx().buzz(15);

  GameState& gs = game_state();
  auto hidden = layers.find(it.entry->reveals);
  if (hidden != layers.end() && !hidden->second->locked_by.empty()) {
    DirtLayer& l = *hidden->second;
    l.unlock();
    _burst(l.rect.center(), UNLOCK_SPARKLE);
    _show_hint(fill_text(gs.T("Ồ! Có %s ở bên dưới."), {l.label}), 2.5);
  }
  Rect2 box = box_of(it);
  for (FindSprite* f : pickups) {
    if (f->taken || f->seen || !box.has_point(f->position)) continue;
    f->seen = true;
    _burst(f->position, SEEN_SPARKLE);
    _show_hint("Có gì đó lấp lánh! Chạm để nhặt.", 2.5);
  }
  _highlight_targets();
}

void LevelScreen::_hover_targets(Vec2 screen_pt) {
  for (auto& [id, t] : targets) {
    bool over = t->visible && screen_box(*t).grow(TARGET_REACH).has_point(screen_pt);
    float goal = over ? TARGET_HOVER : 1.0f;
    float k = t->scale.x + (goal - t->scale.x) * TARGET_HOVER_RATE;
    t->scale = {k, k};
  }
}

void LevelScreen::_end_drag(Vec2 screen_pt) {
  ItemSprite* it = drag_item;
  drag_item = nullptr;
  if (!it) return;
  DropTarget* hit = nullptr;
  for (auto& [id, t] : targets) {
    t->scale = {1, 1};
    if (!hit && t->visible && screen_box(*t).grow(TARGET_REACH).has_point(screen_pt)) hit = t;
  }
  const std::string& want = it->entry->target;
  if (hit && hit->id == want) {
    _collect(*it, *hit);
    return;
  }
  if (hit) {
    auto right = targets.find(want);
    std::string where = right != targets.end() ? lower_text(right->second->caption_name) : want;
    _show_hint(fill_text(game_state().T("%s nên để vào %s."), {it->entry->name, where}), 2.0);
  }
  if (it->anim) tree()->stop_anim(it->anim);
  it->anim = tree()->animate(*it, seq({par({to(&it->position, it->home, 0.35, ease_back_out),
                                             to(&it->scale, it->base_scale, 0.35, ease_back_out)}),
                                       call([it] { it->draw_above = 0; })}));
}

void LevelScreen::_collect(ItemSprite& it, DropTarget& target) {
  it.removed = true;
  Vec2 centre = _to_world(screen_box(target).center());
  Color& m = it.modulate;
  if (it.anim) tree()->stop_anim(it.anim);
  it.anim = tree()->animate(it, seq({par({to(&it.position, centre, 0.25, ease_quad_in),
                                          to(&it.scale, it.scale * FLY_SCALE, 0.25, ease_quad_in),
                                          to(&m, m.with_alpha(0), 0.25, ease_quad_in)}),
                                     call([&it] { it.visible = false; })}));
  std::string sound = _landing_sound(target.id, it.entry->material);
  DropTarget* t = &target;
  tree()->animate(target, seq({wait(0.22), call([sound] {
                                 sfx().play(sound);
                                 sfx().buzz(25);
                               }),
                               to(&t->scale, Vec2{1.25f, 0.85f}, 0.08), to(&t->scale, Vec2{1, 1}, 0.25, ease_elastic_out)}));
  _gain(ITEM_COINS);
  _highlight_targets();
  _update_progress();
  _check_zone(it.entry->zone);
}

std::string LevelScreen::_landing_sound(const std::string& target_id, const std::string& material) const {
  std::string kind = target_id;
  for (const LevelDrop& d : _desc.drops)
    if (d.id == target_id && !d.sound.empty()) kind = d.sound;
  for (const std::string& name : {"drop_" + kind + "_" + material, "drop_" + kind})
    if (sound_exists(name)) return name;
  return "pick_" + material;
}

// ---- Finds ----

void LevelScreen::_collect_pickup(FindSprite& f) {
  f.taken = true;
  found.push_back(f.col_id);
  game_state().give_collectible(f.col_id);
  sfx().play("pick_hard", -2);
  sfx().buzz(40);
  _burst(f.position, PICKUP_SPARKLE);
  Color& m = f.modulate;
  tree()->animate(f, seq({par({to(&f.position, f.position - Vec2{0, FIND_RISE}, 0.5, ease_back_out),
                               to(&f.scale, f.scale * FIND_GROW, 0.5, ease_back_out)}),
                          to(&m, m.with_alpha(0), 0.3)}));
  _show_found_card(f.col_id);
  _check_zone(cur_zone);
}

void LevelScreen::_show_found_card(const std::string& col_id) {
  const CollectibleEntry* c = find_entry(GameState::COLLECTIBLES, col_id);
  auto& card = root_ui->add<FoundCard>(picture_texture(col_id), c ? std::string(c->name) : col_id,
                                       c ? std::string(c->story) : std::string());
  card.show();
}

}  // namespace mopli
