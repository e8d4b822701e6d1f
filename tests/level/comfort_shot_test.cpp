// Larger text on the level screen and the result screen, drawn by the GLES back end in
// English (the longer texts) at 1080x1920 and 720x1280: the toolbar and the result card stay
// inside the screen. The pictures go to $MOPLI_SHOT_DIR for review.
#include <gtest/gtest.h>

#include "level/level_widgets.h"
#include "level/result_screen.h"
#include "level_helpers.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

class LargeTextShot : public LevelShotTest {
 protected:
  void TearDown() override {
    UIKit::large_text = nullptr;
    LevelShotTest::TearDown();
  }
  void run_with_large_text(const std::string& tag) {
    UIKit::large_text = [this] { return gs->large_text; };
    gs->large_text = true;
    gs->tutorial_done = true;
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    gs->set_lang("en");
    auto& g = enter({{"level", "level01"}});
    step(6);
    run().focus("table", true);  // the toolbar with its captions
    settle();
    const Vec2 screen = app->tree().visible_size();
    for (const auto& [id, b] : g.parts().tool_buttons) {
      Rect2 r = b->screen_rect();
      EXPECT_GE(r.pos.x, 0) << id;
      EXPECT_LE(r.pos.x + r.size.x, screen.x) << id;
    }
    shot("level_large_text_" + tag);
    LevelRun& r = run();
    for (const LevelZone& z : r.desc().zones)
      if (!r.zones().at(z.id).done) clean_zone(r, z.id);
    for (int i = 0; i < 60 && !g.parts().result; ++i) step(1, 0.1);
    ASSERT_NE(g.parts().result, nullptr);
    step(21, 0.1);
    Rect2 card = g.parts().result->panel->screen_rect();
    EXPECT_GE(card.pos.y, 0);
    EXPECT_LE(card.pos.y + card.size.y, screen.y);
    shot("result_large_text_" + tag);
  }
};

TEST_F(LargeTextShot, LevelAndResultFitAtFullSize) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  run_with_large_text("1080");
}

class LargeTextSmallShot : public LargeTextShot {
 protected:
  LargeTextSmallShot() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
};

TEST_F(LargeTextSmallShot, LevelAndResultFitOnASmallerWindow) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  run_with_large_text("720");
}

}  // namespace
}  // namespace mopli::test
