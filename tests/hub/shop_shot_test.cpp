// The album and the shop drawn by the GLES back end: the album with found and unfound
// keepsakes and a story shown, and the shop on each of its tabs, at 1080x1920 in Vietnamese
// and at 720x1280 in English. Pictures go to $MOPLI_SHOT_DIR for review; the checks catch a
// sheet that is not drawn over the map.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_area.h"

namespace mopli::test {
namespace {

// The cream of a sheet's panel or the white of a card.
bool light(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return p[0] > 225 && p[1] > 215 && p[2] > 195;
}

// Lines cut off with an ellipsis inside the open sheet, printed once each for the review.
void print_cut_lines(const Node& n, std::set<std::string>& seen) {
  if (auto* l = dynamic_cast<const Label*>(&n); l && l->visible)
    for (const std::string& line : l->lines())
      if (line.ends_with("…") && !l->shown_text().ends_with("…") && seen.insert(l->shown_text()).second)
        std::printf("[shot] cut: %s\n", l->shown_text().c_str());
  for (const auto& c : n.children()) print_cut_lines(*c, seen);
}

class SheetShots : public HubShotTest {
 protected:
  void fill_state() {
    gs->player_name = "Lan";
    gs->coins = 2400;
    set_stars("level01", 3);
    gs->collection = {"col_key", "col_ticket", "col_button", "col_stamp", "col_photo"};
    gs->tool_levels["cloth"] = 3;
    gs->tool_levels["sponge"] = 2;
    gs->owned_skins = {"spray_sakura"};
    gs->equipped_skins["spray"] = "sakura";
    gs->owned_fskins = {"studio_sofa_candy"};
    gs->fskin["studio_sofa"] = "candy";
    for (const FurnitureEntry& f : GameState::FURNITURE) gs->owned_fskins.push_back(std::string(f.id) + "_nordic");
    gs->furniture.push_back("studio_rug");
    gs->owned_decor = {"decor_vase", "decor_xmas_tree"};
    gs->owned_home = {"wall_candy"};
    gs->home_wall = "candy";
  }
  std::set<std::string> cut_;
  void at(float y) {
    parts().sheet_scroll->set_scroll_offset({0, y});
    settle();
  }
  void take(const std::string& name) {
    settle();
    print_cut_lines(*parts().sheet_content, cut_);
    Image img = shot(name);
    ASSERT_FALSE(img.empty());
    // The panel's cream margin beside the list, where the map would show without a sheet.
    EXPECT_TRUE(light(img, img.w * 24 / 1080, img.h * 3 / 4)) << name;
  }
  // Every sheet of the album and the shop, each at its top and further down.
  void capture(const std::string& tag) {
    fill_state();
    enter();
    settle();
    model().press_tab(HubTab::album);
    take("album_" + tag);
    for (auto& [id, tile] : parts().album_tiles)
      if (id == "col_ticket") tile->pressed.emit();
    take("album_story_" + tag);  // the sheet has scrolled the story card into view by itself
    model().press_tab(HubTab::shop);
    take("shop_tools_" + tag);
    at(1e6f);
    take("shop_tools_end_" + tag);
    for (auto [tab, name] : {std::pair{ShopTab::skins, "skins"}, std::pair{ShopTab::decor, "decor"}}) {
      for (auto& [t, b] : parts().shop_tabs)
        if (t == tab) b->pressed.emit();
      take("shop_" + std::string(name) + "_" + tag);
      for (float y : {1500.0f, 2600.0f, 1e6f}) {
        at(y);
        take("shop_" + std::string(name) + "_" + (y > 1e5f ? std::string("end") : std::to_string(int(y))) + "_" + tag);
      }
    }
  }
};

TEST_F(SheetShots, AlbumAndShopInVietnamese) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  capture("vi");
}

TEST_F(SheetShots, AlbumAndShopInEnglish) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  capture("en");
}

class SheetShotsSmall : public SheetShots {
 protected:
  SheetShotsSmall() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
};

TEST_F(SheetShotsSmall, AlbumAndShopInVietnamese) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  capture("vi_720");
}

TEST_F(SheetShotsSmall, AlbumAndShopInEnglish) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  capture("en_720");
}

}  // namespace
}  // namespace mopli::test
