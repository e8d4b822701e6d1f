#include "platform/widgets/text_layout.h"

namespace mopli {

namespace {

// The code point starting at byte i (its length in `len`); 0xFFFD for a broken sequence.
char32_t decode_at(std::string_view s, size_t i, size_t& len) {
  auto b = static_cast<unsigned char>(s[i]);
  int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    len = 1;
    return 0xFFFD;
  }
  char32_t c = n == 1 ? b : b & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb >> 6) != 2) {
      len = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (cb & 0x3F);
  }
  len = n;
  return c;
}

bool combining(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF); }

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

}  // namespace

std::vector<size_t> cut_points(std::string_view s) {
  std::vector<size_t> out{0};
  for (size_t i = 0; i < s.size();) {
    size_t len = 1;
    char32_t c = decode_at(s, i, len);
    if (i > 0 && !combining(c)) out.push_back(i);
    i += len;
  }
  if (!s.empty()) out.push_back(s.size());
  return out;
}

std::vector<std::string> wrap_text(std::string_view text, float width, const MeasureFn& measure) {
  // Each candidate line is measured whole, as it will be drawn: the sum of its words' widths
  // falls short of it, since every piece measured alone loses its advances' fractions.
  std::vector<std::string> lines;
  for (std::string_view para : split(text, '\n')) {
    std::string line, longer;
    for (std::string_view word : split(para, ' ')) {
      if (word.empty()) continue;
      longer.assign(line).append(line.empty() ? "" : " ").append(word);
      if (line.empty() || measure(longer) <= width) {
        line.swap(longer);
        continue;
      }
      lines.push_back(std::move(line));
      line = word;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string ellipsize(std::string_view line, float width, const MeasureFn& measure) {
  if (measure(line) <= width) return std::string(line);
  std::vector<size_t> cuts = cut_points(line);
  auto with_dots = [&](size_t cut) {
    std::string s(line.substr(0, cut));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s + std::string(ELLIPSIS);
  };
  // The longest start that fits: widths grow with the cut, so search by halves.
  size_t lo = 0, hi = cuts.size() - 1;  // cuts[lo] fits (taken as given for 0), cuts[hi] does not
  while (hi - lo > 1) {
    size_t mid = (lo + hi) / 2;
    if (measure(with_dots(cuts[mid])) <= width)
      lo = mid;
    else
      hi = mid;
  }
  return with_dots(cuts[lo]);
}

}  // namespace mopli
