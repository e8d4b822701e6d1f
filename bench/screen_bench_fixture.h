#pragma once
// A screen headless for benchmarks: an app, a game state in a scratch folder (started with the
// given switches) and a silent sound engine, the services a screen's factory hands it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/sfx.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/switches.h"
#include "state/game_state.h"
#include "ui/screen_services.h"

namespace mopli {

struct ScreenBench {
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;

  explicit ScreenBench(const char* scratch, Switches switches = {},
                       const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : dir((parent / scratch).string()) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    AppOptions opts;
    opts.paced = false;  // frames as fast as they are made
    app = std::make_unique<App>(opts);
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.switches = std::move(switches);
    in.data_dir = dir;
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
  }
  ~ScreenBench() {
    app.reset();
    gs.reset();  // the store's writer is done with the folder before it is removed
    std::filesystem::remove_all(dir);
  }
  ScreenServices services() { return {*gs, *sound, *app}; }
  // Switches to a registered screen and runs its first frame.
  template <class Screen>
  Screen& enter(const char* name) {
    app->tree().change_screen(name);
    app->step(App::FRAME_SEC);
    return *dynamic_cast<Screen*>(app->tree().current_screen());
  }
};

}  // namespace mopli
