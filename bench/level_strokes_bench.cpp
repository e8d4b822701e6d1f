// Scrubbing on the level screen headless: one stamp of the cloth over every layer of the
// first room's table, and one whole frame of a finger held and moved 40 world pixels along
// the table's zigzag, with the share of the screen it fills. The zigzag starts on the mug, so
// that frame carries the mug rather than stamping (its "stamps" counter shows it). The layers
// are made very hard so that they never come clean while the benchmark runs: a stamp visits
// and writes the same cells whatever it takes off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "dirt/dirt_layer.h"
#include "level_bench_fixture.h"

using namespace mopli;

namespace {

struct ScrubBench : LevelBench {
  LevelRun* run = nullptr;
  int stamps = 0;

  ScrubBench() : LevelBench("mopli_strokes_bench") {
    gs->tips_seen = {"cloth"};
    run = enter("level01").run();
    run->focus("table", true);
    run->select_tool(Tool::cloth);
    for (auto& [id, l] : run->layers()) l->hardness = 1e6;
    for (int i = 0; i < 10; ++i) app->step(App::FRAME_SEC);
    run->stamped.connect([this](const StampReport&) { ++stamps; });
  }
  Rect2 crumbs() const { return run->layers().at("table_crumbs")->rect; }
  // A point of the zigzag over the table's crumbs, 40 world pixels a step: one step of the
  // cloth's stamps, which fall every 0.42 of its 48 pixel radius.
  Vec2 path(int i) const {
    Rect2 r = crumbs();
    int n = int(r.size.x * 0.6f / 40);
    int k = i % (2 * n);
    float x = r.pos.x + r.size.x * 0.2f + 40.0f * float(k < n ? k : 2 * n - k);
    return {x, r.pos.y + r.size.y * 0.5f};
  }
  // A point of the crumbs well clear of the items, where a press starts a stroke.
  Vec2 clear_of_items() const {
    Rect2 r = crumbs();
    for (float y = r.end().y - 8; y > r.pos.y; y -= 8)
      for (float x = r.pos.x + 8; x < r.end().x; x += 8) {
        Vec2 p{x, y};
        auto on = [p](const auto& kv) { return kv.second.box().grow(20).has_point(p); };
        if (std::none_of(run->items().begin(), run->items().end(), on)) return p;
      }
    return r.center();
  }
};

// The stamp is laid by a motion of one step, as a finger lays it: the stroke starts off the
// items (a press on the zigzag would lift one) and reaches the zigzag before the timing.
void BM_ToolStamp(benchmark::State& state) {
  ScrubBench b;
  b.run->press(b.clear_of_items());
  b.run->drag(b.path(0));
  if (b.run->held() || !b.run->pressing() || b.run->last_world() != b.path(0)) {
    state.SkipWithError("the stroke did not reach the zigzag");
    return;
  }
  int before = b.stamps, i = 0;
  for (auto _ : state) b.run->drag(b.path(++i));
  state.counters["layers"] = double(b.run->zone_layers("table").size());
  state.counters["stamps"] = double(b.stamps - before) / double(state.iterations());
}
BENCHMARK(BM_ToolStamp)->Unit(benchmark::kMicrosecond);

void BM_ScrubFrame(benchmark::State& state) {
  ScrubBench b;
  b.run->press(b.path(0));
  int before = b.stamps, i = 0;
  for (auto _ : state) {
    b.run->drag(b.path(++i));
    b.app->step(App::FRAME_SEC);
  }
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
  state.counters["stamps"] = double(b.stamps - before) / double(state.iterations());
}
BENCHMARK(BM_ScrubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
