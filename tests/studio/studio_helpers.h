#pragma once
// The studio in a headless app of its own, with a fresh game state (today 2026-03-10) and a
// silent sound engine handed to it as its services. The hub is a stand-in node, so a test sees
// that the studio left for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/sfx.h"
#include "platform/app.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "studio/studio_screen.h"

namespace mopli::test {

class StudioTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new store over the same folder: what the save file holds.
  GameState& restart();
  // A model over the store, with square pictures; the view is the logical screen.
  StudioModel& make_model(Vec2 view = {1080, 1920}, Insets safe = {});
  // Opens the studio through the screen change, as the game does; it has entered on return.
  StudioScreen& enter(std::vector<std::string> args = {});
  StudioModel& model() { return studio->model(); }
  const StudioScreen::Parts& parts() { return studio->parts(); }
  void step(int frames = 1, double dt_sec = App::FRAME_SEC);
  void settle() { step(8, 0.1); }
  // Real pointer events through SDL's queue, in logical screen pixels.
  void press(Vec2 p);
  void move(Vec2 p);
  void release(Vec2 p);
  void tap_at(Vec2 p);
  void tap(const Widget& w);
  std::string screen_name() const { return app->tree().current_screen_name(); }
  // The placement record of a piece in the store, or null.
  const Dict* record(const std::string& id) const;

  AppOptions opts;  // set in a test's constructor to change the window
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  std::unique_ptr<StudioModel> m;
  StudioScreen* studio = nullptr;
};

// Screenshot tests: a full-size unpaced window; shot() saves the last drawn frame into
// $MOPLI_SHOT_DIR for review, prints what it cost to fill and hands the pixels back.
class StudioShotTest : public StudioTest {
 protected:
  StudioShotTest();
  Image shot(const std::string& name);
};

}  // namespace mopli::test
