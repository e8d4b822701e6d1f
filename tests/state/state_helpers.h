#pragma once
// A store started in a fresh folder of its own, over the small content fixture in fixtures/.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace mopli::test {

// The fixture folder beside these tests.
std::string fixture_dir();
// Unix time of a date at noon UTC.
int64_t noon_utc(const std::string& date);

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts (or restarts) the store with these switches; date, clock and the save file's
  // writer come from the fields. A restart first finishes the saves of the store before.
  GameState& start(std::vector<std::string> args = {});
  std::string save_file(const std::string& name = "save.cfg") const { return dir + "/" + name; }
  // Stops the running store, its saves done, and removes the file.
  void remove_save(const std::string& name = "save.cfg");
  // The file as it stands once the running store's saves are done.
  std::string read_save(const std::string& name = "save.cfg") const;
  // Records best stars without saving.
  void give_stars(std::initializer_list<std::pair<const char*, int>> levels);

  std::string dir;
  std::string date = "2026-03-10";
  int64_t now = 0;  // 0: noon UTC of `date`
  std::string locale = "vi";
  bool coins99999 = false;
  BackgroundWriter::WriteFn write_file;  // empty: the real, atomic write
  std::unique_ptr<GameState> gs;
};

}  // namespace mopli::test
