#include "startup/patch_format.h"

#include <algorithm>
#include <limits>

#include "platform/json.h"

namespace mopli {

namespace {

constexpr std::string_view PACK_EXTENSION = ".zip";
constexpr size_t MAX_PACK_NAME = 100;

std::optional<Dict> object_of(std::string_view text) {
  Dict j = Dict::parse(text.begin(), text.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  return j;
}

// Reads an optional key into `out`; false when it is present with another type.
bool read_key(const Dict& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  constexpr int64_t LOW = std::numeric_limits<int>::min(), HIGH = std::numeric_limits<int>::max();
  if (it->is_number_unsigned()) {
    if (it->get<uint64_t>() > uint64_t(HIGH)) return false;
  } else if (!it->is_number_integer() || it->get<int64_t>() < LOW || it->get<int64_t>() > HIGH) {
    return false;
  }
  out = static_cast<int>(it->get<int64_t>());
  return true;
}

bool read_key(const Dict& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

std::string dump(const Dict& j) { return j.dump(-1, ' ', false, Dict::error_handler_t::replace); }

}  // namespace

std::optional<Manifest> read_manifest(std::string_view text) {
  auto j = object_of(text);
  if (!j) return std::nullopt;
  Manifest m;
  bool typed = read_key(*j, "base", m.base) && read_key(*j, "version", m.version) && read_key(*j, "file", m.file) &&
               read_key(*j, "sha256", m.sha256) && read_key(*j, "notes", m.notes);
  if (!typed) return std::nullopt;
  return m;
}

std::optional<PatchState> read_patch_state(std::string_view text) {
  auto j = object_of(text);
  if (!j) return std::nullopt;
  // A mistyped key keeps its default: read_key leaves `out` alone when the type is wrong.
  PatchState s;
  read_key(*j, "base", s.base);
  read_key(*j, "version", s.version);
  read_key(*j, "file", s.file);
  read_key(*j, "boot_tries", s.boot_tries);
  return s;
}

std::optional<DroppedPatch> read_dropped(std::string_view text) {
  auto j = object_of(text);
  if (!j) return std::nullopt;
  DroppedPatch d;
  read_key(*j, "base", d.base);
  read_key(*j, "version", d.version);
  return d;
}

std::string patch_state_json(const PatchState& s) {
  return dump(Dict{{"base", s.base}, {"version", s.version}, {"file", s.file}, {"boot_tries", s.boot_tries}});
}

std::string dropped_json(const DroppedPatch& d) { return dump(Dict{{"base", d.base}, {"version", d.version}}); }

bool is_pack_name(std::string_view name) {
  auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  };
  return name.size() > PACK_EXTENSION.size() && name.size() <= MAX_PACK_NAME && name.front() != '.' &&
         name.ends_with(PACK_EXTENSION) && std::all_of(name.begin(), name.end(), allowed);
}

bool is_sha256_hex(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace mopli
