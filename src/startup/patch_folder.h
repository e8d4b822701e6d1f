#pragma once
// The patch folder ("patch/" in the per-user data folder): the state file "current.json", the
// note "dropped.json" of a version dropped after failed starts, the content pack of the
// current patch and, while one downloads, "<pack>.part". Files are written whole and
// atomically; a file that cannot be written is skipped.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "startup/patch_format.h"

namespace mopli {

// What mounting at start-up found.
enum class MountOutcome {
  none,         // no state file, or one that is not a JSON object
  mounted,      // the current patch is mounted over the packaged content
  other_base,   // the patch was made for another base: the folder was emptied
  dropped,      // two starts with it never reached the hub: emptied, version remembered
  unmountable,  // its pack is missing, misnamed or cannot be opened: emptied
};

struct MountResult {
  MountOutcome outcome = MountOutcome::none;
  int version = 0;   // of the mounted (or dropped) patch
  std::string pack;  // the mounted pack's path
};

class PatchFolder {
 public:
  static constexpr std::string_view STATE = "current.json";
  static constexpr std::string_view DROPPED = "dropped.json";
  static constexpr int DROP_AFTER_TRIES = 2;

  explicit PatchFolder(std::string dir) : dir_(std::move(dir)) {}
  const std::string& dir() const { return dir_; }
  std::string path_of(std::string_view name) const;

  std::optional<PatchState> read_state() const;
  bool write_state(const PatchState& s) const;
  // The newest version of `base` dropped after failed starts; 0 when none.
  int dropped_version(int base) const;

  // Mounts the current patch of `base`, as every start does before any content is read: the
  // folder is made when missing; everything in it but the state, the drop note and the
  // current pack is removed (older packs, parts of broken-off downloads); a patch of another
  // base, one tried DROP_AFTER_TRIES times without reaching the hub, and one that does not
  // mount empty the folder. A mounted patch counts one more try.
  MountResult mount_current(int base) const;

  // Removes every entry but the named ones.
  void clear(std::initializer_list<std::string_view> keep = {}) const;

 private:
  std::string dir_;
};

}  // namespace mopli
