// The camera of the level screen: the fit of a world rectangle into the band between the bars,
// the framing and the interface that follow the run's mode, and re-fitting after a change of
// the screen size.
#include "level/level_framing.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "platform/widgets/widget.h"

namespace mopli {

void LevelScreen::_fit(Rect2 r, float top_margin, float bottom_margin, bool jump) {
  auto f = framing::fit(tree()->visible_size(), r, top_margin, bottom_margin, _room_rect().size);
  if (!f) return;
  Camera2D& cam = *parts_.cam;
  if (cam_anim_) tree()->stop_anim(cam_anim_);
  cam_anim_ = 0;
  if (jump) {
    cam.zoom = f->zoom;
    cam.center = f->center;
    return;
  }
  cam_anim_ = tree()->animate(cam, par({to(&cam.zoom, f->zoom, framing::MOVE_SEC, ease_cubic_in_out),
                                        to(&cam.center, f->center, framing::MOVE_SEC, ease_cubic_in_out)}));
}

// Follows the run into its new mode: the room framing shows the markers and the banner, the
// focus framing the toolbar and the targets the zone needs; busy keeps the focus framing.
void LevelScreen::_frame(bool jump) {
  ScreenMode m = run_->mode();
  if (m == ScreenMode::busy) {
    _stop_tool_audio();
    return;
  }
  const LevelZone* z = m == ScreenMode::focus ? run_->desc().zone(run_->cur_zone()) : nullptr;
  if (z) {
    _fit(z->view, top_h_, bottom_h_, jump);
    surface_ = z->material;
    _deal_target_slots();
  } else {
    landing_.clear();
    _stop_tool_audio();
    _fit(_room_rect(), framing::ROOM_TOP + safe_.top, framing::ROOM_BOTTOM + safe_.bottom, jump);
  }
  bool room = m == ScreenMode::room;
  if (parts_.toolbar) parts_.toolbar->visible = z != nullptr;
  if (parts_.room_banner) parts_.room_banner->visible = room;
  for (auto& [id, marker] : parts_.markers) marker->visible = room && run_->in_play(id);
  _show_targets();
  _update_progress();
}

void LevelScreen::_on_resize() {
  _apply_safe_area();
  _place_ui();
  if (run_->mode() == ScreenMode::room) {
    _fit(_room_rect(), framing::ROOM_TOP + safe_.top, framing::ROOM_BOTTOM + safe_.bottom, true);
  } else if (run_->mode() == ScreenMode::focus) {
    if (const LevelZone* z = run_->desc().zone(run_->cur_zone())) _fit(z->view, top_h_, bottom_h_, true);
  }
}

}  // namespace mopli
