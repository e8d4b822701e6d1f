// The camera of the level screen and its modes: the fit of a world rectangle into the band
// between the bars, the room and focus framings, re-fitting after a change of the screen
// size, and the press in room mode that chooses a zone.
#include <algorithm>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "state/dict_read.h"
#include "startup/services.h"

namespace mopli {

void LevelScreen::_fit(Rect2 r, float top_margin, float bottom_margin, bool jump) {
  auto f = framing::fit(tree()->visible_size(), r, top_margin, bottom_margin, _room_rect().size);
  if (!f) return;
  if (_cam_anim) tree()->stop_anim(_cam_anim);
  _cam_anim = 0;
  if (jump) {
    cam->zoom = f->zoom;
    cam->center = f->center;
    return;
  }
  _cam_anim = tree()->animate(*cam, par({to(&cam->zoom, f->zoom, FIT_SEC, ease_cubic_in_out),
                                         to(&cam->center, f->center, FIT_SEC, ease_cubic_in_out)}));
}

void LevelScreen::_go_room(bool jump) {
  _stop_tool_audio();
  pressing = false;
  if (mode != "done") mode = "room";
  cur_zone.clear();
  _fit(_room_rect(), framing::ROOM_TOP + safe.top, framing::ROOM_BOTTOM + safe.bottom, jump);
  if (toolbar) toolbar->visible = false;
  for (auto& [id, t] : targets) t->visible = false;
  _layout_targets();
  if (room_banner) room_banner->visible = mode == "room";
  for (auto& [id, z] : zones) z.marker->visible = mode == "room" && (!_is_job() || _is_task_zone(id));
  _update_progress();
}

void LevelScreen::_go_focus(const std::string& zone_id, bool jump) {
  auto it = zones.find(zone_id);
  const LevelZone* z = _desc.zone(zone_id);
  if (it == zones.end() || !z) return;
  mode = "focus";
  cur_zone = zone_id;
  _fit(z->view, top_h, bottom_h, jump);
  if (toolbar) toolbar->visible = true;
  if (room_banner) room_banner->visible = false;
  for (auto& [id, zs] : zones) zs.marker->visible = false;
  _surface = z->material;
  _highlight_targets();
  _update_progress();
  if (!jump && run_mode == "full") _show_hint(z->tip, 3.0);
}

void LevelScreen::_on_resize() {
  _apply_safe_area();
  _place_ui();
  if (mode == "room") {
    _fit(_room_rect(), framing::ROOM_TOP + safe.top, framing::ROOM_BOTTOM + safe.bottom, true);
  } else if (mode == "focus") {
    if (const LevelZone* z = _desc.zone(cur_zone)) _fit(z->view, top_h, bottom_h, true);
  }
}

Vec2 LevelScreen::_to_world(Vec2 screen_pt) const { return cam ? cam->screen_to_world(screen_pt) : screen_pt; }

Vec2 LevelScreen::_to_screen(Vec2 world_pt) const { return cam ? cam->world_to_screen(world_pt) : world_pt; }

bool LevelScreen::_press_room(Vec2 p) {
  std::vector<std::pair<float, const LevelZone*>> near;
  for (const LevelZone& z : _desc.zones)
    if (zones.find(z.id) != zones.end()) near.emplace_back(z.marker.distance_to(p), &z);
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [d, z] : near) {
    if (_is_job() && !_is_task_zone(z->id)) continue;
    if (tutorial && !tutorial->allow_zone(z->id)) continue;
    if (d <= framing::MARKER_REACH || z->view.has_point(p)) {
      sfx().play("tap");
      _go_focus(z->id);
      return true;
    }
  }
  return false;
}

}  // namespace mopli
