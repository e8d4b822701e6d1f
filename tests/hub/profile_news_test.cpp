// The profile sheet's model and the what's-new sheet, shown once per save.
#include <gtest/gtest.h>

#include "hub/profile_sheet_model.h"
#include "hub/whats_new.h"
#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/scroll_area.h"
#include "platform/widgets/label.h"

namespace mopli::test {
namespace {

using ProfileNewsTest = HubTest;

// Checks the texts and numbers of ProfileSheetModel and the what's-new cards straight from a game
// state, then drives the hub to see when its sheets open and what they show. The model tests
// change gs and ask for the sheet or cards again; the hub tests call enter() before they look at
// model() and parts(). reload() gives the state as saved, which is how the seen flag is shown to
// outlast the running hub.
TEST_F(ProfileNewsTest, ProfileAtLevelOneAndFive) {
  ProfileSheet p = ProfileSheetModel(*gs).sheet();
  EXPECT_EQ(p.level_text, "Cấp 1");
  EXPECT_EQ(p.xp_text, "Kinh nghiệm: 0 / 90 KN");
  EXPECT_EQ(p.next_text, "Lên cấp 2 được thưởng 120 xu");
  EXPECT_EQ(p.title, "Thợ dọn tập sự");
  ASSERT_EQ(p.titles.size(), GameState::TITLES.size());
  EXPECT_TRUE(p.titles[0].reached);
  EXPECT_FALSE(p.titles[1].reached);
  EXPECT_EQ(p.titles[1].sub, "Từ cấp 5");

  // 15 * 4 * 9 is 540, which fits costs of 90, 120, 150 and 180 for the first four levels. A total
  // of 560 is then 20 into level 5, whose own cost is the 210 checked below.
  gs->cleaner_xp = 15 * 4 * 9 + 20;  // 20 into level 5
  gs->set_lang("en");
  p = ProfileSheetModel(*gs).sheet();
  EXPECT_EQ(p.level, 5);
  EXPECT_EQ(p.xp_text, "Experience: 20 / 210 XP");
  EXPECT_FLOAT_EQ(p.xp, 20.0f / 210.0f);
  EXPECT_EQ(p.next_text, "Reach level 6 to earn 200 coins");
  std::vector<bool> reached;
  for (const TitleTile& t : p.titles) reached.push_back(t.reached);
  EXPECT_EQ(reached, (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(p.titles[1].sub, "Reached · level 5");
}

TEST_F(ProfileNewsTest, ProfileCountsWhatThePlayerDidAndOwns) {
  set_stars("level01", 3);
  set_stars("level02", 1);
  gs->orders_done = 7;
  gs->collection = {"col_key", "col_stamp"};
  gs->zen_runs = 4;
  gs->owned_skins = {"spray_sakura"};
  gs->owned_fskins = {"studio_sofa_nordic", "studio_plant_nordic"};
  gs->owned_home = {"wall_nordic"};
  std::vector<std::pair<int64_t, std::string>> shown;
  for (const CountTile& c : ProfileSheetModel(*gs).sheet().counts) shown.emplace_back(c.number, c.label);
  // Comparing whole vectors checks the order of the tiles as well as their numbers. Stars add up
  // to 3 + 1 = 4; the looks are one tool look, two furniture looks and one wall, also 4.
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {4, "sao"}, {2, "phòng đã dọn"}, {7, "đơn đã giao"}, {2, "kỷ vật"}, {4, "lần thư giãn"}, {4, "ngoại hình"}};
  EXPECT_EQ(shown, expected);
}

TEST_F(ProfileNewsTest, NewsCardsFallBackToTheStarPicture) {
  // These two replace the real picture lookup, so the fallback is tested whatever art is packaged.
  // The second one shows that each card is decided by itself.
  auto none = [](const std::string&) { return false; };
  auto only_orders = [](const std::string& n) { return n == "ui_orders"; };
  std::vector<NewsCard> cards = whats_new_cards(*gs, none);
  ASSERT_EQ(cards.size(), 5u);
  for (const NewsCard& c : cards) EXPECT_EQ(c.picture, "star");
  cards = whats_new_cards(*gs, only_orders);
  EXPECT_EQ(cards[0].picture, "ui_orders");
  EXPECT_EQ(cards[1].picture, "star");
  EXPECT_EQ(cards[0].title, "Đơn hàng không giới hạn");
}

// Due once the player has a star and never again once opened: the flag is written as the
// sheet opens, whether or not it is read. The hub's entry opens it when nothing else is due.
TEST_F(ProfileNewsTest, WhatsNewIsDueOncePerSave) {
  gs->cfg.set("seen", "whats_new_3", false);  // a save that has never seen it
  enter();
  settle();
  EXPECT_FALSE(model().whats_new_due());  // no star yet
  EXPECT_EQ(model().sheet(), HubSheet::none);
  set_stars("level01", 1);
  EXPECT_TRUE(model().whats_new_due());
  gs->save();
  enter();
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::whats_new);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Có gì mới?");
  EXPECT_FALSE(model().whats_new_due());
  EXPECT_TRUE(reload()->seen("whats_new_3"));
  enter();
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::none);
  EXPECT_FALSE(HubModel(*reload()).whats_new_due());

  // The flag is on disk before the sheet shows.
  gs->cfg.set("seen", "whats_new_3", false);
  bool seen_when_shown = false;
  // The listener reads the save from inside the signal, while open_whats_new() is still running. A
  // flag written after the signal would leave seen_when_shown false.
  model().sheet_changed.connect([&] { seen_when_shown = reload()->seen("whats_new_3"); });
  model().open_whats_new();
  EXPECT_TRUE(seen_when_shown);
}

TEST_F(ProfileNewsTest, WhatsNewButtonOpensTheOrdersBoard) {
  set_stars("level01", 1);
  enter();
  model().open_whats_new();
  settle();
  ASSERT_NE(parts().settings.see_orders, nullptr);
  // Scroll towards the end and let two frames pass, so that the button has its new place before
  // the tap.
  parts().sheet_scroll->set_scroll_offset({0, 2000});
  step(2);
  tap(*parts().settings.see_orders);
  EXPECT_EQ(model().sheet(), HubSheet::orders);
}

TEST_F(ProfileNewsTest, ProfileSheetShowsItsPanels) {
  gs->player_name = "Lan";
  enter();
  tap(*parts().avatar);
  settle();
  ASSERT_EQ(model().sheet(), HubSheet::profile);
  // Each text is looked up anywhere in the sheet, so its position among the others is not fixed
  // here.
  std::vector<std::string> shown = texts(*parts().sheet_content);
  for (const char* t : {"Lan", "Thợ dọn tập sự", "Cấp 1", "Kinh nghiệm: 0 / 90 KN", "Lên cấp 2 được thưởng 120 xu",
                        "Danh hiệu", "Thành tích", "phòng đã dọn"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), t), shown.end()) << t;
}

}  // namespace
}  // namespace mopli::test
