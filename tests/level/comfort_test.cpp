// Reduced motion on the level and result screens: the zone rings stand still and the result
// has no confetti; by default both move.
#include <gtest/gtest.h>

#include "level/confetti.h"
#include "level/result_screen.h"
#include "level/zone_marker.h"
#include "level_helpers.h"
#include "platform/widgets/panel.h"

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

}  // namespace
}  // namespace mopli::test
