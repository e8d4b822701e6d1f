#include "platform/content.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace mopli;
namespace fs = std::filesystem;

namespace {
fs::path scratch(const char* name) {
  fs::path p = fs::temp_directory_path() / ("mopli_content_" + std::to_string(getpid())) / name;
  fs::create_directories(p);
  return p;
}
void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}
}  // namespace

TEST(Content, PackMountedOverPackagedContentWinsAndUnmounts) {
  ASSERT_TRUE(content::init());
  ASSERT_TRUE(content::exists("fonts/OFL.txt")) << content::root();
  fs::path dir = scratch("pack");
  write(dir / "fonts" / "OFL.txt", "patched");
  write(dir / "levels" / "extra.json", "{}");
  fs::path zip = dir.parent_path() / "pack.zip";
  fs::remove(zip);
  ASSERT_EQ(std::system(("cd '" + dir.string() + "' && zip -qr '" + zip.string() + "' .").c_str()), 0);

  ASSERT_TRUE(content::mount_pack(zip.string()));
  EXPECT_EQ(content::read("fonts/OFL.txt"), "patched");
  EXPECT_EQ(content::read("levels/extra.json"), "{}");
  EXPECT_TRUE(content::exists("fonts/Quicksand-Bold.ttf"));  // packaged files still there
  ASSERT_TRUE(content::unmount_pack(zip.string()));
  EXPECT_NE(content::read("fonts/OFL.txt"), "patched");
  EXPECT_FALSE(content::exists("levels/extra.json"));
}

TEST(Content, MissingAndBrokenPacks) {
  EXPECT_FALSE(content::read("no/such/file.txt").has_value());
  EXPECT_FALSE(content::mount_pack("/no/such/pack.zip"));
  fs::path bad = scratch("bad") / "broken.zip";
  write(bad, "this is not a zip file");
  EXPECT_FALSE(content::mount_pack(bad.string()));
  EXPECT_TRUE(content::list("no_such_dir").empty());
}

// A pipe at a content path would block the start for ever in open(); a file larger than its
// reader allows is refused before it is read. Both say so once.
TEST(Content, OnlyRegularFilesWithinTheirSizeAreRead) {
  ASSERT_TRUE(content::init());
  fs::path dir = scratch("odd");
  fs::create_directories(dir / "levels");
  ASSERT_EQ(::mkfifo((dir / "levels" / "pipe.json").c_str(), 0600), 0);
  write(dir / "levels" / "ten.txt", "0123456789");
  ASSERT_TRUE(content::mount_pack(dir.string()));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(content::read("levels/pipe.json"));
  EXPECT_FALSE(content::read("levels/ten.txt", 9));
  EXPECT_FALSE(content::read("levels/ten.txt", 9));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(content::read("levels/ten.txt", 10), "0123456789");
  content::unmount_pack(dir.string());
  EXPECT_NE(err.find("[content] levels/pipe.json is not a regular file"), std::string::npos) << err;
  EXPECT_NE(err.find("[content] levels/ten.txt has 10 bytes"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
}
