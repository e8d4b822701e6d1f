// The hub drawn by the GLES back end (offscreen driver): the town map with open, locked and
// starred pins, the house sheet of the first house, a toast, and the city map. The pictures
// go to $MOPLI_SHOT_DIR for review; the checks catch a map that is not drawn or a sheet that
// does not cover it.
#include <gtest/gtest.h>

#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_entry.h"
#include "ui/name_dialog.h"

namespace mopli::test {
namespace {

// Mostly the cream of a sheet's panel.
bool cream(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return p[0] > 240 && p[1] > 235 && p[2] > 220;
}

// One app for every picture: textures loaded under one GL context are not uploaded again
// under the next one.
TEST_F(HubShotTest, TownMapHouseSheetToastAndCity) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->player_name = "Lan";
  gs->coins = 1250;
  set_stars("level01", 2);
  set_stars("level02", 3);
  set_stars("level03", 3);
  set_stars("level04", 1);
  enter();
  settle();
  Image town = shot("hub_town");
  ASSERT_FALSE(town.empty());
  EXPECT_FALSE(cream(town, 540, 1200));  // the map, not a sheet

  model().press_pin("mai");
  settle();
  Image house = shot("hub_house_mai");
  EXPECT_TRUE(cream(house, 540, 1500));

  model().close_sheet();
  model().press_pin("flower");
  step(5, 0.1);
  shot("hub_toast");

  settle();
  step(20, 0.1);
  model().press_region("city");
  settle();
  shot("hub_city");
}

// A tall phone with a cutout, in English: the bars keep clear of the insets, the map still
// covers the screen and every pin and sheet text fits.
class HubTallShot : public HubShotTest {
 protected:
  HubTallShot() { opts.window_h = 2400; }
};

TEST_F(HubTallShot, TownAndHouseSheetInEnglishWithACutout) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  set_stars("level01", 1);
  enter({"--fake-cutout=90,60"});
  settle();
  EXPECT_GE(parts().top->screen_rect().pos.y, 90 + 16);
  shot("hub_town_tall_en");
  model().press_pin("mai");
  settle();
  EXPECT_GE(parts().sheet_panel->screen_rect().pos.y, 90 + 170);
  shot("hub_house_mai_tall_en");
}

// The intro's first two steps and the first-time name dialog over the hub, on a small phone
// in English: the ring's gold frames the pin and then the tab, the card stays on screen.
class HubSmallShot : public HubShotTest {
 protected:
  HubSmallShot() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
  static bool gold(const Image& img, Vec2 p) {
    const uint8_t* px = img.at(int(p.x), int(p.y));
    return px[0] > 220 && px[1] > 170 && px[1] < 215 && px[2] < 120;
  }
};

TEST_F(HubSmallShot, NameDialogThenTheIntroRingOnThePinAndOnATab) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  gs->player_name.clear();
  gs->hub_intro_done = false;
  enter();
  settle();
  Image named = shot("hub_name_first_en");
  ASSERT_NE(parts().name_dialog, nullptr);
  EXPECT_TRUE(cream(named, 360, 250));  // the card under the safe top

  parts().name_dialog->parts().edit->insert("Lan");
  tap(*parts().name_dialog->parts().ok_btn);
  settle();
  ASSERT_NE(parts().intro_ring, nullptr);
  // The logical screen is 1080 wide; pictures are in window pixels.
  const float k = 720.0f / 1080.0f;
  auto edge_point = [&](Widget& w) {
    Rect2 r = w.screen_rect();
    return Vec2{r.center().x, r.pos.y + 2} * k;
  };
  Image pin_step = shot("hub_intro_pin_en");
  EXPECT_TRUE(gold(pin_step, edge_point(*parts().intro_ring)));
  for (const char* tab : {"daily", "orders", "album", "shop"}) {
    tap(*parts().intro_next);
    settle();
    Image tab_step = shot(std::string("hub_intro_") + tab + "_en");
    EXPECT_TRUE(gold(tab_step, edge_point(*parts().intro_ring))) << tab;
    EXPECT_TRUE(parts().intro_card->screen_rect().end().y < 1920) << tab;
  }
  tap(*parts().intro_next);  // "Start": the intro ends on the daily sheet
  settle();

  // The rename form over the daily sheet: its darker dim, the current name, "Cancel".
  NameDialog& rename = NameDialog::open(*parts().dialogs, services(), hub->safe(), false);
  settle();
  Image renaming = shot("hub_name_rename_en");
  EXPECT_EQ(rename.parts().edit->text(), "Lan");
  ASSERT_NE(rename.parts().cancel_btn, nullptr);
  EXPECT_TRUE(cream(renaming, 360, 250));
}

}  // namespace
}  // namespace mopli::test
