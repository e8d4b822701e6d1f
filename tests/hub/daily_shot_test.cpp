// The daily sheet drawn by the GLES back end (offscreen driver), during the Christmas event
// with visit rewards, an event tier and a week tier to claim and one of today's tasks done:
// its top and, scrolled down, its tasks, in Vietnamese and English, then its top once the
// visit rewards are claimed, on a 1080 x 1920 and a 720 x 1280 window. The pictures go to $MOPLI_SHOT_DIR for review; the checks catch panels
// that are not drawn in their colours.
#include <gtest/gtest.h>

#include "daily_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_area.h"

namespace mopli::test {
namespace {

// The colour at a point of the logical screen, in a capture of any size.
bool near_colour(const Image& img, Vec2 logical, unsigned rgb) {
  const float k = float(img.w) / 1080.0f;
  const uint8_t* p = img.at(int(logical.x * k), int(logical.y * k));
  const int want[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - want[i]) > 6) return false;
  return true;
}

// A point inside a panel's left margin, halfway down.
Vec2 in_margin(const Widget& w) {
  Rect2 r = w.screen_rect();
  return {r.pos.x + 9, r.pos.y + r.size.y / 2};
}

class DailyShot : public HubShotTest {
 protected:
  void run(const std::string& size) {
    if (app->headless()) GTEST_SKIP() << "no GL context";
    gs = start_state(dir, {"--event=xmas"});
    settle_player();
    gs->coins = 1250;
    gs->visit_days = {"2026-03-01", "2026-03-05", "2026-03-10"};
    gs->visit_claimed = 1;
    gs->stars["level01"] = 2;
    for (int i = 0; i < 5; ++i) gs->add_week_zone();
    gs->complete_daily("quick");
    for (const char* lang : {"vi", "en"}) {
      gs->set_lang(lang);
      enter();
      model().open(HubSheet::daily);
      settle();
      const std::string name = "daily_" + std::string(lang) + "_" + size;
      Image top = shot(name);
      ASSERT_FALSE(top.empty());
      const DailySheetParts& d = parts().daily;
      ASSERT_NE(d.event_panel, nullptr);
      EXPECT_TRUE(near_colour(top, in_margin(*d.visit_panel), 0xFFF4D6)) << name;
      EXPECT_TRUE(near_colour(top, in_margin(*d.event_panel), 0xEEF6FF)) << name;

      parts().sheet_scroll->set_scroll_offset({0, 100000});
      settle();
      Image bottom = shot(name + "_tasks");
      ASSERT_EQ(d.task_cards.size(), 3u);
      EXPECT_TRUE(near_colour(bottom, in_margin(*d.task_cards[2]), 0xFFFDF8)) << name;
    }
    // The visit rewards claimed: "✓" cells and the button that waits for tomorrow.
    parts().sheet_scroll->set_scroll_offset({0, 0});
    settle();
    tap(*parts().daily.visit_claim);
    settle();
    shot("daily_en_" + size + "_claimed");
    EXPECT_TRUE(parts().daily.visit_claim->disabled());
  }
};

TEST_F(DailyShot, EventAndClaimsAt1080) { run("1080"); }

class DailySmallShot : public DailyShot {
 protected:
  DailySmallShot() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
};

TEST_F(DailySmallShot, EventAndClaimsAt720) { run("720"); }

}  // namespace
}  // namespace mopli::test
