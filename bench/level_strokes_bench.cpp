// Scrubbing on the level screen headless: one stamp of the cloth over every layer of the
// first room's table, and one whole frame of scrubbing there (a motion of two stamps, then
// the frame: sounds, particles, the layers' masks), with the share of the screen it fills.
// The layers are made very hard so that they never come clean while the benchmark runs:
// a stamp visits and writes the same cells whatever it takes off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "level_bench_fixture.h"

using namespace mopli;

namespace {

struct ScrubBench : LevelBench {
  LevelScreen* g = nullptr;

  ScrubBench() : LevelBench("mopli_strokes_bench") {
    gs->tips_seen = {"cloth"};
    g = &enter("level01");
    g->_go_focus("table", true);
    g->_select_tool("cloth");
    for (auto& [id, l] : g->layers) l->hardness = 1e6;
    for (int i = 0; i < 10; ++i) app->step(App::FRAME_SEC);
  }
  // A point of the zigzag over the table's crumbs, 40 world pixels (two stamps) a step.
  Vec2 path(int i) const {
    Rect2 r = g->layers.at("table_crumbs")->rect;
    int n = int(r.size.x * 0.6f / 40);
    int k = i % (2 * n);
    float x = r.pos.x + r.size.x * 0.2f + 40.0f * float(k < n ? k : 2 * n - k);
    return {x, r.pos.y + r.size.y * 0.5f};
  }
};

void BM_ToolStamp(benchmark::State& state) {
  ScrubBench b;
  b.g->_on_press(b.path(0), b.g->_to_screen(b.path(0)));
  int i = 0;
  for (auto _ : state) b.g->_stamp(b.path(i++));
  state.counters["layers"] = double(b.g->_zone_layers().size());
}
BENCHMARK(BM_ToolStamp)->Unit(benchmark::kMicrosecond);

void BM_ScrubFrame(benchmark::State& state) {
  ScrubBench b;
  Vec2 w = b.path(0);
  b.g->_on_press(w, b.g->_to_screen(w));
  int i = 0;
  for (auto _ : state) {
    Vec2 prev = b.g->_to_screen(w);
    w = b.path(++i);
    Vec2 s = b.g->_to_screen(w);
    b.g->_on_drag(w, s, s.distance_to(prev));
    b.app->step(App::FRAME_SEC);
  }
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK(BM_ScrubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
