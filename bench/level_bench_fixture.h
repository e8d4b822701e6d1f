#pragma once
// The level screen headless for benchmarks, registered over the services of ScreenBench.
#include "level/level_screen.h"
#include "screen_bench_fixture.h"

namespace mopli {

struct LevelBench : ScreenBench {
  LevelScreen::TutorialFactory make_tutorial;  // none: the first room runs without its tutorial

  explicit LevelBench(const char* scratch, Switches switches = {}) : ScreenBench(scratch, std::move(switches)) {
    app->tree().register_screen("scenes/game", [this] {
      return std::make_unique<LevelScreen>(services(), Switches{}, nullptr, make_tutorial);
    });
  }
  LevelScreen& enter(const char* level) {
    gs->pending = {{"level", level}};
    return ScreenBench::enter<LevelScreen>("scenes/game");
  }
};

}  // namespace mopli
