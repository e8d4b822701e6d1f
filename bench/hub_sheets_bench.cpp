// The album and the shop headless: opening the shop on its looks tab and the album to their
// first frame, rebuilding the shop in place after a change of look, and a steady frame with the
// shop open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "hub_bench_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_area.h"

using namespace mopli;

namespace {

// Closing whatever is open and opening the sheet, then the frame that lays it out and draws it.
void open_to_first_frame(benchmark::State& state, HubTab tab) {
  HubBench b;
  b.hub->shop().set_tab(ShopTab::skins);
  for (auto _ : state) {
    b.hub->model().press_tab(HubTab::town);
    b.hub->model().press_tab(tab);
    b.app->step(App::FRAME_SEC);
  }
}

void BM_ShopLooksTab_ToFirstFrame(benchmark::State& state) { open_to_first_frame(state, HubTab::shop); }
BENCHMARK(BM_ShopLooksTab_ToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_Album_ToFirstFrame(benchmark::State& state) { open_to_first_frame(state, HubTab::album); }
BENCHMARK(BM_Album_ToFirstFrame)->Unit(benchmark::kMillisecond);

// A change of look on the looks tab, scrolled down: the press (the state saves the file, which
// is flushed to its disk), the rebuild and its first frame. With the save folder in memory the
// figure is the rebuild's own.
void reopen_after_a_change_of_look(benchmark::State& state, std::filesystem::path save_parent) {
  HubBench b(save_parent);
  b.hub->shop().set_tab(ShopTab::skins);
  b.hub->model().press_tab(HubTab::shop);
  b.app->step(0.5);
  b.hub->parts().sheet_scroll->set_scroll_offset({0, 900});
  b.app->step(App::FRAME_SEC);
  const char* looks[] = {"look:spray_sakura", "look:spray_ocean"};
  int i = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    b.shop_button(looks[i++ % 2])->pressed.emit();
    b.app->step(App::FRAME_SEC);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    b.app->step(0.4);  // past the pause that swallows a double tap; not timed
  }
}

void BM_ShopReopenAfterAChangeOfLook(benchmark::State& state) {
  reopen_after_a_change_of_look(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_ShopReopenAfterAChangeOfLook)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShopReopenAfterAChangeOfLook_SaveInMemory(benchmark::State& state) {
  reopen_after_a_change_of_look(state, "/dev/shm");
}
BENCHMARK(BM_ShopReopenAfterAChangeOfLook_SaveInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShopOpen_SteadyFrame(benchmark::State& state) {
  HubBench b;
  b.hub->shop().set_tab(ShopTab::skins);
  b.hub->model().press_tab(HubTab::shop);
  b.app->step(0.5);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
}
BENCHMARK(BM_ShopOpen_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
