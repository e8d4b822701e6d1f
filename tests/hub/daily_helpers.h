#pragma once
// The hub test fixture with a store started anew with switches of its own (a forced event, a
// date), and read back from its save file as the next start would read it.
#include "hub_helpers.h"

namespace mopli::test {

// A store on the save in dir with these switches; the device's date is 2026-03-10, a Tuesday.
std::unique_ptr<GameState> start_state(const std::string& dir, const std::vector<std::string>& switches);

// A returning player (see HubTest) whose visit rewards are not yet claimed.
class DailyTest : public HubTest {
 protected:
  void SetUp() override;
  // A store on a new save with these switches, in place of the fixture's.
  GameState& restart(std::vector<std::string> switches = {});
  // Another store read from the save file as it is now, with the same switches.
  std::unique_ptr<GameState> read_back() const;
  void add_zones(int n);

 private:
  std::vector<std::string> switches_;
};

}  // namespace mopli::test
