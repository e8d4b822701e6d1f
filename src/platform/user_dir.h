#pragma once
// The per-user data directory (save file, downloaded content patches) and whole-file operations.
// The file operations take full paths; `file` builds one from a name relative to the directory
// and refuses names that would leave it.
#include <cstddef>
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

// Why read gave nothing.
enum class ReadError { none, missing, not_a_file, too_large, failed };
// "missing", "not a regular file", ...
const char* describe(ReadError e);
inline constexpr size_t MAX_READ_BYTES = size_t{64} << 20;
// The whole file, or nothing (with the reason in *why when given). Only a regular file is
// read: a folder, a pipe, a device or a link (which is not followed) is refused without
// waiting on it, and so is a file larger than max_bytes.
std::optional<std::string> read(const std::string& path, size_t max_bytes = MAX_READ_BYTES,
                                ReadError* why = nullptr);
// Writes the whole file so that a crash at any moment leaves either the old file or the new one:
// a temporary file beside it, created under a fresh name that nothing else can hold, is
// written, flushed to the disk and renamed over the old one. Temporaries that earlier writes of
// the same file left behind (a crash) are removed. A write that fails, a full disk or a
// file-size limit included, returns false and leaves the old file as it was.
bool write_atomic(const std::string& path, std::string_view data);

// An advisory lock on a folder, so that two instances of the game never share one data folder.
enum class Lock { taken, busy, unavailable };
// Takes the folder's lock without waiting and holds it until the process ends (not across an
// exec). busy: another process holds it; unavailable: the folder cannot be locked at all.
Lock lock_folder(const std::string& dir);

}  // namespace mopli::user_dir
