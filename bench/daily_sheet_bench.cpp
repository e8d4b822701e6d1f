// The daily sheet on the hub screen, headless, at its fullest: visit rewards, a running event
// and the week goal to claim, and three tasks. Opening it over itself to its first frame (what
// a rebuild after a claim costs, the slide-in aside), and a steady frame with it open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/widgets/containers.h"
#include "state/game_state.h"

using namespace mopli;

namespace {

struct DailyBench {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_daily_bench").string();
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  HubScreen* hub = nullptr;

  DailyBench() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    app = std::make_unique<App>();
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.switches = Switches({"--event=xmas"});
    in.data_dir = dir;
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
    gs->visit_days = {"2026-03-01", "2026-03-05", "2026-03-10"};
    gs->stars["level01"] = 1;
    for (int i = 0; i < 5; ++i) gs->add_week_zone();
    app->tree().register_screen("scenes/hub", [this] {
      return std::make_unique<HubScreen>(ScreenServices{*gs, *sound, *app}, Switches{});
    });
    app->tree().change_screen("scenes/hub");
    app->step(App::FRAME_SEC);
    hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
    app->step(App::FRAME_SEC);
  }
  ~DailyBench() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

static void BM_DailySheet_OpenToFirstFrame(benchmark::State& state) {
  DailyBench b;
  for (auto _ : state) {
    b.hub->model().open(HubSheet::daily);
    b.app->step(App::FRAME_SEC);
  }
  state.counters["cards"] = double(b.hub->parts().sheet_content->children().size());
}
BENCHMARK(BM_DailySheet_OpenToFirstFrame)->Unit(benchmark::kMicrosecond);

static void BM_DailySheet_SteadyFrame(benchmark::State& state) {
  DailyBench b;
  b.hub->model().open(HubSheet::daily);
  for (int i = 0; i < 30; ++i) b.app->step(App::FRAME_SEC);  // the slide-in has ended
  for (auto _ : state) b.app->step(App::FRAME_SEC);
}
BENCHMARK(BM_DailySheet_SteadyFrame)->Unit(benchmark::kMicrosecond);
