// The settings, profile and what's-new sheets and the update prompt drawn by the GLES back
// end, scrolled to their ends, in English with larger text and in Vietnamese at 720x1280.
// The pictures go to $MOPLI_SHOT_DIR for review; the checks catch a sheet that is not drawn
// or a text card wider than its sheet.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "hub_helpers.h"
#include "platform/http.h"
#include "platform/sha256.h"
#include "update_helpers.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/scroll_area.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

bool cream(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return p[0] > 240 && p[1] > 235 && p[2] > 220;
}

class SettingsShot : public HubShotTest {
 protected:
  void TearDown() override {
    UIKit::large_text = nullptr;
    HubShotTest::TearDown();
  }
  // Opens a sheet, shows its top and its end, and checks every card lies inside the panel.
  void sheet_pictures(HubSheet s, const std::string& name) {
    model().open(s);
    settle();
    Image top = shot(name);
    ASSERT_FALSE(top.empty());
    EXPECT_TRUE(cream(top, top.w / 2, top.h - 260)) << name;
    Rect2 panel = parts().sheet_panel->screen_rect();
    for (const auto& c : parts().sheet_content->children())
      if (auto* w = dynamic_cast<Widget*>(c.get())) {
        Rect2 r = w->screen_rect();
        EXPECT_LE(r.pos.x + r.size.x, panel.pos.x + panel.size.x + 0.5f) << name;
      }
    parts().sheet_scroll->set_scroll_offset({0, 100000});
    settle();
    shot(name + "_end");
  }
  void all_sheets(const std::string& tag) {
    gs->player_name = "Lan";
    gs->cleaner_xp = 600;
    set_stars("level01", 2);
    enter();
    settle();
    for (auto [s, name] : {std::pair{HubSheet::settings, "settings"}, std::pair{HubSheet::profile, "profile"},
                           std::pair{HubSheet::whats_new, "whats_new"}})
      sheet_pictures(s, "hub_" + std::string(name) + "_" + tag);
  }
};

TEST_F(SettingsShot, SheetsInEnglishWithLargerText) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  UIKit::large_text = [this] { return gs->large_text; };
  gs->large_text = true;
  gs->set_lang("en");
  all_sheets("large_en");
}

class SettingsSmallShot : public SettingsShot {
 protected:
  SettingsSmallShot() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
};

TEST_F(SettingsSmallShot, SheetsInVietnameseOnASmallerWindow) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  all_sheets("720_vi");
}

// A patch downloaded from the test server while the hub shows: the prompt over everything.
TEST_F(SettingsShot, UpdatePromptCoversTheHub) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  setenv("no_proxy", "127.0.0.1", 1);
  TestCa ca(dir);
  HostileServer server(ca);
  const std::string pack = zip_of({{"update_marker.txt", "patch 1"}});
  server.answer(base_path("manifest.json"),
                Answer::of(manifest_json(1, "patch_1.zip", sha256_hex(pack), "Phòng mới ở tiệm bánh và hai bộ ngoại hình")));
  server.answer(base_path("patch_1.zip"), Answer::of(pack));
  UpdaterConfig c;
  c.base_url = server.url();
  c.ca_file = ca.ca_file();
  c.patch_dir = dir + "/patch";
  c.restart = [] { return true; };
  Updater u(c);
  updater = &u;
  app->per_frame.push_back([](double) { Http::poll(); });
  enter();
  model().open(HubSheet::settings);
  settle();
  app->tree().start(u.check());
  for (int i = 0; i < 5000 && !u.has_ready_update(); ++i) {
    step(1, 0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(u.has_ready_update());
  step(3, 0.1);
  Image img = shot("hub_update_prompt");
  ASSERT_FALSE(img.empty());
  EXPECT_TRUE(cream(img, 270, 960 - 120 + 40));  // the card, its top 120 px over the middle
  const uint8_t* dim = img.at(540, 1880);        // the navigation bar, dimmed
  EXPECT_LT(dim[0], 200);
  app.reset();  // the hub goes before the updater it watches
}

}  // namespace
}  // namespace mopli::test
