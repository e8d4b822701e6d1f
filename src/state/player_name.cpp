// Cleaning a typed name: counted in characters, not bytes, since Vietnamese letters take
// several bytes in UTF-8.
#include "state/game_state.h"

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

}  // namespace

// Trims, turns line breaks into spaces, folds runs of spaces into one and keeps the first 14
// characters (trimming again, so a cut never ends on a space). Bytes that are not valid UTF-8
// are dropped.
std::string GameState::clean_name(std::string_view raw) {
  std::string out;
  size_t chars = 0;
  std::string_view s = trim(raw);
  while (!s.empty() && chars < NAME_MAX_CHARS) {
    size_t n = utf8_length(s);
    if (n == 0) {
      s.remove_prefix(1);
      continue;
    }
    char c = (s[0] == '\n' || s[0] == '\r') ? ' ' : s[0];
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) {
      out += n == 1 ? std::string(1, c) : std::string(s.substr(0, n));
      ++chars;
    }
    s.remove_prefix(n);
  }
  return std::string(trim(out));
}

}  // namespace mopli
