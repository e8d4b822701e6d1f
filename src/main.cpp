// Mopli: starts the platform, the long-lived services and the start-up screen, then runs the loop.
#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "platform/content.h"
#include "platform/http.h"
#include "platform/switches.h"
#include "platform/system.h"
#include "startup/empty_screen.h"
#include "startup/startup_screen.h"

using namespace mopli;

namespace {

AppOptions app_options(const Switches& sw) {
  AppOptions o;
  if (const char* w = std::getenv("MOPLI_WINDOW")) std::sscanf(w, "%dx%d", &o.window_w, &o.window_h);
  if (sw.has("--bot")) {
    // Bot runs are not held to the display: frame times measure the work of a frame.
    o.paced = false;
    o.fixed_dt = App::FRAME_SEC;
  }
  return o;
}

std::string capture_dir(const Switches& sw) { return sw.value("--bot-out=").value_or("/tmp"); }

}  // namespace

int main(int argc, char** argv) {
  sys::remember_command_line(argc, argv);
  Switches sw = Switches::from_argv(argc, argv);
  if (!content::init(argv[0])) std::fprintf(stderr, "[app] no packaged content found\n");
  App app(app_options(sw));
  if (!app.init()) return 1;

  app.per_frame.push_back([](double) { Http::poll(); });
  SceneTree& tree = app.tree();
  struct Stand { const char* screen; const char* title; const char* shots_switch; };
  for (Stand s : {Stand{"scenes/hub", "Thị trấn", "--hub-shots"}, Stand{"scenes/studio", "Xưởng nhà", "--studio-shots"},
                  Stand{"scenes/game", "Dọn phòng", "--bot"}}) {
    std::string shot = sw.has(s.shots_switch) ? capture_dir(sw) + "/" + (s.screen + 7) + std::string(".png") : "";
    tree.register_screen(s.screen, [&app, s, shot] { return std::make_unique<EmptyScreen>(app, s.title, shot); });
  }
  tree.register_screen("startup", [&sw] {
    return std::make_unique<StartupScreen>([&sw] {
      if (sw.has("--hub") || sw.has("--hub-shots")) return std::string("scenes/hub");
      if (sw.has("--studio") || sw.has("--studio-shots")) return std::string("scenes/studio");
      return std::string("scenes/game");
    });
  });
  tree.change_screen("startup");
  app.run();
  content::shutdown();
  sys::exec_pending_restart();  // returns only when no restart was asked for, or it failed
  return 0;
}
