#pragma once
// The reader of level description files: the file's JSON object, translated in place.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace mopli {

// The texts of a description that are shown to the player and translated at load time.
inline constexpr std::string_view LEVEL_TEXT_KEYS[] = {"title", "intro", "thanks", "name",
                                                       "tip",   "label", "reopen_msg"};

// The description, or nothing when the text is not a JSON object (or is nested absurdly deep).
std::optional<Dict> parse_level(std::string_view text);
// Replaces every text under one of LEVEL_TEXT_KEYS, at any depth, by translate(text).
void translate_level(Dict& desc, const std::function<std::string(const std::string&)>& translate);
// The ids of the description's zones, in file order; zones without a text id are skipped.
std::vector<std::string> zone_ids(const Dict& desc);
// The zone entry with that id, or nullptr.
const Dict* find_zone(const Dict& desc, std::string_view zone_id);

}  // namespace mopli
