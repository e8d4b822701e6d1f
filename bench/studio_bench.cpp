// The home studio headless with all twelve pieces out: entering it up to its first frame
// (pictures already decoded, as on every entering after the first), and one frame while a
// piece is dragged, with the share of the screen the frame fills.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "audio/sfx.h"
#include "platform/app.h"
#include "platform/content.h"
#include "state/game_state.h"
#include "studio/studio_screen.h"

using namespace mopli;

namespace {

struct StudioBench {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_studio_bench").string();
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;

  StudioBench() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    app = std::make_unique<App>();
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.data_dir = dir;
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
    gs->furniture.clear();
    for (const FurnitureEntry& f : GameState::FURNITURE) gs->furniture.emplace_back(f.id);  // the first visit puts them out
    gs->set_seen("studio_hint");
    app->tree().register_screen("scenes/studio", [this] {
      return std::make_unique<StudioScreen>(ScreenServices{*gs, *sound, *app});
    });
  }
  ~StudioBench() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  StudioScreen& enter() {
    app->tree().change_screen("scenes/studio");
    app->step(App::FRAME_SEC);
    return *dynamic_cast<StudioScreen*>(app->tree().current_screen());
  }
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
