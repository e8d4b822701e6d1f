#pragma once
// Reads from dictionaries that come from files (level descriptions, saved records): a missing
// key, a value of another type or a value that is not a dictionary at all gives the fallback,
// never an exception.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace mopli {

// An integer value (a real only when it is whole), or nothing.
std::optional<int64_t> as_int(const Dict& v);

std::string text_at(const Dict& d, std::string_view key, std::string_view fallback = "");
int64_t int_at(const Dict& d, std::string_view key, int64_t fallback = 0);
double num_at(const Dict& d, std::string_view key, double fallback = 0);
bool bool_at(const Dict& d, std::string_view key, bool fallback = false);
// The array under key, or an empty array.
const Dict& array_at(const Dict& d, std::string_view key);

}  // namespace mopli
