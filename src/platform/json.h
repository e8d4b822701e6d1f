#pragma once
// Records cross module boundaries as JSON-shaped dictionaries that keep their key order.
#include <nlohmann/json.hpp>
#include <string>

namespace mopli {

using Dict = nlohmann::ordered_json;

// Parses text as JSON; a parse error gives a discarded value (check with is_discarded()).
inline Dict parse_json(const std::string& text) { return Dict::parse(text, nullptr, false); }

}  // namespace mopli
