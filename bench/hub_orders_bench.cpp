// The orders board and the letters headless: building the sheet to its first frame, a swap
// rebuilding the board in place (its save included), and a steady frame with the board open.
#include <benchmark/benchmark.h>

#include "hub_bench_fixture.h"
#include "platform/widgets/button.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

// A player at cleaner level 10 with three rooms starred and a few keepsakes: orders of up to
// three zones with every bonus.
void orders_progress(GameState& gs) {
  for (const char* l : {"level01", "level02", "level04"}) gs.stars[l] = 2;
  gs.cleaner_xp = 1890;
  gs.collection = {"col_key", "col_stamp", "col_photo", "col_earring", "col_marble"};
}

struct OrdersBench : HubBench {
  OrdersBench() : HubBench(std::filesystem::temp_directory_path(), orders_progress) {}
};

void open_to_first_frame(benchmark::State& state, HubSheet sheet) {
  OrdersBench b;
  for (auto _ : state) {
    b.hub->model().open(sheet);
    b.app->step(App::FRAME_SEC);
    state.PauseTiming();
    b.hub->model().close_sheet();
    b.app->step(App::FRAME_SEC);
    state.ResumeTiming();
  }
}

}  // namespace

static void BM_OrdersBoard_OpenToFirstFrame(benchmark::State& state) { open_to_first_frame(state, HubSheet::orders); }
BENCHMARK(BM_OrdersBoard_OpenToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_StoryLetters_OpenToFirstFrame(benchmark::State& state) { open_to_first_frame(state, HubSheet::story); }
BENCHMARK(BM_StoryLetters_OpenToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_OrdersBoard_SwapRebuildToFirstFrame(benchmark::State& state) {
  OrdersBench b;
  b.hub->model().open(HubSheet::orders);
  b.app->step(App::FRAME_SEC);
  for (auto _ : state) {
    b.hub->parts().orders.swap.at(1).second->pressed.emit();
    b.app->step(App::FRAME_SEC);
  }
}
BENCHMARK(BM_OrdersBoard_SwapRebuildToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_OrdersBoard_SteadyFrame(benchmark::State& state) {
  OrdersBench b;
  b.hub->model().open(HubSheet::orders);
  for (int i = 0; i < 30; ++i) b.app->step(App::FRAME_SEC);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
}
BENCHMARK(BM_OrdersBoard_SteadyFrame)->Unit(benchmark::kMicrosecond);
