#pragma once
// The level screen headless for benchmarks: an app, a game state in a scratch folder (started
// with the given switches) and a silent sound engine, handed to the level screen that is
// registered.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "state/game_state.h"

namespace mopli {

struct LevelBench {
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  LevelScreen::TutorialFactory make_tutorial;  // none: the first room runs without its tutorial

  explicit LevelBench(const char* scratch, Switches switches = {})
      : dir((std::filesystem::temp_directory_path() / scratch).string()) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    app = std::make_unique<App>();
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.switches = std::move(switches);
    in.data_dir = dir;
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
    app->tree().register_screen("scenes/game", [this] {
      return std::make_unique<LevelScreen>(ScreenServices{*gs, *sound, *app}, Switches{}, nullptr, make_tutorial);
    });
  }
  ~LevelBench() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  LevelScreen& enter(const char* level) {
    gs->pending = {{"level", level}};
    app->tree().change_screen("scenes/game");
    app->step(App::FRAME_SEC);
    return *dynamic_cast<LevelScreen*>(app->tree().current_screen());
  }
};

}  // namespace mopli
