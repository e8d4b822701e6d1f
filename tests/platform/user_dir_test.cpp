#include "platform/user_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace mopli {
namespace {

namespace fs = std::filesystem;

class UserDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = user_dir::file("user_dir_" + std::to_string(getpid()));
    ASSERT_FALSE(dir.empty());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string dir;
};

TEST_F(UserDir, IsTheDataDirOfTheEnvironment) {
  EXPECT_EQ(fs::path(user_dir::path()), fs::path(std::getenv("MOPLI_DATA_DIR")).lexically_normal());
}

TEST_F(UserDir, FileStaysInsideTheDataDir) {
  EXPECT_EQ(user_dir::file("patch/current.json"), user_dir::path() + "/patch/current.json");
  for (const char* bad : {"", "/etc/passwd", "../save.cfg", "patch/../../x", ".."}) EXPECT_EQ(user_dir::file(bad), "") << bad;
}

TEST_F(UserDir, MakeListRenameRemove) {
  ASSERT_TRUE(user_dir::make_dir(dir + "/a/b"));
  ASSERT_TRUE(user_dir::write_atomic(dir + "/z.txt", "z"));
  ASSERT_TRUE(user_dir::write_atomic(dir + "/m.txt", "m"));
  EXPECT_EQ(user_dir::list(dir), (std::vector<std::string>{"a", "m.txt", "z.txt"}));
  EXPECT_TRUE(user_dir::list(dir + "/none").empty());
  ASSERT_TRUE(user_dir::rename(dir + "/m.txt", dir + "/z.txt"));  // replaces
  EXPECT_EQ(user_dir::read(dir + "/z.txt"), "m");
  EXPECT_FALSE(user_dir::exists(dir + "/m.txt"));
  EXPECT_FALSE(user_dir::rename(dir + "/m.txt", dir + "/y.txt"));
  EXPECT_TRUE(user_dir::remove(dir + "/z.txt"));
  EXPECT_TRUE(user_dir::remove(dir + "/a/b"));
  EXPECT_TRUE(user_dir::remove(dir + "/none"));
  EXPECT_EQ(user_dir::list(dir), (std::vector<std::string>{"a"}));
}

TEST_F(UserDir, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
  ASSERT_TRUE(user_dir::make_dir(dir));
  const std::string f = dir + "/save.cfg";
  ASSERT_TRUE(user_dir::write_atomic(f, std::string(10000, 'a')));
  ASSERT_TRUE(user_dir::write_atomic(f, "short"));
  EXPECT_EQ(user_dir::read(f), "short");
  ASSERT_TRUE(user_dir::write_atomic(f, ""));
  EXPECT_EQ(user_dir::read(f), "");
  EXPECT_EQ(user_dir::list(dir), (std::vector<std::string>{"save.cfg"}));
  EXPECT_FALSE(user_dir::write_atomic(dir + "/missing/x.cfg", "x"));
  EXPECT_FALSE(user_dir::read(dir + "/missing/x.cfg"));
}

}  // namespace
}  // namespace mopli
