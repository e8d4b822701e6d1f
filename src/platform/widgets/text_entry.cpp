/*
 * Holds one line of UTF-8 text with a caret kept as a byte offset, and edits, draws and hit-tests
 * it. on_key changes the text through insert and erase, and both end in edited, which restarts the
 * blink, queues a layout and fires text_changed. Caret moves snap to cut_points, so they do not
 * land inside a character. paint and on_press share content_rect, text_x and caret_x, which ties
 * the pressed place to the drawn one.
 */
#include "platform/widgets/text_entry.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/keyboard.h"
#include "platform/widgets/text_layout.h"

namespace mopli {

namespace {

constexpr float CARET_W = 3;
constexpr double BLINK_SEC = 1.0, BLINK_ON_SEC = 0.6;

// Typed text made fit for one line: breaks and tabs become spaces, other controls go.
std::string one_line(std::string_view s) {
  std::string out;
  for (char ch : s) {
    // Compared unsigned, so UTF-8 bytes from 0x80 up pass as text instead of counting as negative.
    // A "\r\n" pair becomes two spaces.
    auto c = static_cast<unsigned char>(ch);
    if (c == '\n' || c == '\r' || c == '\t')
      out += ' ';
    else if (c >= 0x20 && c != 0x7F)
      out += ch;
  }
  return out;
}

// The last cut before `at`, or 0 when there is none; Backspace at the start thus erases an empty
// range and does nothing.
size_t prev_cut(const std::string& s, size_t at) {
  std::vector<size_t> cuts = cut_points(s);
  size_t best = 0;
  for (size_t c : cuts)
    if (c < at) best = c;
  return best;
}

size_t next_cut(const std::string& s, size_t at) {
  for (size_t c : cut_points(s))
    if (c > at) return c;
  return s.size();
}

}  // namespace

TextEntry::TextEntry() = default;

TextEntry::~TextEntry() {
  // The base destructor can no longer reach this class's on_focus, so the keyboard is hidden here.
  if (has_focus()) keyboard::hide();
}

// Cuts include both ends: "abc" has 0, 1, 2 and 3, hence the minus one.
size_t TextEntry::length() const { return text_.empty() ? 0 : cut_points(text_).size() - 1; }

// The parameter is a copy, which lets set_max_length pass text_ itself although it is cleared
// first.
void TextEntry::set_text(std::string text) {
  text_.clear();
  caret_ = 0;
  std::string line = one_line(text);
  std::vector<size_t> cuts = cut_points(line);
  size_t n = cuts.size() - 1;
  if (max_length_ > 0 && n > max_length_) line.resize(cuts[max_length_]);
  text_ = std::move(line);
  caret_ = text_.size();
  queue_layout();
}

// Running the text through set_text again cuts it to the new limit; it also moves the caret to the
// end and fires no text_changed.
void TextEntry::set_max_length(size_t chars) {
  max_length_ = chars;
  set_text(text_);
}

void TextEntry::set_placeholder(std::string text, Color color) {
  placeholder_ = std::move(text);
  placeholder_color_ = color;
}

void TextEntry::set_text_style(const TextStyle& s) {
  style_ = s;
  queue_layout();
}

void TextEntry::set_styles(const BoxStyle& normal, const BoxStyle& focused) {
  normal_ = normal;
  focused_ = focused;
  queue_layout();
}

// A byte inside a character snaps back to that character's start, and one past the end snaps to
// the end. The blink restarts, so the caret stays visible while it is being moved.
void TextEntry::set_caret(size_t byte) {
  std::vector<size_t> cuts = cut_points(text_);
  size_t best = 0;
  for (size_t c : cuts)
    if (c <= byte) best = c;
  caret_ = best;
  edited_at_ = tree() ? tree()->now_sec() : 0;
}

void TextEntry::insert(std::string_view utf8) {
  std::string add = one_line(utf8);
  std::vector<size_t> cuts = cut_points(add);
  // With a limit of 10 and 8 characters present, room is 2 and "abcd" goes in as "ab". Without a
  // limit, room exceeds the number of characters, so nothing is cut. The inner min keeps the
  // unsigned subtraction from wrapping.
  size_t room = max_length_ == 0 ? cuts.size() : max_length_ - std::min(max_length_, length());
  if (!add.empty() && room < cuts.size() - 1) add.resize(cuts[room]);
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  edited();
}

// Both ends must be cut points, since the bytes between them go unchecked. An empty range returns
// before edited, so no signal fires.
void TextEntry::erase(size_t from, size_t to) {
  if (from >= to) return;
  text_.erase(from, to - from);
  caret_ = from;
  edited();
}

void TextEntry::edited() {
  edited_at_ = tree() ? tree()->now_sec() : 0;
  queue_layout();
  text_changed.emit(text_);
}

void TextEntry::on_press(Vec2 local) {
  grab_focus();
  // Brings the press into the text picture's coordinates. text_x still works from the old caret
  // here, so a long text that is shifted left is measured with that shift.
  float x = local.x - content_rect().pos.x - text_x();
  size_t best = 0;
  float best_d = 1e9f;
  for (size_t c : cut_points(text_)) {
    float d = std::abs(caret_x(c) - x);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  set_caret(best);
}

void TextEntry::on_focus(bool focused) {
  if (focused)
    keyboard::show(screen_rect(), tree() ? tree()->visible_size() : Vec2{1080, 1920});
  else
    keyboard::hide();
  edited_at_ = tree() ? tree()->now_sec() : 0;
}

bool TextEntry::on_key(const InputEvent& ev) {
  // Text events are handled before the key_down test, so typing does not depend on that flag.
  if (ev.kind == InputEvent::Kind::Text) {
    insert(ev.text);
    return true;
  }
  if (!ev.key_down) return false;
  switch (ev.key) {
    case SDLK_BACKSPACE:
      erase(prev_cut(text_, caret_), caret_);
      return true;
    case SDLK_DELETE:
      erase(caret_, next_cut(text_, caret_));
      return true;
    case SDLK_LEFT:
      set_caret(prev_cut(text_, caret_));
      return true;
    case SDLK_RIGHT:
      set_caret(next_cut(text_, caret_));
      return true;
    case SDLK_HOME:
      set_caret(0);
      return true;
    case SDLK_END:
      set_caret(text_.size());
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      submitted.emit(text_);
      return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      release_focus();
      return true;
    case SDLK_v:
      // A plain v is left alone because its letter arrives as a Text event.
      if (!keyboard::command_held()) return false;
      insert(keyboard::clipboard_text());
      return true;
    default:
      return false;
  }
}

Rect2 TextEntry::content_rect() const {
  const Sides& m = current_style().margin;
  return {m.left, m.top, std::max(0.0f, size.x - m.left - m.right), std::max(0.0f, size.y - m.top - m.bottom)};
}

// The text picture has padding on both sides, so the caret sits at the prefix's width less the
// right padding: a 34 px prefix with a padding of 2 puts it at 32.
float TextEntry::caret_x(size_t byte) const {
  if (byte == 0) return static_cast<float>(text_pad(style_));
  return text_size(std::string_view(text_).substr(0, byte), style_).x - static_cast<float>(text_pad(style_));
}

float TextEntry::text_x() const {
  float room = content_rect().size.x, w = text_size(text_, style_).x;
  // With room 200, text 300 wide and the caret at 250, the text shifts by -53 and the caret lands
  // at 197. With the caret at 100 the min gives 0, so the text shows from its start.
  if (w > room) return std::min(0.0f, room - caret_x(caret_) - CARET_W);  // keep the caret in view
  return align_ == Align::Center ? (room - w) / 2 : align_ == Align::End ? room - w : 0.0f;
}

// Uses the normal margin even while focused, so taking the focus does not change the minimum size.
Vec2 TextEntry::content_min_size() { return Vec2{0, line_height(style_)} + normal_.margin.total(); }

void TextEntry::paint(Painter& painter) {
  box_.paint(painter, {{}, size}, current_style());
  Rect2 area = content_rect();
  // The clip is wider by the caret's width so that a caret at either edge is not cut off.
  Painter p = painter.clipped_to(area.grow(CARET_W));
  bool empty = text_.empty();
  TextStyle s = style_;
  if (empty) s.color = placeholder_color_;
  const std::string& shown = empty ? placeholder_ : text_;
  float x = area.pos.x + (empty ? 0 : text_x());
  if (empty) {
    float w = text_size(shown, s).x;
    x += align_ == Align::Center ? (area.size.x - w) / 2 : align_ == Align::End ? area.size.x - w : 0.0f;
  }
  float y = area.pos.y + (area.size.y - line_height(s)) / 2;
  if (TexturePtr t = shown.empty() ? nullptr : text_texture(shown, s))
    p.quad({p.snap({x, y}), {float(t->width()), float(t->height())}}, t);
  double t = tree() ? tree()->now_sec() - edited_at_ : 0;
  // Time counts from the last edit or caret move, so the caret starts out lit: at 1.3 s the
  // remainder is 0.3 and it shows, at 1.7 s it is hidden.
  if (has_focus() && std::fmod(t, BLINK_SEC) < BLINK_ON_SEC) {
    float h = style_.size * 1.1f;
    // An empty entry's caret stands where the first character will go.
    float pad = static_cast<float>(text_pad(style_));
    float empty_x = align_ == Align::Center ? area.size.x / 2 : align_ == Align::End ? area.size.x - pad : pad;
    float cx = area.pos.x + (empty ? empty_x : text_x() + caret_x(caret_)) - CARET_W / 2;
    p.quad({cx, area.pos.y + (area.size.y - h) / 2, CARET_W, h}, nullptr, caret_color_);
  }
}

}  // namespace mopli
