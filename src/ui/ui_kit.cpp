#include "ui/ui_kit.h"

#include <cmath>

namespace mopli {

FontWeight UIKit::weight(int w) { return w <= 1 ? FontWeight::Regular : w == 2 ? FontWeight::Bold : FontWeight::Black; }

BoxStyle UIKit::box(Color col, float radius, Color border, float bw, bool shadow, Sides pad) {
  BoxStyle s;
  s.fill = col;
  s.radius = radius;
  if (bw > 0) {
    s.border = Sides(bw);
    s.border_color = border;
  }
  if (shadow) {
    s.shadow_color = SHADOW;
    s.shadow_size = SHADOW_SIZE;
    s.shadow_offset = SHADOW_OFFSET;
  }
  s.margin = pad;
  return s;
}

std::unique_ptr<Label> UIKit::label(const std::string& text, int size, Color col, int w) {
  auto l = std::make_unique<Label>();
  TextStyle s;
  s.size = static_cast<float>(text_size(size));
  s.color = col;
  s.weight = weight(w);
  l->set_style(s);
  l->set_translator([](const std::string& t) { return T(t); });
  l->set_text(text);
  return l;
}

Label& UIKit::outline(Label& l, Color col, float size) {
  l.set_outline(size, col);
  return l;
}

std::unique_ptr<Label> UIKit::outline(std::unique_ptr<Label> l, Color col, float size) {
  outline(*l, col, size);
  return l;
}

std::unique_ptr<Picture> UIKit::icon(TexturePtr tex, float size) {
  auto p = std::make_unique<Picture>(std::move(tex));
  p->layout.min_size = {size, size};
  return p;
}

std::unique_ptr<Button> UIKit::button(const std::string& text, Color col, int size, float min_h) {
  auto b = std::make_unique<Button>();
  Button::Styles st;
  st.normal = box(col, BUTTON_RADIUS, CLEAR, 0, false);
  st.normal.border.bottom = 8;
  st.normal.border_color = darkened(col, 0.22f);
  st.hover = st.normal;
  st.pressed = box(darkened(col, 0.06f), BUTTON_RADIUS, CLEAR, 0, false);
  st.pressed.border.top = 6;
  st.pressed.border_color = darkened(col, 0.12f);
  st.disabled = box(DISABLED, BUTTON_RADIUS, CLEAR, 0, false);
  st.disabled.border.bottom = 8;
  st.disabled.border_color = DISABLED_EDGE;
  b->set_styles(st);
  Label& cap = b->caption();
  TextStyle ts;
  ts.size = static_cast<float>(text_size(size));
  ts.weight = black();
  ts.outline = 6;
  ts.outline_color = darkened(col, 0.35f);
  cap.set_style(ts);
  cap.set_translator([](const std::string& t) { return T(t); });
  cap.set_text(text);
  b->set_caption_colors({Color::hex(0xFFFFFF), Color::hex(0xFFFFFF), Color::hex(0xFFFFFF), Color::hex(0xFFFFFF, 0.7f)});
  b->layout.min_size.y = min_h;
  return b;
}

std::unique_ptr<Button> UIKit::round_button(const std::string& text, Color col, float diameter, int font_size) {
  auto b = button(text, col, font_size, diameter);
  b->layout.min_size = {diameter, diameter};
  Button::Styles st = b->styles();
  const float radius = std::floor(diameter / 2);
  for (BoxStyle* s : {&st.normal, &st.hover, &st.pressed, &st.disabled}) {
    s->radius = radius;
    s->margin = {0, 0, 0, 4};
  }
  b->set_styles(st);
  return b;
}

void UIKit::pop(Widget& c, float amount, float t) {
  if (c.tree() && c.scale_anim) c.tree()->stop_anim(c.scale_anim);
  Widget* w = &c;
  c.scale_anim = c.animate(seq({
      call([w] { w->pivot = w->size * 0.5f; }),
      to(&c.scale, Vec2{amount, amount}, 0.35 * t, ease_quad_in_out),
      to(&c.scale, Vec2{1, 1}, t, ease_elastic_out),
  }));
}

Insets UIKit::safe_insets(const SceneTree& view, const Switches& sw) {
  return mopli::safe_insets(sw, current_display_info(view.visible_size().x));
}

}  // namespace mopli
