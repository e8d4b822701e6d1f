#pragma once
// A push button: a panel whose style follows its state (normal, hover, pressed, disabled),
// with an optional caption and any other content laid out inside the normal style's margins.
// It fires `pressed` when a press on it is released over it (a drag taken over by a scroll area
// does not count). It shows pressed only while the pointer is over it, never takes keyboard
// focus and leaves a text entry's focus alone. A disabled button still takes presses, so
// nothing beneath it reacts, but does nothing.
#include <array>
#include <string>

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace mopli {

class Button : public Panel {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };
  struct Styles {
    BoxStyle normal, hover, pressed, disabled;
    const BoxStyle& of(State s) const;
    BoxStyle& of(State s);
  };

  Button();
  explicit Button(std::string text);

  Signal<> pressed;

  void set_text(std::string text);
  const std::string& text() const;
  // The caption label (made on first use), centred in the content area.
  Label& caption();
  bool has_caption() const { return caption_ != nullptr; }

  void set_styles(const Styles& s);
  const Styles& styles() const { return styles_; }
  // Caption colour per state (normal, hover, pressed, disabled).
  void set_caption_colors(const std::array<Color, 4>& c);
  const std::array<Color, 4>& caption_colors() const { return caption_colors_; }

  void set_disabled(bool d);
  bool disabled() const { return disabled_; }
  bool flat = false;  // draws no panel, only its content

  State state() const;

  void on_press(Vec2 local) override;
  void on_drag(Vec2 local) override;
  void on_release(Vec2 local, bool inside) override;
  void on_cancel() override;
  void on_hover(bool inside) override;
  bool keeps_focus() const override { return true; }

 protected:
  const BoxStyle& layout_style() const override { return styles_.normal; }
  void paint(Painter& p) override;

 private:
  void restyle_caption();

  Styles styles_;
  std::array<Color, 4> caption_colors_{Color::hex(0xFFFFFF), Color::hex(0xFFFFFF), Color::hex(0xFFFFFF),
                                       Color::hex(0xFFFFFF, 0.7f)};
  Label* caption_ = nullptr;
  bool disabled_ = false;
  bool down_ = false, over_ = false;
};

}  // namespace mopli
