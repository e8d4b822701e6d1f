#pragma once
// A sectioned key-value file: sections hold keys, keys hold JSON values (integers, booleans,
// texts, reals, arrays, dictionaries), and every value reads back exactly as it was set.
//
// On disk each section is a "[name]" line followed by "key=value" lines, the value written as
// one line of JSON. Section and key names are made of letters, digits, '_', '-' and '.'.
// Sections and keys keep the order in which they were first set.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace mopli {

class ConfigFile {
 public:
  enum class Load { missing, ok, unreadable };

  // Replaces the contents with the file's. Anything but ok leaves the contents empty; a file
  // that exists but cannot be read or parsed is unreadable.
  Load load(const std::string& path);
  // Writes the whole file atomically (see user_dir::write_atomic).
  bool save(const std::string& path) const;

  // The contents from text, or nothing when any line is malformed. Never throws.
  static std::optional<ConfigFile> parse(std::string_view text);
  std::string text() const;

  // The stored value, or nullptr when the section or key is absent.
  const Dict* get(std::string_view section, std::string_view key) const;
  // False, changing nothing, when a name is not a valid section or key name.
  bool set(std::string_view section, std::string_view key, Dict value);
  void erase(std::string_view section, std::string_view key);
  void clear() { data_ = Dict::object(); }

  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  static bool valid_name(std::string_view name);
  bool operator==(const ConfigFile& other) const { return data_ == other.data_; }

 private:
  Dict data_ = Dict::object();  // section -> {key -> value}
};

}  // namespace mopli
