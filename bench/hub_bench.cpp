// The hub headless: entering it to its first frame, opening the house sheet to its first
// frame, and a steady frame on the map, with the share of the screen each draws over.
#include <benchmark/benchmark.h>

#include "hub_bench_fixture.h"

using namespace mopli;

namespace {

void BM_HubEnter_ToFirstFrame(benchmark::State& state) {
  HubBench b;
  for (auto _ : state) {
    b.app->tree().change_screen("scenes/hub");
    b.app->step(App::FRAME_SEC);
  }
}
BENCHMARK(BM_HubEnter_ToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_HubHouseSheet_ToFirstFrame(benchmark::State& state) {
  HubBench b;
  for (auto _ : state) {
    b.hub->model().close_sheet();
    b.hub->model().press_pin("mai");
    b.app->step(App::FRAME_SEC);
  }
  b.app->step(0.5);  // the sheet at rest
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK(BM_HubHouseSheet_ToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_HubMap_SteadyFrame(benchmark::State& state) {
  HubBench b;
  b.app->step(0.5);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK(BM_HubMap_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
