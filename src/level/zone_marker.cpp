#include "level/zone_marker.h"

#include <string_view>

#include "platform/scene_tree.h"

namespace mopli {

namespace {
constexpr Color OUTLINE{0.25f, 0.22f, 0.2f, 0.85f};
constexpr float PCT_SIZE = 38, TICK_SIZE = 54;  // the percentage, and the tick of a done zone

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

ZoneMarker::ZoneMarker(Vec2 at, const std::string& name, bool pulse) : pulse_(pulse) {
  position = at;
  auto pulsing = [this](std::string_view picture) -> Sprite* {
    TexturePtr t = picture_texture(picture);
    if (!t) return nullptr;
    auto& s = add<Sprite>(t);
    s.centered = true;
    s.scale = {RING_SCALE, RING_SCALE};
    return &s;
  };
  ring = pulsing("ui_ring");
  // A sibling over the ring, not its child: the ring's tint would make it see-through.
  disc = pulsing("ui_disc_done");
  if (disc) disc->visible = false;
  name_label = &add<BoxText>(NAME_BOX, marker_style(40));
  name_label->position = {-NAME_BOX.x / 2, NAME_GAP};
  name_label->text = name;
  pct_label = &add<BoxText>(PCT_BOX, marker_style(PCT_SIZE));
  pct_label->position = PCT_BOX * -0.5f;
}

void ZoneMarker::entered() {
  if (!pulse_) return;
  for (Sprite* s : {ring, disc})
    if (s)
      tree()->animate(*s, loop(seq({to(&s->scale, Vec2{1.7f, 1.7f}, 0.8, ease_sine_in_out),
                                    to(&s->scale, Vec2{1.45f, 1.45f}, 0.8, ease_sine_in_out)})));
}

void ZoneMarker::set_done(bool done) {
  if (disc) disc->visible = done;
  pct_label->style.size = done ? TICK_SIZE : PCT_SIZE;
}

}  // namespace mopli
