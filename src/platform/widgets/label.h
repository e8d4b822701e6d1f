#pragma once
// A text label: size, colour, weight and outline (TextStyle), alignment inside its rectangle,
// word wrap, and what happens to a line too wide for it (shown whole, cut, or ended with an
// ellipsis). Its size comes from the font's metrics only, so layout works headless. Labels
// ignore pointer input by default.
//
// Minimum size: a label that neither wraps nor cuts is as wide as its widest line; a wrapping
// or cutting label needs no width of its own (give it layout.min_size.x to keep it from
// shrinking), and its height is that of its lines at the width it gets.
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/widgets/widget.h"

namespace mopli {

class Label : public Widget {
 public:
  enum class Overrun { Show, Clip, Ellipsis };
  using Translator = std::function<std::string(const std::string&)>;

  Label();
  explicit Label(std::string text, TextStyle style = {});

  // The text as given, and as shown (through the translator, when there is one).
  void set_text(std::string text);
  const std::string& text() const { return text_; }
  const std::string& shown_text() const { return shown_; }
  // Texts set from now on (and the current one) pass through `t`.
  void set_translator(Translator t);

  void set_style(const TextStyle& s);
  const TextStyle& style() const { return style_; }
  void set_color(Color c);
  void set_weight(FontWeight w);
  void set_outline(float size, Color c);
  // Alignment of the text block inside the label (Fill counts as Begin).
  void set_text_align(Align h, Align v = Align::Center);
  void set_wrap(bool on);
  void set_overrun(Overrun o);
  bool wraps() const { return wrap_; }

  // The lines shown at the label's current width (after layout).
  const std::vector<std::string>& lines() const { return lines_; }
  // Height of a block of n lines of this label's style.
  float block_height(size_t n) const;

 protected:
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;
  void paint(Painter& p) override;

 private:
  const std::vector<std::string>& lines_at(float width) const;
  float measure(std::string_view s) const;
  void changed();

  std::string text_, shown_;
  Translator translate_;
  TextStyle style_;
  Align h_align_ = Align::Begin, v_align_ = Align::Center;
  bool wrap_ = false;
  Overrun overrun_ = Overrun::Show;
  std::vector<std::string> lines_;
  std::vector<TexturePtr> textures_;
  // The last two breakings asked for (layout asks for the same widths again and again).
  struct Breaking {
    float width = -1;
    std::vector<std::string> lines;
  };
  mutable Breaking breakings_[2];
  mutable int next_breaking_ = 0;
  bool textures_valid_ = false;
};

}  // namespace mopli
