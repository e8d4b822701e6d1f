// Mounting at start-up over prepared patch folders: what is mounted, what the folder keeps,
// what the state file says afterwards and what the console is told.
#include "startup/patch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content.h"
#include "startup/updater.h"
#include "platform/user_dir.h"
#include "update_helpers.h"

namespace mopli::test {
namespace {

namespace fs = std::filesystem;

const std::string PACK_1 = zip_of({{"update_marker.txt", "patch 1"}});
const std::string PACK_3 = zip_of({{"update_marker.txt", "patch 3"}});

std::string state(int base, int version, const std::string& file, int tries) {
  return patch_state_json({base, version, file, tries});
}

struct MountCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // in the patch folder; "name/" is a folder
  MountOutcome outcome;
  int installed;
  std::vector<std::string> left;
  std::string marker;  // what the content reads as the patch's marker file
  int tries_after;     // "boot_tries" of the state file afterwards; -1: no state file
  std::string log;     // a line the console is told
};

const MountCase CASES[] = {
    {"no folder yet", {}, MountOutcome::none, 0, {}, "packaged", -1, ""},
    {"no state, stray files",
     {{"patch_3.zip", PACK_3}, {"patch_3.zip.part", "half"}, {"dropped.json", R"({"base":2,"version":2})"}},
     MountOutcome::none, 0, {"dropped.json"}, "packaged", -1, ""},
    {"state not JSON", {{"current.json", "{\"base\":2,"}, {"patch_1.zip", PACK_1}}, MountOutcome::none, 0, {},
     "packaged", -1, ""},
    {"state not an object", {{"current.json", "[2,1,\"patch_1.zip\",0]"}, {"patch_1.zip", PACK_1}},
     MountOutcome::none, 0, {}, "packaged", -1, ""},
    {"other base",
     {{"current.json", state(1, 1, "patch_1.zip", 0)}, {"patch_1.zip", PACK_1}, {"dropped.json", R"({"base":1,"version":4})"}},
     MountOutcome::other_base, 0, {}, "packaged", -1, ""},
    {"base of the wrong type", {{"current.json", R"({"base":"2","version":1,"file":"patch_1.zip"})"}, {"patch_1.zip", PACK_1}},
     MountOutcome::other_base, 0, {}, "packaged", -1, ""},
    {"proven patch", {{"current.json", state(2, 1, "patch_1.zip", 0)}, {"patch_1.zip", PACK_1}},
     MountOutcome::mounted, 1, {"current.json", "patch_1.zip"}, "patch 1", 1, "[updater] base 2 + patch 1 loaded"},
    {"one failed start", {{"current.json", state(2, 1, "patch_1.zip", 1)}, {"patch_1.zip", PACK_1}},
     MountOutcome::mounted, 1, {"current.json", "patch_1.zip"}, "patch 1", 2, "[updater] base 2 + patch 1 loaded"},
    {"two failed starts", {{"current.json", state(2, 1, "patch_1.zip", 2)}, {"patch_1.zip", PACK_1}},
     MountOutcome::dropped, 0, {"dropped.json"}, "packaged", -1, "[updater] patch 1 dropped after failed starts"},
    {"missing pack", {{"current.json", state(2, 1, "patch_1.zip", 0)}, {"dropped.json", R"({"base":2,"version":0})"}},
     MountOutcome::unmountable, 0, {"dropped.json"}, "packaged", -1, ""},
    {"unmountable pack", {{"current.json", state(2, 1, "patch_1.zip", 0)}, {"patch_1.zip", "PK but not a zip"}},
     MountOutcome::unmountable, 0, {}, "packaged", -1, ""},
    {"pack is a folder", {{"current.json", state(2, 1, "patch_1.zip", 0)}, {"patch_1.zip/", ""}},
     MountOutcome::unmountable, 0, {}, "packaged", -1, ""},
    {"state names a path", {{"current.json", state(2, 1, "../outside.zip", 0)}}, MountOutcome::unmountable, 0, {},
     "packaged", -1, ""},
    {"stale packs removed",
     {{"current.json", state(2, 3, "patch_3.zip", 0)},
      {"patch_1.zip", PACK_1},
      {"patch_3.zip", PACK_3},
      {"patch_3.zip.part", "half a download"},
      {"current.json.tmp", "{}"},
      {"dropped.json", R"({"base":2,"version":2})"}},
     MountOutcome::mounted, 3, {"current.json", "dropped.json", "patch_3.zip"}, "patch 3", 1,
     "[updater] base 2 + patch 3 loaded"},
};

TEST(PatchFolderTest, MountingAtStart) {
  ASSERT_TRUE(content::init());
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.what);
    TempDir root("mount");
    const std::string dir = root / "patch";
    write_file(root / "outside.zip", PACK_1);  // what a path in the state file could reach
    for (const auto& [name, bytes] : c.files) {
      if (name.ends_with('/'))
        fs::create_directories(dir + "/" + name);
      else
        write_file(dir + "/" + name, bytes);
    }
    UpdaterConfig cfg;
    cfg.patch_dir = dir;
    testing::internal::CaptureStdout();
    {
      Updater u(cfg);
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(u.mounted().outcome, c.outcome);
      EXPECT_EQ(u.installed(), c.installed);
      EXPECT_EQ(u.version_label(), "2." + std::to_string(c.installed));
      EXPECT_EQ(user_dir::list(dir), c.left);
      EXPECT_EQ(content::read("update_marker.txt").value_or("packaged"), c.marker);
      auto s = PatchFolder(dir).read_state();
      EXPECT_EQ(s ? s->boot_tries : -1, c.tries_after);
      if (!c.log.empty()) {
        EXPECT_NE(out.find(c.log + "\n"), std::string::npos) << out;
      }
      if (c.outcome == MountOutcome::dropped) {
        EXPECT_EQ(PatchFolder(dir).dropped_version(Updater::BASE), 1);
      }
    }
    EXPECT_EQ(content::read("update_marker.txt"), std::nullopt);  // unmounted with the updater
    EXPECT_EQ(read_file(root / "outside.zip"), PACK_1);
  }
}

TEST(PatchFolderTest, AProvenPatchSurvivesStartsThatReachTheHub) {
  ASSERT_TRUE(content::init());
  TempDir root("proven");
  const std::string dir = root / "patch";
  write_file(dir + "/current.json", state(2, 1, "patch_1.zip", 0));
  write_file(dir + "/patch_1.zip", PACK_1);
  UpdaterConfig cfg;
  cfg.patch_dir = dir;
  for (int start = 0; start < 4; ++start) {
    Updater u(cfg);
    ASSERT_EQ(u.installed(), 1) << start;
    u.boot_ok();
  }
  for (int start = 0; start < 2; ++start) EXPECT_EQ(Updater(cfg).installed(), 1);  // two starts that crash
  EXPECT_EQ(Updater(cfg).installed(), 0);
}

}  // namespace
}  // namespace mopli::test
