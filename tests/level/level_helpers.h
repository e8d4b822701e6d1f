#pragma once
// The level screen in a headless app of its own, with a fresh game state and a silent sound
// engine handed to it as its services. The fixture pack (fixtures/pack) is mounted over
// the packaged content: its "level16" is a small room made for these tests, "level15" offers
// all eight tools with a layer for each, locks, a blocker, items, three drop targets and a
// find, and a half-second quiet "music_level" spares every test decoding the track.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/sfx.h"
#include "dirt/dirt_layer.h"
#include "level/level_screen.h"
#include "platform/app.h"
#include "state/game_state.h"

namespace mopli::test {

inline constexpr const char* FIXTURE_LEVEL = "level16";
inline constexpr const char* TOOL_LEVEL = "level15";

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the run request and opens the level screen through the screen change, as the
  // game does; the screen has entered when this returns, and run() is its run.
  LevelScreen& enter(Dict pending = Dict::object(), std::vector<std::string> args = {});
  LevelRun& run() { return *g->run(); }
  void step(int frames = 1, double dt_sec = App::FRAME_SEC);
  // Steps until the running camera and interface animations have surely ended.
  void settle() { step(8, 0.1); }
  std::string screen_name() const { return app->tree().current_screen_name(); }

  AppOptions opts;  // set in a test's constructor to change the window
  std::string dir;
  std::string locale = "vi";
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  LevelScreen::EnteredHook on_entered;  // what the game's factory attaches (the development tools)
  LevelScreen::TutorialFactory make_tutorial;  // ... and the tutorial it offers
  LevelScreen* g = nullptr;
};

// Screenshot tests: a full-size unpaced window; shot() saves the last drawn frame into
// $MOPLI_SHOT_DIR for review, prints what it cost to fill and hands the pixels back.
class LevelShotTest : public LevelTest {
 protected:
  LevelShotTest();
  Image shot(const std::string& name);
};

// A daily task record for the fixture level.
Dict daily(Dict task, const std::string& level = FIXTURE_LEVEL);

// Empties a layer as a finished scrub would, unlocking it first: it signals finished.
void empty_layer(DirtLayer& l);
// Cleans a zone of the run: empties its layers (each residue follows its source) and puts
// its items away in their targets, as the player would.
void clean_zone(LevelRun& run, const std::string& zone);

}  // namespace mopli::test
