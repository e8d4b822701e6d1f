#pragma once
// The studio in a headless app of its own (ScreenTest); the hub is a stand-in node, so a test
// sees that the studio left for it.
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "screen_test.h"
#include "studio/studio_screen.h"

namespace mopli::test {

class StudioTest : public ScreenTest {
 protected:
  void SetUp() override { start("studio_tests", {"scenes/hub"}); }
  void TearDown() override;

  // A new store over the same folder; the model over the old one goes first.
  GameState& restart();
  // A model over the store, with square pictures; the view is the logical screen.
  StudioModel& make_model(Vec2 view = {1080, 1920}, Insets safe = {});
  // Opens the studio through the screen change, as the game does.
  StudioScreen& enter(std::vector<std::string> args = {});
  StudioModel& model() { return studio->model(); }
  const StudioScreen::Parts& parts() { return studio->parts(); }
  // The placement record of a piece in the store, or null.
  const Dict* record(const std::string& id) const;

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
