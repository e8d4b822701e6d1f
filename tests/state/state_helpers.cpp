/*
 * Gives each state test an empty folder of its own and builds the store over it from the fixture's
 * fields. The test runner calls SetUp before the test's body, start replaces the running store,
 * and TearDown drops the store before it deletes the folder the store saves into.
 */
#include "state_helpers.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/user_dir.h"
#include "state/dates.h"

namespace mopli::test {

namespace fs = std::filesystem;

namespace {
// The content of these tests is the fixture alone, whatever the game's own content holds.
const bool content_root_set = [] {
  // Runs during static initialisation, before a test body can start a store; the final 1
  // overwrites a value already in the environment.
  setenv("MOPLI_CONTENT", (fs::path(__FILE__).parent_path() / "fixtures" / "content").c_str(), 1);
  return true;
}();
}  // namespace

std::string fixture_dir() { return (fs::path(__FILE__).parent_path() / "fixtures").string(); }

int64_t noon_utc(const std::string& d) { return date_unix(*parse_date(d)) + 12 * 3600; }

void StateTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* base = std::getenv("MOPLI_DATA_DIR");
  fs::path root = fs::path(base && *base ? base : fs::temp_directory_path().c_str()) / "state_tests";
  // The process id keeps two runs of the same test at once out of each other's folder.
  std::string leaf = std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(getpid());
  std::replace(leaf.begin(), leaf.end(), '/', '_');
  dir = (root / leaf).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
}

void StateTest::TearDown() {
  gs.reset();
  fs::remove_all(dir);
}

GameState& StateTest::start(std::vector<std::string> args) {
  gs.reset();
  StateInputs in;
  in.write_file = write_file;
  in.switches = Switches(std::move(args));
  in.data_dir = dir;
  in.locale_language = locale;
  // The clocks read the fields at each call, so a test can change date or now under a running
  // store.
  in.local_date = [this] { return date; };
  in.unix_time = [this] { return now ? now : noon_utc(date); };
  in.feature_coins99999 = coins99999;
  gs = std::make_unique<GameState>(std::move(in));
  return *gs;
}

void StateTest::remove_save(const std::string& name) {
  gs.reset();
  fs::remove(save_file(name));
}

std::string StateTest::read_save(const std::string& name) const {
  if (gs) gs->flush_saves();
  return user_dir::read(save_file(name)).value_or("");
}

void StateTest::give_stars(std::initializer_list<std::pair<const char*, int>> levels) {
  for (const auto& [id, n] : levels) gs->stars[id] = n;
}

}  // namespace mopli::test
