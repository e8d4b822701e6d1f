#include "level/text_case.h"

namespace mopli {

namespace {

// The code point that starts at s[i], and its length in bytes: 0 when s[i] does not start a
// well-formed sequence (such a byte is copied as it is).
struct CodePoint {
  char32_t cp = 0;
  size_t len = 0;
};

CodePoint decode(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra >= s.size()) return {};
  char32_t cp = b & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, extra + 1};
}

void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Ranges where upper and lower case letters alternate, upper on the even code point.
bool paired_even(char32_t cp) {
  return (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177) || (cp >= 0x1E00 && cp <= 0x1EFF);
}
// ... and upper on the odd code point.
bool paired_odd(char32_t cp) { return (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E); }

char32_t to_upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  if (paired_even(cp)) return cp & ~char32_t{1};
  if (paired_odd(cp)) return cp % 2 == 0 ? cp - 1 : cp;
  if (cp == 0x1A1 || cp == 0x1B0) return cp - 1;  // ơ, ư
  return cp;
}

char32_t to_lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  if (paired_even(cp)) return cp | 1;
  if (paired_odd(cp)) return cp % 2 == 1 ? cp + 1 : cp;
  if (cp == 0x1A0 || cp == 0x1AF) return cp + 1;  // Ơ, Ư
  return cp;
}

}  // namespace

std::string upper_first(std::string_view text) {
  if (text.empty()) return {};
  CodePoint first = decode(text, 0);
  if (first.len == 0) return std::string(text);
  std::string out;
  encode(to_upper(first.cp), out);
  out.append(text.substr(first.len));
  return out;
}

std::string lower_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    CodePoint c = decode(text, i);
    if (c.len == 0) {
      out += text[i++];
      continue;
    }
    encode(to_lower(c.cp), out);
    i += c.len;
  }
  return out;
}

}  // namespace mopli
