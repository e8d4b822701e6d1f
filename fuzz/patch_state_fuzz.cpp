// The patch state file and the drop note on arbitrary bytes: the readers, a written state that
// reads back the same, and mounting at start-up over a patch folder holding those bytes as its
// state file beside a real pack.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content.h"
#include "startup/patch_folder.h"
#include "startup/patch_format.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// A folder of this process's own, removed when the fuzzer exits.
struct WorkDir {
  std::string path =
      (std::filesystem::temp_directory_path() / ("patch_state_fuzz_" + std::to_string(getpid()))).string();
  WorkDir() { std::filesystem::create_directories(path); }
  ~WorkDir() { std::filesystem::remove_all(path); }
};

const std::string& work_dir() {
  static const WorkDir dir;
  return dir.path;
}

// A content pack of one file "m.txt" holding "m" (a stored zip).
const char PACK[] =
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\x68\xf2\x01\xe1\x01\x00\x00\x00\x01\x00"
    "\x00\x00\x05\x00\x00\x00\x6d\x2e\x74\x78\x74\x6d\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x00\x00"
    "\x00\x00\x21\x00\x68\xf2\x01\xe1\x01\x00\x00\x00\x01\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x6d\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00\x01"
    "\x00\x01\x00\x33\x00\x00\x00\x24\x00\x00\x00\x00\x00";

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

// Mounting tells the console about every patch; the fuzzer's own report goes to stderr.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto s = mopli::read_patch_state(text)) {
    auto again = mopli::read_patch_state(mopli::patch_state_json(*s));
    check(again.has_value());
    if (mopli::is_pack_name(s->file)) check(*again == *s);
  }
  if (auto d = mopli::read_dropped(text)) check(mopli::read_dropped(mopli::dropped_json(*d)) == d);

  static const bool content_up = mopli::content::init();
  (void)content_up;
  const std::string dir = work_dir() + "/patch";
  std::filesystem::create_directories(dir);
  write(dir + "/current.json", text);
  write(dir + "/patch_1.zip", std::string(PACK, sizeof PACK - 1));
  mopli::PatchFolder folder(dir);
  mopli::MountResult r = folder.mount_current(2);
  if (r.outcome == mopli::MountOutcome::mounted) {
    check(mopli::content::read("m.txt") == "m");
    mopli::content::unmount_pack(r.pack);
  }
  check(!mopli::content::exists("m.txt"));
  return 0;
}
