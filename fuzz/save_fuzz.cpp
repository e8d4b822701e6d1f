// The save file reader on arbitrary bytes: the sectioned file's parser, then the store
// starting from those bytes as its save file, answering and saving again.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/config_file.h"
#include "platform/user_dir.h"
#include "startup/routing.h"
#include "state/game_state.h"

namespace {

// A folder of this process's own, removed when the fuzzer exits.
struct WorkDir {
  std::string path =
      (std::filesystem::temp_directory_path() / ("save_fuzz_" + std::to_string(getpid()))).string();
  WorkDir() { std::filesystem::create_directories(path); }
  ~WorkDir() { std::filesystem::remove_all(path); }
};

const std::string& work_dir() {
  static const WorkDir dir;
  return dir.path;
}

void exercise_store() {
  mopli::StateInputs in;
  in.data_dir = work_dir();
  in.local_date = [] { return std::string("2027-02-10"); };
  in.unix_time = [] { return int64_t{1802260800}; };
  mopli::GameState gs(std::move(in));
  (void)gs.total_stars();
  (void)gs.cleaner_progress();
  (void)gs.player_title();
  (void)gs.story_unlocked();
  (void)gs.tool_mult("cloth");
  (void)gs.upgrade_cost("uv");
  (void)gs.claimable_visit_rewards();
  (void)gs.week_zones();
  (void)gs.event_tiers_claimed();
  (void)gs.daily_tasks();
  for (const auto& o : gs.order_board) {
    (void)gs.order_line(o);
    (void)gs.order_bonus_text(o);
  }
  (void)mopli::route_start(gs, mopli::Switches({"--bot", "--bot-zones=a,b"}));
  gs.save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto cfg = mopli::ConfigFile::parse(text)) {
    // Whatever parses writes back to a text that parses to the same text again.
    const std::string once = cfg->text();
    auto again = mopli::ConfigFile::parse(once);
    if (!again || again->text() != once) __builtin_trap();
  }
  if (std::ofstream(work_dir() + "/save.cfg", std::ios::binary) << text) exercise_store();
  for (const auto& name : mopli::user_dir::list(work_dir())) mopli::user_dir::remove(work_dir() + "/" + name);
  return 0;
}
