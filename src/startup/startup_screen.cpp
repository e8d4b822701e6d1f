#include "startup/startup_screen.h"

#include <chrono>
#include <cstdio>

#include "platform/scene_tree.h"
#include "startup/update_screen.h"
#include "startup/updater.h"

namespace mopli {

void StartupScreen::entered() {
  tree()->call_deferred([this] { tree()->start(_start(), this); }, this);
}

Task StartupScreen::_start() {
  if (updater_.enabled()) {
    std::optional<Manifest> manifest;
    auto asked = std::chrono::steady_clock::now();
    co_await updater_.fetch_manifest(manifest, Updater::START_TIMEOUT_SEC);
    std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - asked;
    std::printf("[perf] start-up update check %.1f ms (%s)\n", waited.count(), status_text(updater_.status()));
    if (manifest) {
      update_screen = &add<UpdateScreen>(updater_);
      bool ok = false;
      co_await updater_.download(*manifest, ok);
      if (ok) {
        update_screen->show_done();
        co_await seconds(RESTART_DELAY_SEC);
        restarting = updater_.restart_app(state_);
        if (restarting) co_return;
      }
      update_screen->queue_free();
      update_screen = nullptr;
    }
  }
  _go();
}

void StartupScreen::_go() {
  std::string next = go_ ? go_() : std::string();
  if (next.empty() || !tree()->change_screen(next)) std::fprintf(stderr, "[startup] no screen named '%s'\n", next.c_str());
}

}  // namespace mopli
