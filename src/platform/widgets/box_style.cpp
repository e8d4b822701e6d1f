#include "platform/widgets/box_style.h"

#include <algorithm>
#include <cmath>

namespace mopli {

namespace {

ShaderPtr box_shader() {
  static ShaderPtr s = Shader::load("ui_box");
  return s;
}

// How far the quad reaches beyond the box for the shadow and the anti-aliased edge.
float reach(const BoxStyle& s) {
  float shadow = s.shadow_color.a > 0 && s.shadow_size > 0
                     ? s.shadow_size + std::max(std::abs(s.shadow_offset.x), std::abs(s.shadow_offset.y))
                     : 0.0f;
  return std::ceil(shadow) + 1;
}

}  // namespace

bool BoxStyle::draws_nothing() const {
  bool bordered = border_color.a > 0 && (border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0);
  return fill.a <= 0 && !bordered && (shadow_color.a <= 0 || shadow_size <= 0);
}

void BoxPainter::paint(Painter& p, const Rect2& r, const BoxStyle& s) {
  if (s.draws_nothing() || r.size.x <= 0 || r.size.y <= 0) return;
  ShaderPtr shader = box_shader();
  if (!shader) return;
  if (!material_ || !(s == style_) || r.size != size_) {
    material_ = std::make_shared<Material>();
    material_->shader = shader;
    float radius = std::clamp(s.radius, 0.0f, std::min(r.size.x, r.size.y) / 2);
    material_->set("box_size", r.size);
    material_->set("radius", radius);
    material_->set("border_lt", Vec2{s.border.left, s.border.top});
    material_->set("border_rb", Vec2{s.border.right, s.border.bottom});
    material_->set("fill", s.fill);
    material_->set("border_color", s.border_color);
    material_->set("shadow_color", s.shadow_color);
    material_->set("shadow_size", s.shadow_size);
    material_->set("shadow_offset", s.shadow_offset);
    style_ = s;
    size_ = r.size;
  }
  // The shader works in the box's own coordinates; v_local starts at the quad's corner.
  material_->set("box_pos", r.pos);
  p.quad(Rect2(r.pos, r.size).grow(reach(s)), nullptr, {}, {0, 0, 1, 1}, material_);
}

}  // namespace mopli
