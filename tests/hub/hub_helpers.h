#pragma once
// The hub screen in a headless app of its own, with a fresh game state (today 2026-03-10)
// and a silent sound engine handed to it as its services. The level screen and the studio
// are stand-in nodes, so a test sees which screen the hub left for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/app.h"
#include "platform/image.h"
#include "state/game_state.h"

namespace mopli::test {

class HubTest : public ::testing::Test {
 protected:
  // A fresh state of a player who has been here today: named, the intro seen, today's visit
  // reward claimed, no new chapter, the what's-new sheet seen; so entering opens nothing by
  // itself. Tests of what opens on entry undo what they need.
  void SetUp() override;
  void settle_player();
  void TearDown() override;

  // Opens the hub through the screen change, as the game does; it has entered on return.
  HubScreen& enter(std::vector<std::string> args = {});
  HubModel& model() { return hub->model(); }
  const HubScreen::Parts& parts() { return hub->parts(); }
  void step(int frames = 1, double dt_sec = App::FRAME_SEC);
  void settle() { step(8, 0.1); }
  // A real pointer press and release at the centre of a widget, through SDL's queue.
  void tap(const Widget& w);
  void tap_at(Vec2 screen_pt);
  std::string screen_name() const { return app->tree().current_screen_name(); }
  // The pin of a house on the map, or null.
  Button* pin(const std::string& house_id);
  // The texts of a widget's labels, depth first.
  static std::vector<std::string> texts(const Node& n);
  // Gives a level its best stars (no save needed: the hub reads the fields).
  void set_stars(const std::string& level, int stars) { gs->stars[level] = stars; }
  // A second store over the same folder: what the next start of the game would read.
  std::unique_ptr<GameState> saved_state() const;

  AppOptions opts;  // set in a test's constructor to change the window
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  HubScreen* hub = nullptr;
  Updater* updater = nullptr;  // handed to the hub when set
  int entered_calls = 0;
};

// Screenshot tests: a full-size unpaced window; shot() saves the last drawn frame into
// $MOPLI_SHOT_DIR for review, prints what it cost to fill and hands the pixels back.
class HubShotTest : public HubTest {
 protected:
  HubShotTest();
  Image shot(const std::string& name);
};

}  // namespace mopli::test
