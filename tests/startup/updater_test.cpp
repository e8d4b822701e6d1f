// The updater against a hostile HTTPS server of the test's own: every answer that can go wrong
// ends in the status it should, leaves the patch folder as it was, and mounts nothing that
// was not verified at the next start.
#include "startup/updater.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/content.h"
#include "platform/sha256.h"
#include "platform/user_dir.h"
#include "update_helpers.h"

namespace mopli::test {
namespace {

const std::string OLD_PACK = zip_of({{"update_marker.txt", "patch 1"}});
const std::string NEW_PACK = zip_of({{"update_marker.txt", "patch 2"}, {"levels/extra.json", "{}"}});
const std::string OLD_STATE = R"({"base":2,"version":1,"file":"patch_1.zip","boot_tries":0})";

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy of the machine must not see loopback requests
    ASSERT_TRUE(content::init());
    write_file(patch / "current.json", OLD_STATE);
    write_file(patch / "patch_1.zip", OLD_PACK);
  }

  UpdaterConfig config() const {
    UpdaterConfig c;
    c.base_url = server.url();
    c.ca_file = ca.ca_file();
    c.patch_dir = patch.path();
    c.download_timeout_sec = 1.5;
    c.max_pack_bytes = 1 << 20;
    c.unix_time = [] { return int64_t{1773144000}; };
    c.restart = [] { return true; };
    return c;
  }
  // A start of the game: a new updater on the patch folder, which mounts what it holds.
  std::unique_ptr<Updater> start(UpdaterConfig c) { return std::make_unique<Updater>(std::move(c)); }
  std::unique_ptr<Updater> start() { return start(config()); }
  static std::string marker() { return content::read("update_marker.txt").value_or("packaged"); }

  void serve_manifest(Answer a) { server.answer(base_path("manifest.json"), std::move(a)); }
  void serve_good_patch(int version = 2, const std::string& notes = "Phòng mới") {
    serve_manifest(Answer::of(manifest_json(version, "patch_2.zip", sha256_hex(NEW_PACK), notes)));
    server.answer(base_path("patch_2.zip"), Answer::of(NEW_PACK));
  }

  TempDir data{"updater"};
  TempDir patch{"patch"};
  TestCa ca{data.path()};
  HostileServer server{ca};
  Loop loop;
};

// A manifest of a pack with these bytes.
Answer manifest_of(const std::string& pack) { return Answer::of(manifest_json(2, "patch_2.zip", sha256_hex(pack))); }
Answer manifest(const std::string& file, int version = 2, int base = Updater::BASE) {
  return Answer::of(manifest_json(version, file, sha256_hex(NEW_PACK), "", base));
}
const Answer GOOD_MANIFEST = manifest("patch_2.zip");
const Answer GOOD_PACK = Answer::of(NEW_PACK);
std::string big(size_t n) { return std::string(n - 2, ' ') + "{}"; }

struct HostileCase {
  const char* what;
  Answer manifest;
  Answer pack;  // served as "patch_2.zip"
  UpdateStatus status;
};

// Answers of the manifest; the pack, when asked for, is a good one.
const HostileCase MANIFEST_CASES[] = {
    {"404", Answer::of("no", 404), GOOD_PACK, UpdateStatus::latest},
    {"500", Answer::of("oops", 500), GOOD_PACK, UpdateStatus::offline},
    {"time-out", Answer::silent(), GOOD_PACK, UpdateStatus::offline},
    {"closed mid-body", GOOD_MANIFEST.cut_after(20), GOOD_PACK, UpdateStatus::offline},
    {"dripping", GOOD_MANIFEST.dripping_after(0), GOOD_PACK, UpdateStatus::offline},
    {"body beyond its length", GOOD_MANIFEST.announcing(30), GOOD_PACK, UpdateStatus::latest},
    {"10 MB announced", Answer::of(big(10 << 20)), GOOD_PACK, UpdateStatus::latest},
    {"10 MB unannounced", Answer::of(big(10 << 20)).announcing(Answer::NO_LENGTH), GOOD_PACK, UpdateStatus::latest},
    {"not JSON", Answer::of("<html>base 2</html>"), GOOD_PACK, UpdateStatus::latest},
    {"not an object", Answer::of(R"([{"base":2,"version":2}])"), GOOD_PACK, UpdateStatus::latest},
    {"version not a whole number", Answer::of(R"({"base":2,"version":"2","file":"patch_2.zip"})"), GOOD_PACK,
     UpdateStatus::latest},
    {"wrong base", manifest("patch_2.zip", 2, 3), GOOD_PACK, UpdateStatus::latest},
    {"version not newer", manifest("patch_2.zip", 1), GOOD_PACK, UpdateStatus::latest},
    {"file ..", manifest(".."), GOOD_PACK, UpdateStatus::latest},
    {"file .", manifest("."), GOOD_PACK, UpdateStatus::latest},
    {"file a/b", manifest("a/patch_2.zip"), GOOD_PACK, UpdateStatus::latest},
    {"file ..\\x", manifest("..\\patch_2.zip"), GOOD_PACK, UpdateStatus::latest},
    {"file absolute", manifest("/tmp/patch_2.zip"), GOOD_PACK, UpdateStatus::latest},
    {"file empty", manifest(""), GOOD_PACK, UpdateStatus::latest},
    {"file with NUL", manifest(std::string("patch_2\0.zip", 12)), GOOD_PACK, UpdateStatus::latest},
    {"file the state file", manifest("current.json"), GOOD_PACK, UpdateStatus::latest},
    {"redirect to http:", Answer::redirect("http://127.0.0.1:1/manifest.json"), GOOD_PACK, UpdateStatus::offline},
};

// A good manifest; answers of the pack.
const HostileCase PACK_CASES[] = {
    {"digest mismatch", GOOD_MANIFEST, Answer::of(NEW_PACK + "x"), UpdateStatus::offline},
    {"404", GOOD_MANIFEST, Answer::of("no", 404), UpdateStatus::offline},
    {"500", GOOD_MANIFEST, Answer::of("oops", 500), UpdateStatus::offline},
    {"time-out", GOOD_MANIFEST, Answer::silent(), UpdateStatus::offline},
    {"closed mid-body", GOOD_MANIFEST, GOOD_PACK.cut_after(40), UpdateStatus::offline},
    {"dripping", GOOD_MANIFEST, GOOD_PACK.dripping_after(40), UpdateStatus::offline},
    {"body beyond its length", GOOD_MANIFEST, GOOD_PACK.announcing(50), UpdateStatus::offline},
    {"not a pack", manifest_of("not a zip at all"), Answer::of("not a zip at all"), UpdateStatus::offline},
    {"2 GB announced", GOOD_MANIFEST, Answer::of("x").announcing(int64_t{2} << 30), UpdateStatus::offline},
    {"beyond the limit unannounced", GOOD_MANIFEST, Answer::of(std::string(2 << 20, 'z')).announcing(Answer::NO_LENGTH),
     UpdateStatus::offline},
};

TEST_F(UpdaterTest, HostileManifestsChangeNothing) {
  for (const auto& c : MANIFEST_CASES) {
    SCOPED_TRACE(c.what);
    serve_manifest(c.manifest);
    server.answer(base_path("patch_2.zip"), c.pack);
    {
      auto u = start();
      ASSERT_EQ(u->installed(), 1);
      loop.run(fetch_and_download(*u, 1.0));
      EXPECT_EQ(u->status(), c.status);
      EXPECT_FALSE(u->has_ready_update());
    }
    EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_1.zip"}));
    write_file(patch / "current.json", OLD_STATE);  // undo the try counted by the start above
    auto next = start();
    EXPECT_EQ(next->installed(), 1);
    EXPECT_EQ(marker(), "patch 1");
    write_file(patch / "current.json", OLD_STATE);
  }
  for (const auto& r : server.requests()) EXPECT_EQ(r.find("/android/base2/patch_2.zip"), std::string::npos) << r;
}

TEST_F(UpdaterTest, HostilePacksLeaveTheOldPatch) {
  for (const auto& c : PACK_CASES) {
    SCOPED_TRACE(c.what);
    serve_manifest(c.manifest);
    server.answer(base_path("patch_2.zip"), c.pack);
    {
      auto u = start();
      bool ok = true;
      loop.run(fetch_and_download(*u, 1.0, &ok));
      EXPECT_FALSE(ok);
      EXPECT_EQ(u->status(), c.status);
      EXPECT_FALSE(u->has_ready_update());
      EXPECT_EQ(u->progress(), 0.0f);
    }
    EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_1.zip"}));
    EXPECT_EQ(read_file(patch / "patch_1.zip"), OLD_PACK);
    write_file(patch / "current.json", OLD_STATE);
    auto next = start();
    EXPECT_EQ(next->installed(), 1);
    EXPECT_EQ(marker(), "patch 1");
    write_file(patch / "current.json", OLD_STATE);
  }
}

TEST_F(UpdaterTest, TrustIsTheTestAuthorityAndTheHostName) {
  serve_good_patch();
  TempDir other("stranger");
  TestCa stranger(other.path());
  HostileServer elsewhere(ca, "DNS:elsewhere.example");
  elsewhere.answer(base_path("manifest.json"), GOOD_MANIFEST);
  struct Case {
    const char* what;
    std::string url, ca_file;
    UpdateStatus status;
  };
  const Case cases[] = {
      {"an authority the test does not trust", server.url(), stranger.ca_file(), UpdateStatus::offline},
      {"the system's store", server.url(), "", UpdateStatus::offline},
      {"a certificate for another host", elsewhere.url(), ca.ca_file(), UpdateStatus::offline},
      {"http", "http://127.0.0.1:" + std::to_string(server.port()), ca.ca_file(), UpdateStatus::offline},
      {"the test authority", server.url(), ca.ca_file(), UpdateStatus::ready},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UpdaterConfig cfg = config();
    cfg.base_url = c.url;
    cfg.ca_file = c.ca_file;
    auto u = start(cfg);
    loop.run(fetch_and_download(*u, 2.0));
    EXPECT_EQ(u->status(), c.status);
  }
  // Only the trusted request got as far as asking for anything.
  std::vector<std::string> asked = server.requests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "/android/base2/manifest.json?t=1773144000");
  EXPECT_EQ(asked[1], "/android/base2/patch_2.zip");
  EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(UpdaterTest, RedirectsUpToThreeAreFollowed) {
  serve_good_patch();
  // "/hop<k>" is k redirects away from the manifest.
  server.answer("/hop0", GOOD_MANIFEST);
  for (int k = 1; k <= 4; ++k) server.answer("/hop" + std::to_string(k), Answer::redirect("/hop" + std::to_string(k - 1)));
  for (auto [hops, status] : {std::pair{3, UpdateStatus::ready}, std::pair{4, UpdateStatus::offline}}) {
    SCOPED_TRACE(hops);
    serve_manifest(Answer::redirect("/hop" + std::to_string(hops - 1)));
    {
      auto u = start();
      loop.run(fetch_and_download(*u, 2.0));
      EXPECT_EQ(u->status(), status);
    }
    write_file(patch / "current.json", OLD_STATE);
  }
}

TEST_F(UpdaterTest, ADownloadedPatchIsMountedAtTheNextStartAndProvenByTheHub) {
  serve_good_patch(2, "Phòng mới");
  {
    auto u = start();
    std::vector<std::string> told;
    u->update_ready.connect([&](std::string notes) { told.push_back(notes); });
    bool ok = false;
    loop.run(fetch_and_download(*u, 2.0, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(u->status(), UpdateStatus::ready);
    EXPECT_TRUE(u->has_ready_update());
    EXPECT_EQ(u->version_label(), "2.1");  // still the mounted one
    EXPECT_EQ(u->ready_notes(), "Phòng mới");
    EXPECT_EQ(told, std::vector<std::string>{"Phòng mới"});
    EXPECT_EQ(marker(), "patch 1");  // nothing changes before the restart
    EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_1.zip", "patch_2.zip"}));
    EXPECT_EQ(read_file(patch / "current.json"), R"({"base":2,"version":2,"file":"patch_2.zip","boot_tries":0})");

    // A check now finds nothing newer, and keeps "ready".
    loop.run(u->check(), 12);
    EXPECT_EQ(u->status(), UpdateStatus::ready);
  }
  auto next = start();
  EXPECT_EQ(next->version_label(), "2.2");
  EXPECT_EQ(marker(), "patch 2");
  EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_2.zip"}));
  EXPECT_EQ(read_patch_state(read_file(patch / "current.json"))->boot_tries, 1);
  next->boot_ok();
  EXPECT_EQ(read_patch_state(read_file(patch / "current.json"))->boot_tries, 0);
}

TEST_F(UpdaterTest, ADroppedVersionIsNotFetchedAgainUntilANewerOneIsListed) {
  serve_good_patch(2);
  write_file(patch / "current.json", R"({"base":2,"version":2,"file":"patch_2.zip","boot_tries":2})");
  write_file(patch / "patch_2.zip", NEW_PACK);
  {
    auto u = start();
    EXPECT_EQ(u->installed(), 0);
    loop.run(fetch_and_download(*u, 2.0));
    EXPECT_EQ(u->status(), UpdateStatus::latest);
  }
  EXPECT_EQ(user_dir::list(patch.path()), std::vector<std::string>{"dropped.json"});
  serve_manifest(Answer::of(manifest_json(3, "patch_2.zip", sha256_hex(NEW_PACK))));
  auto u = start();
  loop.run(fetch_and_download(*u, 2.0));
  EXPECT_EQ(u->status(), UpdateStatus::ready);
  EXPECT_EQ(u->ready_version(), 3);
}

TEST_F(UpdaterTest, OneCheckAtATime) {
  serve_manifest(GOOD_MANIFEST);
  server.answer(base_path("patch_2.zip"), GOOD_PACK.dripping_after(100));
  UpdaterConfig cfg = config();
  cfg.download_timeout_sec = 30;
  auto u = start(cfg);
  loop.tree.start(u->check());
  ASSERT_TRUE(loop.run_until([&] { return u->progress() > 0; }));
  EXPECT_EQ(u->status(), UpdateStatus::downloading);
  EXPECT_NEAR(u->progress(), 100.0f / NEW_PACK.size(), 1e-6);
  loop.tree.start(u->check());  // changes nothing
  loop.tree.frame(1.0 / 60.0);
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(u->status(), UpdateStatus::downloading);
}

TEST_F(UpdaterTest, ACheckBrokenOffByItsOwnerLeavesNoPartFile) {
  serve_manifest(GOOD_MANIFEST);
  server.answer(base_path("patch_2.zip"), GOOD_PACK.dripping_after(100));
  auto u = start();
  {
    Node owner;
    loop.tree.start(u->check(), &owner);
    ASSERT_TRUE(loop.run_until([&] { return u->progress() > 0; }));
    EXPECT_TRUE(std::filesystem::exists(patch / "patch_2.zip.part"));
  }
  loop.tree.frame(1.0 / 60.0);
  EXPECT_EQ(u->status(), UpdateStatus::offline);
  EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_1.zip"}));
  serve_good_patch();
  loop.run(fetch_and_download(*u, 2.0));  // and the next check starts over
  EXPECT_EQ(u->status(), UpdateStatus::ready);
}

TEST_F(UpdaterTest, AFullDiskLeavesTheOldPatch) {
  const std::string pack = zip_of({{"update_marker.txt", std::string(512 << 10, 'p')}});
  serve_manifest(Answer::of(manifest_json(2, "patch_2.zip", sha256_hex(pack))));
  server.answer(base_path("patch_2.zip"), Answer::of(pack));
  auto u = start();
  const std::string state = read_file(patch / "current.json");
  // Files of this process may not grow beyond 64 KiB: writes past it fail as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 64 << 10;
  setrlimit(RLIMIT_FSIZE, &small);
  loop.run(fetch_and_download(*u, 2.0));
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(u->status(), UpdateStatus::offline);
  EXPECT_EQ(user_dir::list(patch.path()), (std::vector<std::string>{"current.json", "patch_1.zip"}));
  EXPECT_EQ(read_file(patch / "current.json"), state);
  EXPECT_EQ(read_file(patch / "patch_1.zip"), OLD_PACK);
}

TEST_F(UpdaterTest, NoRequestsWhenNotEnabledButThePatchIsMounted) {
  serve_good_patch();
  UpdaterConfig cfg = config();
  cfg.enabled = false;
  auto u = start(cfg);
  EXPECT_EQ(u->version_label(), "2.1");
  EXPECT_EQ(marker(), "patch 1");
  loop.run(fetch_and_download(*u, 2.0));
  loop.run(u->check());
  EXPECT_EQ(u->status(), UpdateStatus::none);
  EXPECT_TRUE(server.requests().empty());
}

TEST(UpdaterConfigTest, TestServerOnlyOnThisMachine) {
  struct Case {
    const char* url;
    const char* used;  // the base URL taken; "" when the build's is kept
  };
  const Case cases[] = {
      {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
      {"https://localhost/updates/", "https://localhost/updates"},
      {"https://[::1]:9000", "https://[::1]:9000"},
      {"http://127.0.0.1:8080", ""},
      {"https://updates.example.org", ""},
      {"https://127.0.0.1@updates.example.org", ""},
      {"https://localhost:1@updates.example.org/", ""},
      {"https://127.0.0.1.example.org", ""},
  };
  const std::string build_url = updater_config(Switches()).base_url;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    setenv("MOPLI_TEST_UPDATE_URL", c.url, 1);
    setenv("MOPLI_TEST_CA", "/tmp/ca.pem", 1);
    UpdaterConfig cfg = updater_config(Switches());
    bool taken = *c.used != 0;
    EXPECT_EQ(cfg.base_url, taken ? std::string(c.used) : build_url);
    EXPECT_EQ(cfg.ca_file, taken ? "/tmp/ca.pem" : "");
  }
  unsetenv("MOPLI_TEST_UPDATE_URL");
  unsetenv("MOPLI_TEST_CA");
}

TEST(UpdaterConfigTest, NoUpdateAndTestRunsDisableIt) {
  struct Case {
    std::vector<std::string> args;
    bool enabled;
  };
  const Case cases[] = {
      {{}, true},
      {{"--lang=en", "--perf"}, true},
      {{"--no-update"}, false},
      {{"--bot-level=level03"}, false},
      {{"--hub"}, false},
      {{"--studio-shots"}, false},
      {{"--name-shots"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(updater_config(Switches(c.args)).enabled, c.enabled) << testing::PrintToString(c.args);
}

}  // namespace
}  // namespace mopli::test
