#include "startup/patch_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/content.h"
#include "platform/user_dir.h"

namespace mopli {

namespace fs = std::filesystem;

std::string PatchFolder::path_of(std::string_view name) const { return (fs::path(dir_) / name).string(); }

std::optional<PatchState> PatchFolder::read_state() const {
  auto text = user_dir::read(path_of(STATE));
  return text ? read_patch_state(*text) : std::nullopt;
}

bool PatchFolder::write_state(const PatchState& s) const {
  return user_dir::write_atomic(path_of(STATE), patch_state_json(s));
}

int PatchFolder::dropped_version(int base) const {
  auto text = user_dir::read(path_of(DROPPED));
  auto d = text ? read_dropped(*text) : std::nullopt;
  return d && d->base == base ? d->version : 0;
}

void PatchFolder::clear(std::initializer_list<std::string_view> keep) const {
  for (const std::string& name : user_dir::list(dir_)) {
    if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
    std::error_code ec;
    fs::remove_all(path_of(name), ec);
  }
}

MountResult PatchFolder::mount_current(int base) const {
  user_dir::make_dir(dir_);
  auto state = read_state();
  if (!state) {
    clear({DROPPED});
    return {};
  }
  if (state->base != base) {
    clear();
    return {MountOutcome::other_base, state->version, {}};
  }
  if (state->boot_tries >= DROP_AFTER_TRIES) {
    std::printf("[updater] patch %d dropped after failed starts\n", state->version);
    clear();
    user_dir::write_atomic(path_of(DROPPED), dropped_json({base, state->version}));
    return {MountOutcome::dropped, state->version, {}};
  }
  const std::string pack = path_of(state->file);
  if (is_pack_name(state->file)) clear({STATE, DROPPED, state->file});
  std::error_code ec;
  if (!is_pack_name(state->file) || !fs::is_regular_file(pack, ec) || !content::mount_pack(pack)) {
    std::printf("[updater] patch %d cannot be mounted; the packaged content is used\n", state->version);
    clear({DROPPED});
    return {MountOutcome::unmountable, state->version, {}};
  }
  state->boot_tries = std::max(0, state->boot_tries) + 1;
  write_state(*state);
  std::printf("[updater] base %d + patch %d loaded\n", base, state->version);
  return {MountOutcome::mounted, state->version, pack};
}

}  // namespace mopli
