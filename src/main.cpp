// Mopli: starts the platform, the long-lived services and the start-up screen, then runs the loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "platform/app.h"
#include "platform/content.h"
#include "platform/gfx.h"
#include "platform/http.h"
#include "platform/switches.h"
#include "platform/system.h"
#include "platform/task.h"
#include "audio/sfx.h"
#include "platform/user_dir.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"
#include "startup/first_screen_pictures.h"
#include "startup/game_screens.h"
#include "startup/updater.h"

using namespace mopli;

namespace {

AppOptions app_options(const Switches& sw) {
  AppOptions o;
  if (const char* w = std::getenv("MOPLI_WINDOW")) {
    if (auto size = parse_window_size(w))
      std::tie(o.window_w, o.window_h) = *size;
    else
      std::fprintf(stderr, "[app] ignoring MOPLI_WINDOW=%s: not WxH with sides of %d to %d; the window is %dx%d\n", w,
                   MIN_WINDOW_SIDE, MAX_WINDOW_SIDE, o.window_w, o.window_h);
  }
  if (sw.has("--bot")) {
    // Bot runs are not held to the display: frame times measure the work of a frame.
    o.paced = false;
    o.fixed_dt = App::FRAME_SEC;
  }
  return o;
}

// The data folder exists and this instance holds it: two games on one folder would each
// overwrite what the other saved. False, said in one line, when the game must not go on.
bool claim_data_folder() {
  const std::string dir = user_dir::path();
  if (dir.empty()) {
    std::fprintf(stderr, "[app] no folder for the player's data (neither MOPLI_DATA_DIR nor a home folder); stopping\n");
    return false;
  }
  if (!user_dir::make_dir(dir)) {
    std::fprintf(stderr, "[app] the data folder %s cannot be made; stopping\n", dir.c_str());
    return false;
  }
  switch (user_dir::lock_folder(dir)) {
    case user_dir::Lock::taken: return true;
    case user_dir::Lock::busy:
      std::fprintf(stderr, "[app] another Mopli is running on the data folder %s; stopping\n", dir.c_str());
      return false;
    case user_dir::Lock::unavailable:
      std::fprintf(stderr, "[app] the data folder %s cannot be locked; going on without the lock\n", dir.c_str());
      return true;
  }
  return true;
}

// "--perf": how long a step of the start took.
void log_span(const char* what, std::chrono::steady_clock::time_point from) {
  const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - from;
  std::printf("[perf] %s %.0f ms\n", what, ms.count());
}

// "--perf": the time from the start of the process to the first drawn frame of the first
// screen after start-up (the name dialog on a first start, else the hub or a level).
Task log_first_frame(SceneTree& tree, std::chrono::steady_clock::time_point t0) {
  co_await until([&tree] { return tree.current_screen() && tree.current_screen_name() != "startup"; });
  co_await next_drawn_frame();
  const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
  std::printf("[perf] first frame %.0f ms (%s)\n", ms.count(), tree.current_screen_name().c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const auto t0 = std::chrono::steady_clock::now();
  sys::remember_command_line(argc, argv);
  Switches sw = Switches::from_argv(argc, argv);
  if (!content::init(argv[0])) std::fprintf(stderr, "[app] no packaged content found\n");
  if (!claim_data_folder()) return 1;
  Updater updater(updater_config(sw));  // mounts the current patch before any content is read
  // The sound engine first, so that the store can hand it the saved settings.
  Sfx sound;
  StateInputs in{sw, user_dir::path(), sys::locale_language(), sys::local_date, sys::unix_time};
  GameState state(std::move(in), [&sound](bool sound_on, bool music_on, bool haptics_on) {
    sound.sound_on = sound_on;
    sound.set_music_on(music_on);
    sound.haptics_on = haptics_on;
  });
  // Bringing up the window and its GL context takes the longest part of a start; the first
  // screen's pictures decode on the worker pool meanwhile.
  start_decoding_pictures(first_screen_pictures(state, sw));
  App app(app_options(sw));
  const auto t_window = std::chrono::steady_clock::now();
  if (!app.init()) return 1;
  if (sw.has("--perf")) log_span("window and GL context", t_window);
  app.per_frame.push_back([](double) { Http::poll(); });
  app.per_frame.push_back([&sound](double dt) { sound.process(dt); });
  ScreenServices services{state, sound, app};
  UIKit::translate = [&state](const std::string& s) { return state.T(s); };

  SceneTree& tree = app.tree();
  UIKit::large_text = [&state] { return state.large_text; };
  register_game_screens(tree, services, sw, updater);
  if (sw.has("--perf")) tree.start(log_first_frame(tree, t0));
  tree.change_screen("startup");
  app.run();
  int code = tree.exit_code();
  content::shutdown();
  state.flush_saves();          // an exec would cut a write short
  sys::exec_pending_restart();  // returns only when no restart was asked for, or it failed
  return code;
}
