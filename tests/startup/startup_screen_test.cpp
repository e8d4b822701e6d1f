// The start-up check as the player meets it: routing goes on at once when there is nothing to
// fetch, the update screen comes and goes with a download, and a verified download restarts
// the game after its closing line.
#include "startup/startup_screen.h"

#include <gtest/gtest.h>

#include "platform/sha256.h"
#include "startup_fixture.h"

namespace mopli::test {
namespace {

const std::string PACK = zip_of({{"update_marker.txt", "patch 2"}});

std::string good_manifest() { return manifest_json(2, "patch_2.zip", sha256_hex(PACK), "Mới"); }

class StartupScreenTest : public StartupFixture {};

TEST_F(StartupScreenTest, WithoutADownloadRoutingGoesOn) {
  struct Case {
    const char* what;
    Answer manifest;
    Answer pack;
    bool enabled;
    bool shows_update_screen;
  };
  const Case cases[] = {
      {"updates off", Answer::of(good_manifest()), Answer::of(PACK), false, false},
      {"nothing newer", Answer::of("missing", 404), Answer::of(PACK), true, false},
      {"a server error", Answer::of("oops", 503), Answer::of(PACK), true, false},
      {"a download that fails", Answer::of(good_manifest()), Answer::of(PACK + "tail"), true, true},
      {"a pack that is cut off", Answer::of(good_manifest()), Answer::of(PACK).cut_after(30), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    routed = 0;
    server.answer(base_path("manifest.json"), c.manifest);
    server.answer(base_path("patch_2.zip"), c.pack);
    UpdaterConfig cfg = config();
    cfg.enabled = c.enabled;
    bool saw_update_screen = false;
    enter(cfg);
    EXPECT_TRUE(step_until([&] {
      saw_update_screen = saw_update_screen || (!on_next_screen() && screen->update_screen);
      return on_next_screen();
    }));
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(saw_update_screen, c.shows_update_screen);
    EXPECT_LT(restart_at, 0);
    app->step(App::FRAME_SEC);
    EXPECT_EQ(routed, 1);
  }
}

TEST_F(StartupScreenTest, AVerifiedDownloadRestartsAfterItsClosingLine) {
  server.answer(base_path("manifest.json"), Answer::of(good_manifest()));
  server.answer(base_path("patch_2.zip"), Answer::of(PACK));
  gs->coins = 4321;  // unsaved: the restart saves it
  enter(config());
  ASSERT_TRUE(step_until([&] { return updater->status() == UpdateStatus::ready; }));
  ASSERT_NE(screen->update_screen, nullptr);
  const double done_at = app->tree().now_sec();
  EXPECT_EQ(screen->update_screen->percent->shown_text(), gs->T(UpdateScreen::DONE_TEXT));
  EXPECT_EQ(screen->update_screen->ribbon->value(), 1.0f);
  ASSERT_TRUE(step_until([&] { return restart_at >= 0; }));
  EXPECT_GE(restart_at - done_at, StartupScreen::RESTART_DELAY_SEC - 1e-9);
  EXPECT_TRUE(screen->restarting);
  for (int i = 0; i < 30; ++i) app->step(App::FRAME_SEC);
  EXPECT_EQ(routed, 0);
  EXPECT_FALSE(on_next_screen());

  StateInputs in;
  in.data_dir = data.path();
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t{1773144000}; };
  EXPECT_EQ(GameState(std::move(in)).coins, 4321);
}

TEST_F(StartupScreenTest, ARestartThatCannotBeMadeRoutesInstead) {
  server.answer(base_path("manifest.json"), Answer::of(good_manifest()));
  server.answer(base_path("patch_2.zip"), Answer::of(PACK));
  restart_works = false;
  enter(config());
  ASSERT_TRUE(step_until([&] { return on_next_screen(); }));
  EXPECT_GE(restart_at, 0);
  EXPECT_EQ(routed, 1);
}

TEST(PercentText, RoundsAndClamps) {
  const std::pair<float, const char*> cases[] = {{0, "0%"},    {0.004f, "0%"},  {0.006f, "1%"}, {0.42f, "42%"},
                                                 {0.999f, "100%"}, {1.5f, "100%"}, {-1, "0%"}};
  for (auto [share, text] : cases) EXPECT_EQ(percent_text(share), text) << share;
}

}  // namespace
}  // namespace mopli::test
