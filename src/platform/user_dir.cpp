#include "platform/user_dir.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/rng.h"

namespace mopli::user_dir {

namespace fs = std::filesystem;

namespace {

std::string find_path() {
  if (const char* env = std::getenv("MOPLI_DATA_DIR"); env && *env) {
    std::error_code ec;
    fs::create_directories(env, ec);
    return fs::path(env).lexically_normal().string();
  }
  char* pref = SDL_GetPrefPath("", "mopli");
  if (!pref) return {};
  std::string p = pref;
  SDL_free(pref);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A temporary file is named after its target: "<name>.tmp-" and TMP_SUFFIX_LEN letters.
constexpr std::string_view TMP_MARK = ".tmp-";
constexpr size_t TMP_SUFFIX_LEN = 8;

// Creates a temporary file beside p that did not exist before (so no link or folder that
// happens to sit at some name is ever written through); -1 when none can be made.
int create_temp(const std::string& p, std::string& tmp) {
  static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local Rng rng = Rng::unseeded();  // writes run on the main loop and the save writer
  for (int attempt = 0; attempt < 32; ++attempt) {
    tmp = p + std::string(TMP_MARK);
    for (size_t i = 0; i < TMP_SUFFIX_LEN; ++i) tmp += LETTERS[rng.next_u32() % LETTERS.size()];
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporaries of p that a write cut short by a crash left behind (plain files only).
void remove_leftover_temps(const fs::path& p) {
  const std::string prefix = p.filename().string() + std::string(TMP_MARK);
  const fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + TMP_SUFFIX_LEN || !name.starts_with(prefix)) continue;
    std::error_code type_ec;
    if (it->symlink_status(type_ec).type() == fs::file_type::regular) ::unlink(it->path().c_str());
  }
}

// Makes the rename itself durable: the folder's entry is flushed too.
void sync_dir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string path() {
  static const std::string p = find_path();
  return p;
}

std::string file(std::string_view relative) {
  fs::path rel(relative);
  if (relative.empty() || rel.is_absolute()) return {};
  for (const auto& part : rel)
    if (part == "..") return {};
  std::string base = path();
  if (base.empty()) return {};
  return (fs::path(base) / rel).string();
}

bool make_dir(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec);
}

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

std::vector<std::string> list(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

bool remove(const std::string& p) {
  std::error_code ec;
  fs::remove(p, ec);
  return !fs::exists(p, ec);
}

bool rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

const char* describe(ReadError e) {
  switch (e) {
    case ReadError::none: return "read";
    case ReadError::missing: return "missing";
    case ReadError::not_a_file: return "not a regular file";
    case ReadError::too_large: return "too large";
    case ReadError::failed: return "unreadable";
  }
  return "unreadable";
}

std::optional<std::string> read(const std::string& p, size_t max_bytes, ReadError* why) {
  auto fail = [why](ReadError e) -> std::optional<std::string> {
    if (why) *why = e;
    return std::nullopt;
  };
  // Non-blocking, so that opening a pipe returns at once; the type is checked on what was opened.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    if (e == ENOENT || e == ENOTDIR) return fail(ReadError::missing);
    return fail(e == ELOOP || e == ENXIO ? ReadError::not_a_file : ReadError::failed);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(ReadError::failed);
  if (!S_ISREG(st.st_mode)) return fail(ReadError::not_a_file);
  if (static_cast<uint64_t>(st.st_size) > max_bytes) return fail(ReadError::too_large);
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ReadError::failed);
    if (n == 0) break;
    if (data.size() + static_cast<size_t>(n) > max_bytes) return fail(ReadError::too_large);  // it grew
    data.append(buf, static_cast<size_t>(n));
  }
  if (why) *why = ReadError::none;
  return data;
}

bool write_atomic(const std::string& p, std::string_view data) {
  // Past a file-size limit a write fails with EFBIG, as on a full disk, instead of the signal
  // ending the process.
  static const bool size_limit_fails_writes = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  (void)size_limit_fails_writes;
  std::string tmp;
  int fd = create_temp(p, tmp);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  sync_dir(fs::path(p).parent_path());
  remove_leftover_temps(p);
  return true;
}

Lock lock_folder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Lock::unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::taken;  // fd stays open: the lock with it
  int e = errno;
  ::close(fd);
  return e == EWOULDBLOCK ? Lock::busy : Lock::unavailable;
}

}  // namespace mopli::user_dir
