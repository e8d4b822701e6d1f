#pragma once
// The start-up screen in an app of its own, as main makes it: an updater on a patch folder of
// the test's, pointed at a hostile server; HTTP polled every frame; a store to save before a
// restart; and a "next" screen that routing opens. Restarts are recorded, not made.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/app.h"
#include "platform/content.h"
#include "platform/http.h"
#include "startup/startup_screen.h"
#include "startup/update_screen.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"
#include "update_helpers.h"

namespace mopli::test {

class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(content::init());
    app = std::make_unique<App>(opts);
    ASSERT_TRUE(app->init());
    app->per_frame.push_back([](double) { Http::poll(); });
    StateInputs in;
    in.data_dir = data.path();
    in.locale_language = "vi";
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t{1773144000}; };
    gs = std::make_unique<GameState>(std::move(in));
    UIKit::translate = [this](const std::string& t) { return gs->T(t); };
    app->tree().register_screen("next", [] { return std::make_unique<Node>(); });
  }
  void TearDown() override {
    app.reset();  // the screen and its routines first, then the updater they use
    updater.reset();
    UIKit::translate = nullptr;
  }

  UpdaterConfig config() {
    UpdaterConfig c;
    c.base_url = server.url();
    c.ca_file = ca.ca_file();
    c.patch_dir = data / "patch";
    c.unix_time = [] { return int64_t{1773144000}; };
    c.restart = [this] {
      restart_at = app->tree().now_sec();
      return restart_works;
    };
    return c;
  }
  // Opens the start-up screen; its check begins at the end of the first frame.
  StartupScreen& enter(UpdaterConfig c) {
    updater = std::make_unique<Updater>(std::move(c));
    app->tree().register_screen("startup", [this] {
      return std::make_unique<StartupScreen>(*updater, gs.get(), [this] {
        ++routed;
        return std::string("next");
      });
    });
    app->tree().change_screen("startup");
    app->step(App::FRAME_SEC);
    screen = dynamic_cast<StartupScreen*>(app->tree().current_screen());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Steps frames of the app, with a little real time for the server between them, until
  // ready() holds; false when it did not within bound_sec.
  bool step_until(const std::function<bool()>& ready, double bound_sec = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound_sec);
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app->step(App::FRAME_SEC);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool on_next_screen() const { return app->tree().current_screen_name() == "next"; }

  AppOptions opts;
  TempDir data{"startup"};
  TestCa ca{data.path()};
  HostileServer server{ca};
  std::unique_ptr<App> app;
  std::unique_ptr<GameState> gs;
  std::unique_ptr<Updater> updater;
  StartupScreen* screen = nullptr;
  int routed = 0;
  bool restart_works = true;
  double restart_at = -1;
};

}  // namespace mopli::test
