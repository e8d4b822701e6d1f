// The daily sheet on the hub screen, headless, at its fullest: visit rewards, a running event
// and the week goal to claim, and three tasks. Opening it over itself to its first frame (what
// a rebuild after a claim costs, the slide-in aside), and a steady frame with it open.
#include <benchmark/benchmark.h>

#include "hub/hub_screen.h"
#include "level_bench_fixture.h"
#include "platform/widgets/containers.h"

using namespace mopli;

namespace {

struct DailyBench : LevelBench {
  HubScreen* hub = nullptr;

  DailyBench() : LevelBench("mopli_daily_bench", Switches({"--event=xmas"})) {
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
};

}  // namespace

static void BM_DailySheet_OpenToFirstFrame(benchmark::State& state) {
  DailyBench b;
  for (auto _ : state) {
    b.hub->model().open(HubSheet::daily);
    b.app->step(App::FRAME_SEC);
  }
  state.counters["items"] = double(b.hub->parts().sheet_content->children().size());
}
BENCHMARK(BM_DailySheet_OpenToFirstFrame)->Unit(benchmark::kMicrosecond);

static void BM_DailySheet_SteadyFrame(benchmark::State& state) {
  DailyBench b;
  b.hub->model().open(HubSheet::daily);
  for (int i = 0; i < 30; ++i) b.app->step(App::FRAME_SEC);  // the slide-in has ended
  for (auto _ : state) b.app->step(App::FRAME_SEC);
}
BENCHMARK(BM_DailySheet_SteadyFrame)->Unit(benchmark::kMicrosecond);
