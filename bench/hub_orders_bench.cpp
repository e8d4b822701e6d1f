// The orders board and the letters headless: building the sheet to its first frame, a swap
// rebuilding the board in place (its save included), and a steady frame with the board open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/widgets/button.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

struct HubBench {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_bench_hub_orders").string();
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  HubScreen* hub = nullptr;

  HubBench() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    app = std::make_unique<App>();
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.data_dir = dir;
    in.locale_language = "vi";
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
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
  ~HubBench() {
    app.reset();
    UIKit::translate = nullptr;
    std::filesystem::remove_all(dir);
  }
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
