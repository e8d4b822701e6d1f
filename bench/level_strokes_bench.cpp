// Scrubbing on the level screen headless: one stamp of the cloth over every layer of the
// first room's table, and one whole frame of scrubbing there (a motion of two stamps, then
// the frame: sounds, particles, the layers' masks), with the share of the screen it fills.
// The layers are made very hard so that they never come clean while the benchmark runs:
// a stamp visits and writes the same cells whatever it takes off.
#include <benchmark/benchmark.h>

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

struct ScrubBench {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_strokes_bench").string();
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  LevelScreen* g = nullptr;

  ScrubBench() {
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
    gs->tips_seen = {"cloth"};
    install_services(gs.get(), sound.get(), app.get());
    app->tree().register_screen("scenes/game", [] { return std::make_unique<LevelScreen>(); });
    gs->pending = {{"level", "level01"}};
    app->tree().change_screen("scenes/game");
    app->step(App::FRAME_SEC);
    g = dynamic_cast<LevelScreen*>(app->tree().current_screen());
    g->_go_focus("table", true);
    g->_select_tool("cloth");
    for (auto& [id, l] : g->layers) l->hardness = 1e6;
    for (int i = 0; i < 10; ++i) app->step(App::FRAME_SEC);
  }
  ~ScrubBench() {
    app.reset();
    install_services(nullptr, nullptr, nullptr);
    std::filesystem::remove_all(dir);
  }
  // A point of the zigzag over the table's crumbs, 40 world pixels (two stamps) a step.
  Vec2 path(int i) const {
    Rect2 r = g->layers.at("table_crumbs")->rect;
    int n = int(r.size.x * 0.6f / 40);
    int k = i % (2 * n);
    float x = r.pos.x + r.size.x * 0.2f + 40.0f * float(k < n ? k : 2 * n - k);
    return {x, r.pos.y + r.size.y * 0.5f};
  }
};

void BM_ToolStamp(benchmark::State& state) {
  ScrubBench b;
  b.g->_on_press(b.path(0), b.g->_to_screen(b.path(0)));
  int i = 0;
  for (auto _ : state) b.g->_stamp(b.path(i++));
  state.counters["layers"] = double(b.g->_zone_layers().size());
}
BENCHMARK(BM_ToolStamp)->Unit(benchmark::kMicrosecond);

void BM_ScrubFrame(benchmark::State& state) {
  ScrubBench b;
  Vec2 w = b.path(0);
  b.g->_on_press(w, b.g->_to_screen(w));
  int i = 0;
  for (auto _ : state) {
    Vec2 prev = b.g->_to_screen(w);
    w = b.path(++i);
    Vec2 s = b.g->_to_screen(w);
    b.g->_on_drag(w, s, s.distance_to(prev));
    b.app->step(App::FRAME_SEC);
  }
  state.counters["overdraw"] = b.app->renderer().stats().overdraw();
}
BENCHMARK(BM_ScrubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
