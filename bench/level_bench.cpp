// The level screen headless: entering the first room (pictures already decoded, as on every
// entering after the first), and one frame of it in room mode and focused on a zone, with
// the share of the screen the frame fills.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "level_bench_fixture.h"

using namespace mopli;

namespace {

void BM_LevelEnter(benchmark::State& state) {
  LevelBench b("mopli_level_bench");
  auto t0 = std::chrono::steady_clock::now();
  b.enter("level01");
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (auto _ : state) benchmark::DoNotOptimize(&b.enter("level01"));
}
BENCHMARK(BM_LevelEnter)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* zone) {
  LevelBench b("mopli_level_bench");
  LevelScreen& g = b.enter("level01");
  if (*zone) g.run()->focus(zone, true);
  for (int i = 0; i < 10; ++i) b.app->step(App::FRAME_SEC);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK_CAPTURE(BM_LevelFrame, room, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, focus_table, "table")->Unit(benchmark::kMicrosecond);

}  // namespace
