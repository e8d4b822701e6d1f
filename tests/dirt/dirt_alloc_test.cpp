// A tool stamp allocates nothing on the heap. The global operator new of this test program
// counts its calls, and the stamps are made between two readings of the count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "dirt/dirt_fixture.h"

namespace {
std::atomic<long> g_news{0};

// Out of line, so that the compiler pairs no new expression with the free below.
[[gnu::noinline]] void* counted_malloc(std::size_t n) noexcept {
  ++g_news;
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t n) {
  if (void* p = counted_malloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted_malloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted_malloc(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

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
  long before = g_news;
  for (float x = 20; x < 340; x += 20)
    for (DirtLayer* l : layers) {
      StampResult r = l->apply_tool(Tool::cloth, {x, 90}, 48, 0.34);
      removed += r.removed;
      refused += r.blocked != Refusal::none;
    }
  long news = g_news - before;
  EXPECT_EQ(news, 0);
  EXPECT_GT(removed, 0);
  EXPECT_GT(rug.total, 0);
  EXPECT_GT(refused, 3);
  EXPECT_FALSE(floor.done);

  // Finishing a layer keeps a still of its mask: the count does see the heap.
  DirtLayer small;
  build(small, {}, {0, 0, 90, 90});
  before = g_news;
  small.apply_tool(Tool::cloth, {45, 45}, 200, 100);
  EXPECT_TRUE(small.done);
  EXPECT_GT(g_news - before, 0);
}

}  // namespace
}  // namespace mopli::test
