#include "platform/widgets/button.h"

namespace mopli {

const BoxStyle& Button::Styles::of(State s) const {
  switch (s) {
    case State::Hover:
      return hover;
    case State::Pressed:
      return pressed;
    case State::Disabled:
      return disabled;
    default:
      return normal;
  }
}

BoxStyle& Button::Styles::of(State s) { return const_cast<BoxStyle&>(static_cast<const Styles&>(*this).of(s)); }

Button::Button() = default;

Button::Button(std::string text) { set_text(std::move(text)); }

Label& Button::caption() {
  if (!caption_) {
    caption_ = &add<Label>();
    caption_->set_text_align(Align::Center, Align::Center);
    restyle_caption();
  }
  return *caption_;
}

void Button::set_text(std::string text) { caption().set_text(std::move(text)); }

const std::string& Button::text() const {
  static const std::string none;
  return caption_ ? caption_->text() : none;
}

void Button::set_styles(const Styles& s) {
  styles_ = s;
  queue_layout();
}

void Button::set_caption_colors(const std::array<Color, 4>& c) {
  caption_colors_ = c;
  restyle_caption();
}

void Button::set_disabled(bool d) {
  disabled_ = d;
  if (d) down_ = false;
  restyle_caption();
}

Button::State Button::state() const {
  if (disabled_) return State::Disabled;
  if (down_ && over_) return State::Pressed;
  if (is_hovered()) return State::Hover;
  return State::Normal;
}

void Button::restyle_caption() {
  if (caption_) caption_->set_color(caption_colors_[static_cast<int>(state())]);
}

void Button::on_press(Vec2) {
  if (disabled_) return;
  down_ = over_ = true;
  restyle_caption();
}

void Button::on_drag(Vec2 local) {
  over_ = Rect2({}, size).has_point(local);
  restyle_caption();
}

void Button::on_release(Vec2, bool inside) {
  bool fire = down_ && inside && !disabled_;
  down_ = false;
  restyle_caption();
  if (fire) pressed.emit();
}

void Button::on_cancel() {
  down_ = false;
  restyle_caption();
}

void Button::on_hover(bool) { restyle_caption(); }

void Button::paint(Painter& p) {
  if (!flat) box_.paint(p, {{}, size}, styles_.of(state()));
}

}  // namespace mopli
