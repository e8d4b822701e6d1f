#pragma once
// The stored formats of content patches, read once at the edge into small structs: the update
// manifest the server publishes, the patch state file of the patch folder, and the note of a
// version dropped after failed starts. Readers take any bytes and never fail loudly: what is
// not a JSON object, or has a key of the wrong type, reads as nothing.
#include <optional>
#include <string>
#include <string_view>

namespace mopli {

// The newest patch the server lists for a base. Absent keys read as these defaults.
struct Manifest {
  int base = -1;
  int version = 0;
  std::string file;    // the content pack's file name
  std::string sha256;  // its digest, lower-case hexadecimal
  std::string notes;   // what is new, for the hub's prompt
  bool operator==(const Manifest&) const = default;
};

// "current.json": the patch that the next start mounts. Absent or mistyped keys read as these
// defaults (a state file is only ever written by the game, so a bad key is damage, not intent).
struct PatchState {
  int base = 0;
  int version = 0;
  std::string file;
  int boot_tries = 0;  // starts made with it mounted that have not reached the hub yet
  bool operator==(const PatchState&) const = default;
};

// "dropped.json": the newest version dropped after failed starts, not fetched again.
struct DroppedPatch {
  int base = 0;
  int version = 0;
  bool operator==(const DroppedPatch&) const = default;
};

// Nothing when the text is not a JSON object or a present key has the wrong type (integers
// must be whole numbers that fit an int).
std::optional<Manifest> read_manifest(std::string_view text);
// Nothing when the text is not a JSON object.
std::optional<PatchState> read_patch_state(std::string_view text);
std::optional<DroppedPatch> read_dropped(std::string_view text);

// The JSON text of every key, in the order above.
std::string patch_state_json(const PatchState& s);
std::string dropped_json(const DroppedPatch& d);

// A content pack's name as the patch folder stores it: a plain file name of letters, digits,
// '.', '_' and '-', not starting with a dot, ending in ".zip", at most 100 characters. So it
// never names a folder, the folder's parent, a path, or one of the folder's own JSON files.
bool is_pack_name(std::string_view name);
// 64 lower-case hexadecimal digits.
bool is_sha256_hex(std::string_view text);

}  // namespace mopli
