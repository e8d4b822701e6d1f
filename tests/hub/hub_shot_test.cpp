// The hub drawn by the GLES back end (offscreen driver): the town map with open, locked and
// starred pins, the house sheet of the first house, a toast, and the city map. The pictures
// go to $MOPLI_SHOT_DIR for review; the checks catch a map that is not drawn or a sheet that
// does not cover it.
#include <gtest/gtest.h>

#include "hub_helpers.h"
#include "platform/widgets/label.h"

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

}  // namespace
}  // namespace mopli::test
