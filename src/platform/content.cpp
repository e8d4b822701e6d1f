#include "platform/content.h"

#include <physfs.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace mopli::content {

namespace fs = std::filesystem;

namespace {
std::string g_root;

std::string find_root(const char* argv0) {
  if (const char* env = std::getenv("MOPLI_CONTENT"); env && *env) return env;
  std::error_code ec;
  fs::path exe = argv0 ? fs::absolute(argv0, ec).parent_path() : fs::current_path(ec);
  for (fs::path p = exe; !p.empty(); p = p.parent_path()) {
    if (fs::is_directory(p / "content" / "shaders", ec) || fs::is_directory(p / "content" / "levels", ec))
      return (p / "content").string();
    if (p == p.parent_path()) break;
  }
  return MOPLI_SOURCE_CONTENT;
}
}  // namespace

bool init(const char* argv0) {
  if (PHYSFS_isInit()) return true;
  if (!PHYSFS_init(argv0)) return false;
  g_root = find_root(argv0);
  return PHYSFS_mount(g_root.c_str(), "/", 1) != 0;
}

void shutdown() {
  if (PHYSFS_isInit()) PHYSFS_deinit();
}

std::string root() { return g_root; }

bool mount_pack(const std::string& zip_path) {
  init();
  return PHYSFS_mount(zip_path.c_str(), "/", 0) != 0;  // prepend: the pack wins
}

bool unmount_pack(const std::string& zip_path) {
  return PHYSFS_isInit() && PHYSFS_unmount(zip_path.c_str()) != 0;  // after shutdown nothing is mounted
}

bool can_mount(const std::string& zip_path) {
  std::error_code ec;
  if (!fs::is_regular_file(zip_path, ec)) return false;
  init();
  if (PHYSFS_getMountPoint(zip_path.c_str())) return true;  // mounted already: leave it so
  // Mounted under a folder of its own while it is tried, so no packaged file is hidden meanwhile.
  if (!PHYSFS_mount(zip_path.c_str(), "/.probe", 1)) return false;
  PHYSFS_unmount(zip_path.c_str());
  return true;
}

bool exists(const std::string& path) {
  init();
  return PHYSFS_exists(path.c_str()) != 0;
}

std::optional<std::string> read(const std::string& path) {
  init();
  PHYSFS_File* f = PHYSFS_openRead(path.c_str());
  if (!f) return std::nullopt;
  PHYSFS_sint64 len = PHYSFS_fileLength(f);
  std::string data;
  if (len >= 0) {
    data.resize(static_cast<size_t>(len));
    if (PHYSFS_readBytes(f, data.data(), len) != len) {
      PHYSFS_close(f);
      return std::nullopt;
    }
  }
  PHYSFS_close(f);
  return data;
}

std::vector<std::string> list(const std::string& dir) {
  init();
  std::vector<std::string> out;
  char** names = PHYSFS_enumerateFiles(dir.c_str());
  if (!names) return out;
  for (char** n = names; *n; ++n) out.emplace_back(*n);
  PHYSFS_freeList(names);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace mopli::content
