// A tool stamp allocates nothing on the heap. The stamps are made between two readings of the
// count of the program's heap allocations.
#include <gtest/gtest.h>

#include "dirt/dirt_fixture.h"
#include "heap_count.h"

namespace mopli::test {
namespace {

TEST_F(DirtTest, StampsAllocateNothing) {
  // A hard tiled layer that feeds its residue and drops dirt on the layer below, a wet one
  // scrubbed dry, a covered one and one that wants another tool.
  DirtLayer floor, residue, rug, wet, covered, other;
  build(floor, {{"id", "floor"}, {"tile_px", 64}, {"hardness", 50}, {"edge_fade", 0.06}}, {0, 0, 360, 180});
  build(residue, {{"id", "floor_res"}, {"empty", true}}, {0, 0, 360, 180});
  residue.share_grid(floor);
  build(rug, {{"id", "rug"}, {"empty", true}}, {0, 200, 360, 180});
  floor.residue = &residue;
  residue.source = &floor;
  floor.falls_to = &rug;
  build(wet, {{"id", "wet"}, {"needs_wet", true}, {"hardness", 50}}, {0, 0, 360, 180});
  build(covered, {{"id", "covered"}, {"locked_by", "mug"}}, {0, 0, 360, 180});
  build(other, {{"id", "other"}, {"tools", {"sponge"}}}, {0, 0, 360, 180});
  DirtLayer* layers[] = {&floor, &wet, &covered, &other};
  // The first stamp reopens the residue and the rug, which signals; the count starts after it.
  for (DirtLayer* l : layers) l->apply_tool(Tool::cloth, {20, 20}, 48, 0.34);

  double removed = 0;
  int refused = 0;
  long before = heap_allocations();
  for (float x = 20; x < 340; x += 20)
    for (DirtLayer* l : layers) {
      StampResult r = l->apply_tool(Tool::cloth, {x, 90}, 48, 0.34);
      removed += r.removed;
      refused += r.blocked != Refusal::none;
    }
  long news = heap_allocations() - before;
  EXPECT_EQ(news, 0);
  EXPECT_GT(removed, 0);
  EXPECT_GT(rug.total, 0);
  EXPECT_GT(refused, 3);
  EXPECT_FALSE(floor.done);

  // Finishing a layer keeps a still of its mask: the count does see the heap.
  DirtLayer small;
  build(small, {}, {0, 0, 90, 90});
  before = heap_allocations();
  small.apply_tool(Tool::cloth, {45, 45}, 200, 100);
  EXPECT_TRUE(small.done);
  EXPECT_GT(heap_allocations() - before, 0);
}

}  // namespace
}  // namespace mopli::test
