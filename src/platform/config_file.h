#pragma once
// A sectioned key-value file: sections hold keys, keys hold JSON values (integers, booleans,
// texts, reals, arrays, dictionaries), and every value reads back exactly as it was set.
//
// On disk each section is a "[name]" line followed by "key=value" lines, the value written as
// one line of JSON. Section and key names are made of letters, digits, '_', '-' and '.'.
// Sections and keys keep the order in which they were first set. Reading, writing and every
// look-up take time linear in the size of the file (a constant per key).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json.h"

namespace mopli {

class ConfigFile {
 public:
  // Larger files are refused: a save is a few kilobytes.
  static constexpr size_t MAX_BYTES = size_t{8} << 20;
  // Deeper values are refused: writing a value back walks it recursively.
  static constexpr int MAX_DEPTH = 64;

  // missing: no file. ok: every line read. damaged: some lines could not be read and were
  // dropped, the rest was kept. unreadable: not a regular file, larger than MAX_BYTES, or not
  // one key could be read.
  enum class Load { missing, ok, damaged, unreadable };
  // What load met beyond its verdict.
  struct LoadReport {
    std::vector<size_t> dropped;  // numbers (from 1) of the lines that could not be read
    std::string original;         // the file's bytes, when it was damaged
    std::string problem;          // why a file that is there could not be read as a file
  };

  // Replaces the contents with the file's readable part; missing and unreadable leave the
  // contents empty.
  Load load(const std::string& path, LoadReport* report = nullptr);
  // Writes the whole file atomically (see user_dir::write_atomic).
  bool save(const std::string& path) const;

  // The readable part of a text: a line that cannot be read is dropped alone, and a section
  // line that cannot be read drops the lines of that section with it.
  struct Salvage;
  static Salvage salvage(std::string_view text);
  // The contents from text, or nothing when any line is malformed. Never throws.
  static std::optional<ConfigFile> parse(std::string_view text);
  std::string text() const;

  // The stored value, or nullptr when the section or key is absent. Valid until the next change.
  const Dict* get(std::string_view section, std::string_view key) const;
  // False, changing nothing, when a name is not a valid section or key name.
  bool set(std::string_view section, std::string_view key, Dict value);
  void erase(std::string_view section, std::string_view key);
  void clear() { *this = ConfigFile(); }

  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  static bool valid_name(std::string_view name);
  // Same sections, keys and values in the same order.
  bool operator==(const ConfigFile& other) const;

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, size_t, NameHash, std::equal_to<>>;
  struct Entry {
    std::string key;
    Dict value;
    mutable std::string line;  // "key=value\n" as written, made when first written; empty after a change
    bool operator==(const Entry& o) const { return key == o.key && value == o.value; }
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;  // in the order first set
    Index index;                 // key -> place in entries
  };
  const Section* find(std::string_view section) const;

  std::vector<Section> sections_;
  Index section_index_;
};

struct ConfigFile::Salvage {
  ConfigFile cfg;
  std::vector<size_t> dropped;  // numbers (from 1) of the dropped lines
  size_t keys = 0;              // key lines that were read
};

}  // namespace mopli
