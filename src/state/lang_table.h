#pragma once
// A translation table (i18n/<lang>.json): a JSON object from each Vietnamese text, exactly as
// the program passes it to T, to its text in the other language.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mopli {

using LangTable = std::unordered_map<std::string, std::string>;

// Every entry whose value is a text, in time linear in the text's size; nothing when the text
// is not a JSON object.
std::optional<LangTable> parse_lang_table(std::string_view text);

}  // namespace mopli
