// Cleaning a typed name: counted in characters, not bytes, since Vietnamese letters take
// several bytes in UTF-8.
#include "state/game_state.h"

#include "platform/unicode.h"

namespace mopli {

namespace {

constexpr size_t NAME_MAX_CHARS = 14;

bool is_space(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The length of the valid UTF-8 sequence at the start of s, or 0 when it is not one.
size_t utf8_length(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  return n;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && is_space(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The valid UTF-8 of s with line breaks and tabs as spaces and other control characters left
// out: a name is one line of letters.
std::string printable(std::string_view s) {
  std::string out;
  while (!s.empty()) {
    size_t n = utf8_length(s);
    if (n == 0) {
      s.remove_prefix(1);
      continue;
    }
    const auto b0 = static_cast<unsigned char>(s[0]);
    const bool c1 = n == 2 && b0 == 0xC2 && static_cast<unsigned char>(s[1]) < 0xA0;  // U+0080..U+009F
    if (is_space(b0)) out += ' ';
    else if (b0 >= 0x20 && b0 != 0x7F && !c1) out += s.substr(0, n);
    s.remove_prefix(n);
  }
  return out;
}

char32_t code_point(std::string_view s, size_t n) {
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (n == 1) return b(0);
  char32_t cp = b(0) & (0xFF >> (n + 1));
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (b(i) & 0x3F);
  return cp;
}

}  // namespace

// Trims, turns line breaks into spaces, folds runs of spaces into one and keeps the first 14
// characters (trimming again, so a cut never ends on a space). The name is stored composed, so
// a letter typed with combining accents counts once, as a reader counts it; bytes that are not
// valid UTF-8 and control characters are dropped.
std::string GameState::clean_name(std::string_view raw) {
  const std::string text = unicode::composed(printable(raw));
  std::string out;
  size_t chars = 0;
  std::string_view s = trim(text);
  while (!s.empty()) {
    const size_t n = utf8_length(s);
    const bool accent = unicode::is_combining(code_point(s, n));
    if (!accent && chars == NAME_MAX_CHARS) break;
    if (!(s[0] == ' ' && !out.empty() && out.back() == ' ')) {
      out += s.substr(0, n);
      chars += accent ? 0 : 1;
    }
    s.remove_prefix(n);
  }
  return std::string(trim(out));
}

}  // namespace mopli
