#pragma once
// Packaged content, read through PhysicsFS so that content packs (zip files) mounted over it
// replace packaged files of the same path. Paths are relative to the content root
// ("levels/level01.json", "assets/img/coin.png").
//
// The root is $MOPLI_CONTENT when set, else the first "content" folder found beside the
// executable or above it, else the source tree's content folder.
#include <optional>
#include <string>
#include <vector>

namespace mopli::content {

// Mounts the packaged content; safe to call again (later calls do nothing). False when no
// content root exists.
bool init(const char* argv0 = nullptr);
void shutdown();
std::string root();

// Mounts a zip pack over the packaged content (its files win). False when it cannot be read.
bool mount_pack(const std::string& zip_path);
bool unmount_pack(const std::string& zip_path);
// True when the file is a regular file that opens as a pack; it is not left mounted.
bool can_mount(const std::string& zip_path);

bool exists(const std::string& path);
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> read(const std::string& path);
// Names (not paths) of the entries of a folder, sorted; empty when there is none.
std::vector<std::string> list(const std::string& dir);

}  // namespace mopli::content
