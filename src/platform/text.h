#pragma once
// Text with the game's font (Quicksand, full Vietnamese coverage) in three weights: regular,
// and bold and black, which are the same face emboldened synthetically (strengths 0.55 and
// 1.0; a strength of 1 grows every stroke by a sixteenth of the font size). Sizes are logical
// pixels; measuring needs no window, so layout works headless.
//
// A line's picture is padded on every side by text_pad() (emboldening and outline), so that
// text_size() of a text is exactly the size of its picture.
#include <string>
#include <string_view>

#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/math2d.h"

namespace mopli {

enum class FontWeight { Regular, Bold, Black };

struct TextStyle {
  float size = 40;
  FontWeight weight = FontWeight::Regular;
  Color color = Color::hex(0x4A3F37);
  float outline = 0;  // outline width in pixels; 0 for none
  Color outline_color = Color::hex(0xFFFFFF);
  bool operator==(const TextStyle&) const = default;
};

// Emboldening strength of a weight (0 for regular).
float embolden_strength(FontWeight w);
// Pixels added on each side of a line's picture by emboldening and outline.
int text_pad(const TextStyle& style);
// Size of one line of text (padding included); zero when the font cannot be loaded. Empty
// text has zero width and the full line height.
Vec2 text_size(std::string_view utf8, const TextStyle& style);
// Height of a line's picture of this style (font ascent + descent + padding).
float line_height(const TextStyle& style);
// Distance from one line's top to the next one's in a paragraph.
float line_advance(const TextStyle& style);
// One line of text drawn into a picture of text_size(); empty for empty text.
Image render_text(std::string_view utf8, const TextStyle& style);
// The same as a texture, cached by text and style (labels redraw every frame without cost);
// it drops its CPU copy once drawn and draws the text again when it is uploaded again.
TexturePtr text_texture(std::string_view utf8, const TextStyle& style);
// The cache keeps the text textures nobody else holds (a label's old text, a count that moved
// on) up to this many bytes of pixels, least recently used out first; their GPU copies go with
// them. A texture still held stays, whatever the total.
inline constexpr size_t TEXT_CACHE_BUDGET = size_t{2} << 20;  // a level's texts come back without drawing again
size_t text_cache_unheld_bytes();

}  // namespace mopli
