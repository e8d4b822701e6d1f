#pragma once
// The level screen fixture with the development tools' own test pack mounted over it: its
// "level10" is a small room of three zones (table with a can stacked on a mug and a wet stain
// with a residue, window with hidden germs, floor) that the bot plays in a few seconds.
#include <filesystem>
#include <string>

#include "devtools/devtools.h"
#include "level/level_helpers.h"
#include "platform/content.h"

namespace mopli::test {

inline constexpr const char* BOT_LEVEL = "level10";

class DevtoolsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    on_entered = [](LevelScreen& g) { attach_devtools(g, g.switches()); };
    ASSERT_TRUE(content::mount_pack(pack()));
  }
  void TearDown() override {
    LevelTest::TearDown();
    content::unmount_pack(pack());
  }
  static std::string pack() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "pack").string(); }

  // Enters the bot's level with the switches and plays until the program is asked to end;
  // returns what was printed. Gives up after max_frames.
  std::string play(std::vector<std::string> args, int max_frames = 20000) {
    ::testing::internal::CaptureStdout();
    enter(Dict{{"level", BOT_LEVEL}, {"mode", "full"}}, std::move(args));
    run_to_quit(max_frames);
    return ::testing::internal::GetCapturedStdout();
  }
  void run_to_quit(int max_frames) {
    for (int i = 0; i < max_frames && !app->tree().quit_requested(); ++i) step();
    EXPECT_TRUE(app->tree().quit_requested());
  }
};

// Whether the lines appear in the text in this order.
inline bool in_order(const std::string& text, std::initializer_list<std::string> lines) {
  size_t at = 0;
  for (const std::string& l : lines) {
    at = text.find(l, at);
    if (at == std::string::npos) return false;
    at += l.size();
  }
  return true;
}

}  // namespace mopli::test
