// A stroke of the level run allocates nothing on the heap once it is under way: its motions,
// their stamps over every layer of the zone, refused ones included, and what the screen makes
// of them (the cursor, the wet marks wiped, the sounds due). The motions are made between two
// readings of the count of the program's heap allocations.
#include <gtest/gtest.h>

#include "heap_count.h"
#include "level_helpers.h"

namespace mopli::test {
namespace {

using RunAlloc = LevelTest;

TEST_F(RunAlloc, AStrokeUnderWayAllocatesNothing) {
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
  enter({{"level", TOOL_LEVEL}});
  LevelRun& r = run();
  r.focus("all", true);
  r.select_tool(Tool::cloth);
  for (DirtLayer* l : r.zone_layers("all")) l->hardness = 1e6;  // nothing comes clean and signals
  int stamps = 0;
  r.stamped.connect([&](const StampReport&) { ++stamps; });
  const float step_px = LevelRun::STAMP_STEP * r.tool_radius(Tool::cloth);
  Vec2 at{200, 300};
  // A zigzag of one to three stamps a motion, over layers that take the cloth and layers that
  // want another tool. The first pass fills the stroke's buffers and sets off what shows
  // once (a hint, a swell of the right tool's button, a burst); the second is counted.
  auto zigzag = [&](float dir) {
    for (int i = 0; i < 20; ++i) r.drag(at += Vec2{dir * step_px * (i % 2 ? 1.0f : 2.5f), i % 2 ? 10.0f : -10.0f});
  };
  r.press(at);
  zigzag(1);
  long before = heap_allocations();
  int stamps_before = stamps;
  zigzag(-1);
  long news = heap_allocations() - before;
  EXPECT_EQ(news, 0);
  EXPECT_GE(stamps - stamps_before, 30);
  r.release(at);
}

}  // namespace
}  // namespace mopli::test
