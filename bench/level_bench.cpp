// The level screen headless: entering the first room (pictures already decoded, as on every
// entering after the first), and one frame of it in room mode and focused on a zone, with
// the share of the screen the frame fills.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "startup/services.h"
#include "state/game_state.h"

using namespace mopli;

namespace {

// An app, a game state in a scratch folder and a silent sound engine, installed as services.
struct LevelBench {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_level_bench").string();
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;

  LevelBench() {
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
    install_services(gs.get(), sound.get(), app.get());
    app->tree().register_screen("scenes/game", [] { return std::make_unique<LevelScreen>(); });
  }
  ~LevelBench() {
    app.reset();
    install_services(nullptr, nullptr, nullptr);
    std::filesystem::remove_all(dir);
  }
  LevelScreen& enter(const char* level) {
    gs->pending = {{"level", level}};
    app->tree().change_screen("scenes/game");
    app->step(App::FRAME_SEC);
    return *dynamic_cast<LevelScreen*>(app->tree().current_screen());
  }
};

void BM_LevelEnter(benchmark::State& state) {
  LevelBench b;
  auto t0 = std::chrono::steady_clock::now();
  b.enter("level01");
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (auto _ : state) benchmark::DoNotOptimize(&b.enter("level01"));
}
BENCHMARK(BM_LevelEnter)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* zone) {
  LevelBench b;
  LevelScreen& g = b.enter("level01");
  if (*zone) g._go_focus(zone, true);
  for (int i = 0; i < 10; ++i) b.app->step(App::FRAME_SEC);
  for (auto _ : state) b.app->step(App::FRAME_SEC);
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK_CAPTURE(BM_LevelFrame, room, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, focus_table, "table")->Unit(benchmark::kMicrosecond);

}  // namespace
