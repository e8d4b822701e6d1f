// A stroke of the level run allocates nothing on the heap once it is under way: its motions,
// their stamps over every layer of the zone, refused ones included, and what the screen makes
// of them (the cursor, the wet marks wiped, the sounds due). The global operator new of this test program counts
// its calls; the motions are made between two readings of the count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "level_helpers.h"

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
  long before = g_news;
  int stamps_before = stamps;
  zigzag(-1);
  long news = g_news - before;
  EXPECT_EQ(news, 0);
  EXPECT_GE(stamps - stamps_before, 30);
  r.release(at);
}

}  // namespace
}  // namespace mopli::test
