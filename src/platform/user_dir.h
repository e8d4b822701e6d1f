#pragma once
// The per-user data directory (save file, downloaded content patches) and whole-file operations.
// The file operations take full paths; `file` builds one from a name relative to the directory
// and refuses names that would leave it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mopli::user_dir {

// $MOPLI_DATA_DIR when set, else the system's per-user folder for the game; no trailing slash.
// Empty when neither is available.
std::string path();
// The full path of a relative name inside the data directory ("save.cfg", "patch/current.json");
// empty for an empty or absolute name, or one with a ".." part.
std::string file(std::string_view relative);

// Creates the folder and its parents; true when it exists afterwards.
bool make_dir(const std::string& dir);
bool exists(const std::string& path);
// Names (not paths) of the folder's entries, sorted; empty when there is no such folder.
std::vector<std::string> list(const std::string& dir);
// Removes a file or an empty folder; true when it is gone afterwards.
bool remove(const std::string& path);
// Renames a file, replacing `to` when it exists.
bool rename(const std::string& from, const std::string& to);
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> read(const std::string& path);
// Writes the whole file so that a crash at any moment leaves either the old file or the new one:
// a temporary file beside it is written, flushed to the disk and renamed over the old one.
bool write_atomic(const std::string& path, std::string_view data);

}  // namespace mopli::user_dir
