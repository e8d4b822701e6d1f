#include "platform/user_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

// Whatever sits at a path, reading returns at once: a pipe would block an open for ever, a
// link to a device would be read until memory runs out.
TEST_F(UserDir, ReadsOnlyRegularFilesAndNoMoreThanTheCap) {
  ASSERT_TRUE(user_dir::make_dir(dir + "/folder"));
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir + "/zero_link");
  ASSERT_TRUE(user_dir::write_atomic(dir + "/plain", "0123456789"));
  fs::create_symlink(dir + "/plain", dir + "/plain_link");
  struct Case {
    const char* name;
    size_t max_bytes;
    user_dir::ReadError error;
  };
  const Case cases[] = {
      {"fifo", 100, user_dir::ReadError::not_a_file},      {"zero_link", 100, user_dir::ReadError::not_a_file},
      {"plain_link", 100, user_dir::ReadError::not_a_file}, {"folder", 100, user_dir::ReadError::not_a_file},
      {"missing", 100, user_dir::ReadError::missing},       {"plain", 9, user_dir::ReadError::too_large},
      {"plain", 10, user_dir::ReadError::none},
  };
  for (const auto& c : cases) {
    user_dir::ReadError why = user_dir::ReadError::failed;
    auto got = user_dir::read(dir + "/" + c.name, c.max_bytes, &why);
    EXPECT_EQ(why, c.error) << c.name;
    EXPECT_EQ(got.has_value(), c.error == user_dir::ReadError::none) << c.name;
  }
  user_dir::ReadError why{};
  EXPECT_FALSE(user_dir::read("/dev/zero", 100, &why));
  EXPECT_EQ(why, user_dir::ReadError::not_a_file);
}

// The temporary file is created under a fresh name: a link or a folder left at some name
// beside the save is never written through, nor does it stop the save.
TEST_F(UserDir, AtomicWriteNeverWritesThroughWhatSitsBesideTheFile) {
  ASSERT_TRUE(user_dir::make_dir(dir));
  const std::string f = dir + "/save.cfg";
  ASSERT_TRUE(user_dir::write_atomic(dir + "/victim", "keep"));
  fs::create_symlink(dir + "/victim", f + ".tmp");
  ASSERT_TRUE(user_dir::write_atomic(f, "one"));
  fs::remove(f + ".tmp");
  ASSERT_TRUE(user_dir::make_dir(f + ".tmp"));
  ASSERT_TRUE(user_dir::write_atomic(f, "two"));
  EXPECT_EQ(user_dir::read(f), "two");
  EXPECT_EQ(user_dir::read(dir + "/victim"), "keep");
}

TEST_F(UserDir, AtomicWriteClearsTheTemporariesThatCrashedWritesLeft) {
  ASSERT_TRUE(user_dir::make_dir(dir + "/save.cfg.tmp-zzzzzzzz"));  // a folder: not ours to remove
  for (const char* name : {"save.cfg.tmp-abcd1234", "other.cfg.tmp-abcd1234", "save.cfg.tmp-short"})
    std::ofstream(dir + "/" + name) << "left";
  ASSERT_TRUE(user_dir::write_atomic(dir + "/save.cfg", "new"));
  EXPECT_EQ(user_dir::list(dir), (std::vector<std::string>{"other.cfg.tmp-abcd1234", "save.cfg", "save.cfg.tmp-short",
                                                           "save.cfg.tmp-zzzzzzzz"}));
}

// Past a file-size limit the write fails like a full disk, instead of SIGXFSZ ending the game.
TEST_F(UserDir, FileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  ASSERT_TRUE(user_dir::make_dir(dir));
  const std::string f = dir + "/save.cfg";
  ASSERT_TRUE(user_dir::write_atomic(f, "old"));
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool wrote = user_dir::write_atomic(f, std::string(5000, 'x'));
    _exit(!wrote && user_dir::read(f) == "old" && user_dir::list(dir).size() == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(UserDir, AFolderIsLockedByOneProcessAtATime) {
  ASSERT_TRUE(user_dir::make_dir(dir + "/a"));
  ASSERT_TRUE(user_dir::make_dir(dir + "/b"));
  ASSERT_EQ(user_dir::lock_folder(dir + "/a"), user_dir::Lock::taken);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    bool ok = user_dir::lock_folder(dir + "/a") == user_dir::Lock::busy &&
              user_dir::lock_folder(dir + "/b") == user_dir::Lock::taken;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(user_dir::lock_folder(dir + "/none"), user_dir::Lock::unavailable);
}

}  // namespace
}  // namespace mopli
