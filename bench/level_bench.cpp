// The level screen headless: entering the first room (pictures already decoded, as on every
// entering after the first), and one frame of it in room mode and focused on a zone, with
// the share of the screen the frame fills.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "level_bench_fixture.h"
#include "tutorial/tutorial_view.h"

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

void BM_LevelFrame(benchmark::State& state, const char* zone, bool tutorial) {
  LevelBench b("mopli_level_bench");
  if (tutorial) b.make_tutorial = make_tutorial;
  LevelScreen& g = b.enter("level01");
  if (*zone) g.run()->focus(zone, true);
  // With the tutorial, a step whose finger moves: the tap on the marker, the swipe on the table.
  if (auto* tut = dynamic_cast<TutorialView*>(g.tutorial())) tut->show_step(*zone ? 4 : 1);
  for (int i = 0; i < 10; ++i) b.app->step(App::FRAME_SEC);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK_CAPTURE(BM_LevelFrame, room, "", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, focus_table, "table", false)->Unit(benchmark::kMicrosecond);
// The same frames under the first-level tutorial's bubble and finger.
BENCHMARK_CAPTURE(BM_LevelFrame, room_tutorial, "", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, focus_table_tutorial, "table", true)->Unit(benchmark::kMicrosecond);

}  // namespace
