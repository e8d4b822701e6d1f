#pragma once
// A one-line text entry. A press on it takes the keyboard focus (the on-screen keyboard shows
// on a phone, text input starts on a desktop) and puts the caret at the nearest character; a
// press elsewhere, Escape or the phone's back key lets it go and hides the keyboard. Typed and
// pasted text goes in at the caret: line breaks and tabs become spaces, other control
// characters are dropped, and nothing goes in past `max_length` characters (0: no limit).
// Return fires `submitted`; every change of the text fires `text_changed` (set_text does not).
// The text is drawn in the text style, aligned in the content area of the current style
// (focused or not); the placeholder shows while the text is empty.
#include <string>

#include "platform/text.h"
#include "platform/widgets/box_style.h"
#include "platform/widgets/widget.h"

namespace mopli {

class TextEntry : public Widget {
 public:
  TextEntry();
  ~TextEntry() override;

  Signal<const std::string&> text_changed, submitted;

  // Sets the text (cut to max_length), the caret at its end.
  void set_text(std::string text);
  const std::string& text() const { return text_; }
  void set_max_length(size_t chars);
  size_t max_length() const { return max_length_; }
  // Characters as the caret counts them (an accent that follows its letter is part of it).
  size_t length() const;

  void set_placeholder(std::string text, Color color);
  void set_text_style(const TextStyle& s);
  void set_caret_color(Color c) { caret_color_ = c; }
  void set_text_align(Align h) { align_ = h; }
  void set_styles(const BoxStyle& normal, const BoxStyle& focused);

  // The caret as a byte offset into the text, always at a character start.
  size_t caret() const { return caret_; }
  void set_caret(size_t byte_offset);
  // Inserts text at the caret as typing would; fires text_changed when something went in.
  void insert(std::string_view utf8);

  void on_press(Vec2 local) override;
  void on_focus(bool focused) override;
  bool on_key(const InputEvent& ev) override;
  bool keeps_focus() const override { return true; }

 protected:
  Vec2 content_min_size() override;
  void paint(Painter& p) override;

 private:
  const BoxStyle& current_style() const { return has_focus() ? focused_ : normal_; }
  Rect2 content_rect() const;
  float text_x() const;              // left edge of the text picture in the content area
  float caret_x(size_t byte) const;  // caret position relative to the text picture's left
  void erase(size_t from, size_t to);
  void edited();

  std::string text_, placeholder_;
  Color placeholder_color_{0, 0, 0, 0.4f};
  Color caret_color_{0, 0, 0, 1};
  TextStyle style_;
  Align align_ = Align::Begin;
  BoxStyle normal_, focused_;
  BoxPainter box_;
  size_t max_length_ = 0;
  size_t caret_ = 0;
  double edited_at_ = 0;
};

}  // namespace mopli
