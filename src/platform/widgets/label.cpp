/*
 * Breaks a text into lines, sizes the widget from them and draws each line as its own texture.
 * Setters that affect the lines or their look end in changed(), which drops the stored breakings
 * and queues a layout. Layout then asks lines_at for the lines at a width, and layout_children
 * keeps the final ones in lines_. Paint builds textures from lines_ only once the label is in
 * view.
 */
#include "platform/widgets/label.h"

#include <algorithm>

#include "platform/widgets/text_layout.h"

namespace mopli {

Label::Label() { filter = Filter::Ignore; }

Label::Label(std::string text, TextStyle style) : Label() {
  style_ = style;
  set_text(std::move(text));
}

// Translation comes before the move that empties the argument. The given text is stored even when
// the shown one stays the same, so a later translator starts from the right source.
void Label::set_text(std::string text) {
  std::string shown = translate_ ? translate_(text) : text;
  text_ = std::move(text);
  if (shown == shown_) return;
  shown_ = std::move(shown);
  changed();
}

void Label::set_translator(Translator t) {
  translate_ = std::move(t);
  set_text(text_);
}

void Label::set_style(const TextStyle& s) {
  if (s == style_) return;
  style_ = s;
  changed();
}

void Label::set_color(Color c) {
  TextStyle s = style_;
  s.color = c;
  set_style(s);
}

void Label::set_weight(FontWeight w) {
  TextStyle s = style_;
  s.weight = w;
  set_style(s);
}

void Label::set_outline(float size, Color c) {
  TextStyle s = style_;
  s.outline = size;
  s.outline_color = c;
  set_style(s);
}

// Alignment is read only in paint, so neither layout nor textures need renewing.
void Label::set_text_align(Align h, Align v) {
  h_align_ = h;
  v_align_ = v;
}

void Label::set_wrap(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  changed();
}

void Label::set_overrun(Overrun o) {
  if (o == overrun_) return;
  overrun_ = o;
  changed();
}

void Label::changed() {
  textures_valid_ = false;
  // A width of -1 marks a slot as unused; otherwise lines_at could return lines of the old text or
  // style.
  for (Breaking& b : breakings_) b.width = -1;
  queue_layout();
}

// Metrics are the glyphs' own: the padding that outline and emboldening add to a line's
// picture overhangs the label, so outlined text takes the room of plain text.
float Label::measure(std::string_view s) const {
  return s.empty() ? 0.0f : std::max(0.0f, text_size(s, style_).x - 2.0f * text_pad(style_));
}

float Label::block_height(size_t n) const {
  float line = line_height(style_) - 2.0f * text_pad(style_);
  return static_cast<float>(std::max<size_t>(n, 1) - 1) * line_advance(style_) + line;
}

const std::vector<std::string>& Label::lines_at(float width) const {
  if (!wrap_ && overrun_ != Overrun::Ellipsis) width = 0;  // the lines do not depend on it
  for (const Breaking& b : breakings_)
    if (b.width == width) return b.lines;
  auto m = [this](std::string_view s) { return measure(s); };
  std::vector<std::string> lines;
  if (wrap_) {
    lines = wrap_text(shown_, width, m);
  } else {
    std::string_view rest = shown_;
    for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
      lines.emplace_back(rest.substr(0, nl));
    lines.emplace_back(rest);
  }
  if (overrun_ == Overrun::Ellipsis)
    for (auto& l : lines) l = ellipsize(l, width, m);
  // The two slots are overwritten in turn, so a returned reference may change on a later miss;
  // layout_children therefore copies.
  Breaking& slot = breakings_[next_breaking_];
  next_breaking_ = 1 - next_breaking_;
  slot = {width, std::move(lines)};
  return slot.lines;
}

Vec2 Label::content_min_size() {
  if (wrap_) return {0, block_height(lines_at(0).size())};
  const std::vector<std::string>& lines = lines_at(1e9f);
  float w = 0;
  if (overrun_ == Overrun::Show)
    for (const auto& l : lines) w = std::max(w, measure(l));
  return {w, block_height(lines.size())};
}

float Label::content_height_for_width(float w) {
  // Without wrapping only newlines set the count, so the width that content_min_size uses serves
  // here and hits the same slot.
  return block_height(wrap_ ? lines_at(w).size() : lines_at(1e9f).size());
}

void Label::layout_children() {
  const std::vector<std::string>& lines = lines_at(size.x);
  if (lines != lines_) {
    lines_ = lines;
    textures_valid_ = false;
  }
  Widget::layout_children();
}

void Label::paint(Painter& painter) {
  const float overhang = static_cast<float>(text_pad(style_));
  if (!painter.visible(Rect2({}, size).grow(overhang))) return;  // scrolled away: no pictures made yet
  if (!textures_valid_) {
    textures_.clear();
    // Empty lines keep a null entry so that the ones below still advance to their place.
    for (const auto& l : lines_) textures_.push_back(l.empty() ? nullptr : text_texture(l, style_));
    textures_valid_ = true;
  }
  Painter p = overrun_ == Overrun::Clip ? painter.clipped_to({{}, size}) : painter;
  auto offset = [](Align a, float room, float len) {
    return a == Align::Center ? (room - len) / 2 : a == Align::End ? room - len : 0.0f;
  };
  const float advance = line_advance(style_), pad = overhang;
  float y = offset(v_align_, size.y, block_height(lines_.size()));
  for (const TexturePtr& t : textures_) {
    if (t) {
      Vec2 ts{float(t->width()), float(t->height())};
      // Alignment uses the width without padding, then shifts back by it: a 46 wide texture with
      // pad 3, centred in 100, starts at 30 - 3 = 27.
      Vec2 at = p.snap({offset(h_align_, size.x, ts.x - 2 * pad) - pad, y - pad});
      p.quad({at, ts}, t);
    }
    y += advance;
  }
}

}  // namespace mopli
