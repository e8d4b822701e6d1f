#include "level/zone_marker.h"

#include "platform/scene_tree.h"

namespace mopli {

namespace {
constexpr Color OUTLINE{0.25f, 0.22f, 0.2f, 0.85f};

TextStyle marker_style(float size) {
  TextStyle s;
  s.size = size;
  s.weight = FontWeight::Black;
  s.color = Color{1, 1, 1};
  s.outline = 8;
  s.outline_color = OUTLINE;
  return s;
}
}  // namespace

void BoxText::draw(DrawList& dl) {
  if (text.empty()) return;
  TexturePtr t = text_texture(text, style);
  if (!t) return;
  Vec2 sz{float(t->width()), float(t->height())};
  dl.quad({(box - sz) * 0.5f, sz}, t);
}

ZoneMarker::ZoneMarker(Vec2 at, const std::string& name) {
  position = at;
  if (TexturePtr t = picture_texture("ui_ring")) {
    ring = &add<Sprite>(t);
    ring->centered = true;
    ring->scale = {RING_SCALE, RING_SCALE};
  }
  name_label = &add<BoxText>(NAME_BOX, marker_style(40));
  name_label->position = {-NAME_BOX.x / 2, NAME_GAP};
  name_label->text = name;
  pct_label = &add<BoxText>(PCT_BOX, marker_style(38));
  pct_label->position = PCT_BOX * -0.5f;
}

void ZoneMarker::entered() {
  if (!ring) return;
  tree()->animate(*ring, loop(seq({to(&ring->scale, Vec2{1.7f, 1.7f}, 0.8, ease_sine_in_out),
                                   to(&ring->scale, Vec2{1.45f, 1.45f}, 0.8, ease_sine_in_out)})));
}

}  // namespace mopli
