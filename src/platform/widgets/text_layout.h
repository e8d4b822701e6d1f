#pragma once
// Breaking text into lines: word wrap at spaces (and at line breaks), and cutting a line that
// is too wide with an ellipsis. Pure functions over a measure of one line's width, so they are
// tested without a font. Cuts fall between characters, never inside a UTF-8 sequence nor before
// a combining accent.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mopli {

using MeasureFn = std::function<float(std::string_view)>;

inline constexpr std::string_view ELLIPSIS = "…";

// The text's lines at `width`: each paragraph (split at '\n') is filled word by word; a word
// wider than the width stands alone on its line. Runs of spaces between words count as one.
std::vector<std::string> wrap_text(std::string_view text, float width, const MeasureFn& measure);
// The line itself when it fits; else its longest start that fits with "…" after it (trailing
// spaces dropped); "…" alone when not even one character fits.
std::string ellipsize(std::string_view line, float width, const MeasureFn& measure);
// Byte offsets where a cut may fall: 0, every character start that is not a combining
// accent, and the end.
std::vector<size_t> cut_points(std::string_view utf8);

}  // namespace mopli
