// Reduced motion on the level and result screens: the zone rings stand still and the result
// has no confetti; by default both move.
#include <gtest/gtest.h>

#include "level/confetti.h"
#include "level/result_screen.h"
#include "level/zone_marker.h"
#include "level_helpers.h"
#include "level/level_widgets.h"
#include "platform/widgets/panel.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

using LevelComfort = LevelTest;

TEST_F(LevelComfort, ReducedMotionStillsTheZoneRings) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "default");
    gs->reduced_motion = reduced;
    auto& g = enter({{"level", FIXTURE_LEVEL}});
    ASSERT_FALSE(g.parts().markers.empty());
    Sprite* ring = g.parts().markers.begin()->second->ring;
    ASSERT_NE(ring, nullptr);
    const Vec2 start = ring->scale;
    step(20);
    EXPECT_EQ(ring->scale == start, reduced);
  }
}

TEST_F(LevelComfort, ReducedMotionLeavesOutTheConfetti) {
  for (bool reduced : {false, true}) {
    gs->reduced_motion = reduced;
    ResultContext ctx;
    ctx.level_id = FIXTURE_LEVEL;
    ctx.run_mode = RunMode::full;
    auto& host = app->tree().root().add<Layer>();
    auto& r = host.add<ResultScreen>(std::move(ctx), ResultRecord{}, ScreenServices{*gs, *sound, *app});
    step();
    int flakes = 0;
    for (const auto& n : r.children()) flakes += dynamic_cast<Confetti*>(n.get()) != nullptr;
    EXPECT_EQ(flakes, reduced ? 0 : 6);
    host.queue_free();
    step();
  }
}

// With all eight tools, larger text and the longer English names, the toolbar still fits.
TEST_F(LevelComfort, LargerTextToolbarOfEightToolsFitsTheScreen) {
  UIKit::large_text = [this] { return gs->large_text; };
  gs->large_text = true;
  gs->set_lang("en");
  auto& g = enter({{"level", TOOL_LEVEL}});
  run().focus(run().desc().zones.front().id, true);
  step(10, 0.1);
  ASSERT_EQ(g.parts().tool_buttons.size(), 8u);
  const float width = app->tree().visible_size().x;
  for (const auto& [id, b] : g.parts().tool_buttons) {
    Rect2 r = b->screen_rect();
    EXPECT_GE(r.pos.x, 0) << id;
    EXPECT_LE(r.pos.x + r.size.x, width) << id;
    EXPECT_GE(b->cap->style().size, UIKit::LARGE_TEXT) << id;
    Rect2 c = b->cap->screen_rect();  // the caption inside its own button, clear of the next
    EXPECT_GE(c.pos.x, r.pos.x) << id;
    EXPECT_LE(c.pos.x + c.size.x, r.pos.x + r.size.x) << id;
  }
  UIKit::large_text = nullptr;
}

}  // namespace
}  // namespace mopli::test
