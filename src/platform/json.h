#pragma once
// Records cross module boundaries as JSON-shaped dictionaries that keep their key order.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mopli {

using Dict = nlohmann::ordered_json;

// Parses text as JSON in time linear in its size: objects are built without searching their
// keys on every insert. A repeated key keeps its first place and takes its last value. Nothing
// for malformed text or, when max_depth > 0, for arrays and objects nested deeper than that.
std::optional<Dict> read_json(std::string_view text, int max_depth = 0);

// The same, with a parse error given as a discarded value (check with is_discarded()).
inline Dict parse_json(std::string_view text) {
  return read_json(text).value_or(Dict(Dict::value_t::discarded));
}

}  // namespace mopli
