// The home studio headless with all twelve pieces out: entering it up to its first frame
// (pictures already decoded, as on every entering after the first), and one frame while a
// piece is dragged, with the share of the screen the frame fills.
#include <benchmark/benchmark.h>

#include "screen_bench_fixture.h"
#include "studio/studio_screen.h"

using namespace mopli;

namespace {

struct StudioBench : ScreenBench {
  StudioBench() : ScreenBench("mopli_studio_bench") {
    gs->furniture.clear();
    for (const FurnitureEntry& f : GameState::FURNITURE) gs->furniture.emplace_back(f.id);  // the first visit puts them out
    gs->set_seen("studio_hint");
    app->tree().register_screen("scenes/studio", [this] { return std::make_unique<StudioScreen>(services()); });
  }
  StudioScreen& enter() { return ScreenBench::enter<StudioScreen>("scenes/studio"); }
};

void BM_StudioEnter(benchmark::State& state) {
  StudioBench b;
  b.enter();
  for (auto _ : state) benchmark::DoNotOptimize(&b.enter());
  state.counters["pieces"] = double(b.enter().model().pieces().size());
}
BENCHMARK(BM_StudioEnter)->Unit(benchmark::kMillisecond);

void BM_StudioDragFrame(benchmark::State& state) {
  StudioBench b;
  StudioScreen& s = b.enter();
  for (int i = 0; i < 10; ++i) b.app->step(App::FRAME_SEC);
  Vec2 at = s.model().piece_rect("studio_desk").center();
  b.app->inject_pointer(InputEvent::Kind::Press, at);
  b.app->step(App::FRAME_SEC);
  int n = 0;
  for (auto _ : state) {
    float dx = float(n++ % 60) * 4;  // back and forth across 240 pixels
    b.app->inject_pointer(InputEvent::Kind::Motion, at + Vec2{dx, dx * 0.5f});
    b.app->step(App::FRAME_SEC);
  }
  state.counters["dragging"] = s.model().dragged() == "studio_desk";
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK(BM_StudioDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
