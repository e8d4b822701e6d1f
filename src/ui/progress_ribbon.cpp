#include "ui/progress_ribbon.h"

#include <algorithm>
#include <cmath>

#include "ui/ui_kit.h"

namespace mopli {

ProgressRibbon::ProgressRibbon() { filter = Filter::Ignore; }

void ProgressRibbon::set_value(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

void ProgressRibbon::update(double dt) {
  time_ += dt;
  shown_ += (value_ - shown_) * std::min(1.0f, float(dt) * EASE_RATE);
}

RibbonShape ProgressRibbon::shape_of(Vec2 size, float shown, double time) {
  const float W = size.x, h = size.y;
  RibbonShape s;
  s.radius = std::floor(h / 2);
  if (shown <= EMPTY_BELOW) return s;
  const float w = std::max(h, W * shown);
  s.fill_w = w;
  if (w > h) {
    s.gloss = {0.35f * h, 0.18f * h, w - 0.7f * h, 0.22f * h};
    s.gloss_radius = std::floor(0.2f * h);
  }
  // The band sweeps left to right and starts again; its corners stay inside the fill.
  double span = w + SHINE_SPEED;
  double m = std::fmod(time * SHINE_SPEED, span);
  if (m < 0) m += span;
  const float sx = float(m) - 80;
  const float lo = 0.3f * h, hi = std::max(lo, w - 0.3f * h);
  const float xs[4] = {sx, sx + 26, sx + 8, sx - 18};
  for (int i = 0; i < 4; ++i) s.shine_x[i] = std::clamp(xs[i], lo, hi);
  if (shown < FULL_FROM) {
    s.glow = true;
    s.glow_center = {w - h / 2, h / 2};
    s.glow_r = 0.55f * h;
    s.glow_a = 0.18f + 0.1f * std::sin(5 * float(time));
    s.core_r = 0.22f * h;
    s.core_a = 0.85f;
  }
  return s;
}

void ProgressRibbon::paint(Painter& p) {
  static ShaderPtr shader = Shader::load("ui_ribbon");
  if (!shader || size.x <= 0 || size.y <= 0) return;
  if (!material_) {
    material_ = std::make_shared<Material>();
    material_->shader = shader;
    material_->set("track_col", TRACK);
    material_->set("track_edge", TRACK_EDGE);
    material_->set("track_edge_px", TRACK_EDGE_PX);
    material_->set("fill_edge_px", FILL_EDGE_PX);
  }
  RibbonShape s = shape_of(size, shown_, time_);
  Material& m = *material_;
  m.set("size", size);
  m.set("radius", s.radius);
  m.set("fill_w", s.fill_w);
  m.set("fill_col", fill_col);
  m.set("fill_edge", UIKit::darkened(fill_col, FILL_DARKEN));
  m.set("gloss_pos", s.gloss.pos);
  m.set("gloss_size", s.gloss.size);
  m.set("gloss_radius", s.gloss_radius);
  m.set("shine_top", Vec2{s.shine_x[0], s.shine_x[1]});
  m.set("shine_bottom", Vec2{s.shine_x[3], s.shine_x[2]});
  m.set("glow_center", s.glow_center);
  m.set("glow", Vec2{s.glow ? s.glow_r : 0, s.glow_a});
  m.set("core", Vec2{s.glow ? s.core_r : 0, s.core_a});
  const float reach = std::ceil(0.06f * size.y) + 1;  // the glow overhangs the track a little
  p.quad(Rect2({}, size).grow(reach), nullptr, {}, {0, 0, 1, 1}, material_);
}

}  // namespace mopli
