#pragma once
// Text with the game's font (Quicksand, full Vietnamese coverage) in three weights. Sizes are
// logical pixels; measuring needs no window, so layout works headless.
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
};

// Size of one line of text (outline included); zero when the font cannot be loaded.
Vec2 text_size(std::string_view utf8, const TextStyle& style);
// Height of a line of this style (font ascent + descent, outline included).
float line_height(const TextStyle& style);
// One line of text drawn into a tight RGBA picture of text_size(); empty for empty text.
Image render_text(std::string_view utf8, const TextStyle& style);
// The same as a texture, cached by text and style (labels redraw every frame without cost).
TexturePtr text_texture(std::string_view utf8, const TextStyle& style);

}  // namespace mopli
