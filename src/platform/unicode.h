#pragma once
// Unicode text forms. Vietnamese letters can arrive as one code point or as a letter followed
// by combining accents (typed through some input methods, pasted); names and other stored
// texts are kept in the composed form, so the same name is the same text.
#include <string>
#include <string_view>

namespace mopli::unicode {

// The canonical composed form (NFC) of valid UTF-8; text that is not valid UTF-8 comes back
// unchanged.
std::string composed(std::string_view utf8);

// A code point that combines with the one before it (an accent), which a reader does not
// count as a character of its own.
bool is_combining(char32_t cp);

}  // namespace mopli::unicode
