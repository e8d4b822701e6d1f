#include "daily_helpers.h"

#include <filesystem>

namespace mopli::test {

std::unique_ptr<GameState> start_state(const std::string& dir, const std::vector<std::string>& switches) {
  StateInputs in;
  in.switches = Switches(switches);
  in.data_dir = dir;
  in.locale_language = "vi";
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  return std::make_unique<GameState>(std::move(in));
}

void DailyTest::SetUp() {
  HubTest::SetUp();
  gs->visit_claimed = 0;
}

GameState& DailyTest::restart(std::vector<std::string> switches) {
  gs.reset();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  switches_ = std::move(switches);
  gs = start_state(dir, switches_);
  settle_player();
  gs->visit_claimed = 0;
  return *gs;
}

std::unique_ptr<GameState> DailyTest::read_back() const { return start_state(dir, switches_); }

void DailyTest::add_zones(int n) {
  for (int i = 0; i < n; ++i) gs->add_week_zone();
}

}  // namespace mopli::test
