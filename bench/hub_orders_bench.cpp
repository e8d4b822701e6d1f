// The orders board and the letters headless: building the sheet to its first frame, a swap
// rebuilding the board in place (its save included), and a steady frame with the board open.
#include <benchmark/benchmark.h>

#include "hub/hub_screen.h"
#include "level_bench_fixture.h"
#include "platform/widgets/button.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

// The level bench's app and state, with the hub entered over them.
struct HubBench : LevelBench {
  HubScreen* hub = nullptr;

  HubBench() : LevelBench("mopli_bench_hub_orders") {
    UIKit::translate = [this](const std::string& t) { return gs->T(t); };
    for (const char* l : {"level01", "level02", "level04"}) gs->stars[l] = 2;
    gs->cleaner_xp = 1890;  // level 10: orders of up to three zones with every bonus
    gs->collection = {"col_key", "col_stamp", "col_photo", "col_earring", "col_marble"};
    app->tree().register_screen("scenes/hub", [this] {
      return std::make_unique<HubScreen>(ScreenServices{*gs, *sound, *app});
    });
    app->tree().change_screen("scenes/hub");
    app->step(App::FRAME_SEC);
    hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
    app->step(App::FRAME_SEC);
  }
  ~HubBench() { UIKit::translate = nullptr; }
};

void open_to_first_frame(benchmark::State& state, HubSheet sheet) {
  HubBench b;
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
  HubBench b;
  b.hub->model().open(HubSheet::orders);
  b.app->step(App::FRAME_SEC);
  for (auto _ : state) {
    b.hub->parts().orders.swap.at(1).second->pressed.emit();
    b.app->step(App::FRAME_SEC);
  }
}
BENCHMARK(BM_OrdersBoard_SwapRebuildToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_OrdersBoard_SteadyFrame(benchmark::State& state) {
  HubBench b;
  b.hub->model().open(HubSheet::orders);
  for (int i = 0; i < 30; ++i) b.app->step(App::FRAME_SEC);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
}
BENCHMARK(BM_OrdersBoard_SteadyFrame)->Unit(benchmark::kMicrosecond);
