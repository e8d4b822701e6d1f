// The hub screen driven by real pointer input: pins, the house sheet and its play button,
// the sheet's dim and close button, the navigation bar, toasts, the top panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "hub_helpers.h"
#include "level/level_screen.h"
#include "ui/top_bar.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_area.h"
#include "ui/coin_pill.h"

namespace mopli::test {
namespace {

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class HubScreenTest : public HubTest {
 protected:
  size_t live_children(const Node& n) {
    return std::count_if(n.children().begin(), n.children().end(),
                         [](const auto& c) { return !c->is_queued_for_deletion() && c->visible; });
  }
  Button* nav(HubTab t) {
    for (auto& [tab, b] : parts().nav_buttons)
      if (tab == t) return b;
    return nullptr;
  }
};

TEST_F(HubScreenTest, APinOpensItsHouseAndPlayStartsTheRoom) {
  set_stars("level01", 1);
  enter();
  EXPECT_EQ(entered_calls, 1);
  ASSERT_NE(pin("mai"), nullptr);
  tap(*pin("mai"));
  settle();
  ASSERT_NE(parts().sheet_title, nullptr);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Nhà bà Mai");
  std::vector<std::string> shown = texts(*parts().sheet_content);
  EXPECT_TRUE(has(shown, "Phòng khách"));
  EXPECT_TRUE(has(shown, "★☆☆"));
  ASSERT_EQ(parts().room_buttons.size(), 4u);
  EXPECT_EQ(parts().room_buttons[0].second->text(), "Chơi lại");
  EXPECT_TRUE(parts().room_buttons[3].second->disabled());  // the attic waits for the story

  tap(*parts().room_buttons[0].second);
  step();
  EXPECT_EQ(screen_name(), "scenes/game");
  EXPECT_EQ(gs->pending, (Dict{{"level", "level01"}, {"mode", "full"}}));
}

// From the pin to the room and back by the level's own back button: the hub is built anew
// and its pin shows the stars the room earned.
TEST_F(HubScreenTest, ARoomStartedFromTheHouseSheetComesBackToTheHub) {
  app->tree().register_screen("scenes/game", [this] { return std::make_unique<LevelScreen>(ScreenServices{*gs, *sound, *app}); });
  set_stars("level01", 1);
  enter();
  tap(*pin("mai"));
  settle();
  tap(*parts().room_buttons[0].second);
  step(3);
  auto* level = dynamic_cast<LevelScreen*>(app->tree().current_screen());
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->run(), nullptr);
  EXPECT_EQ(level->run()->request().level_id, "level01");
  settle();

  set_stars("level01", 3);  // as the finished run scored it
  tap(*level->parts().top->back_btn);
  step(2);
  EXPECT_EQ(screen_name(), "scenes/hub");
  hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
  ASSERT_NE(hub, nullptr);
  step();
  EXPECT_TRUE(has(texts(*pin("mai")), "★ 3 / 12"));
  EXPECT_EQ(parts().sheet_panel, nullptr);
}

TEST_F(HubScreenTest, TheDimClosesTheSheetAndThePanelDoesNot) {
  enter();
  tap(*pin("mai"));
  settle();
  ASSERT_NE(parts().sheet_panel, nullptr);
  tap(*parts().sheet_title);  // inside the panel
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::house);
  // Over the top panel's avatar: the dim takes it, the profile does not open.
  tap(*parts().avatar);
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::none);
  EXPECT_EQ(live_children(*parts().sheet_root), 0u);

  tap(*pin("mai"));
  settle();
  tap(*parts().sheet_close);
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::none);
  EXPECT_EQ(live_children(*parts().sheet_root), 0u);
}

TEST_F(HubScreenTest, TabsReplaceTheSheetAndTownClosesIt) {
  enter();
  tap(*pin("mai"));
  settle();
  tap(*nav(HubTab::daily));
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::daily);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Một ngày mới!");
  EXPECT_EQ(live_children(*parts().sheet_root), 2u);  // one dim and one panel
  tap(*nav(HubTab::town));
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::none);
  EXPECT_EQ(live_children(*parts().sheet_root), 0u);
}

TEST_F(HubScreenTest, ToastsOfLockedPinsOverlapAndFadeOnTheirOwnTime) {
  enter();
  tap(*pin("bakery"));
  EXPECT_EQ(model().sheet(), HubSheet::none);
  ASSERT_EQ(live_children(*parts().toasts), 1u);
  step(6, 0.1);
  tap(*pin("books"));
  EXPECT_EQ(live_children(*parts().toasts), 2u);
  step(22, 0.1);  // the first has lived 2.8 s
  EXPECT_EQ(live_children(*parts().toasts), 1u);
  step(8, 0.1);
  EXPECT_EQ(live_children(*parts().toasts), 0u);
}

TEST_F(HubScreenTest, TheTopPanelAndPinsShowTheStateOnEveryEntry) {
  gs->player_name = "Lan";
  gs->coins = 345;
  enter();
  EXPECT_EQ(parts().title_label->shown_text(), "Lan");
  EXPECT_EQ(parts().coin_pill->target(), 345);
  EXPECT_TRUE(has(texts(*pin("mai")), "★ 0 / 12"));
  EXPECT_EQ(parts().region_btns[1].second->text(), "Thành phố · 9 ★");

  // Back from a room with new stars: the next entry shows them.
  set_stars("level01", 3);
  enter();
  EXPECT_TRUE(has(texts(*pin("mai")), "★ 3 / 12"));
  EXPECT_EQ(parts().sub_label->shown_text(), "Cấp 1  ·  ★ 3  ·  0/22 kỷ vật");
}

// The daily badge counts today's tasks left and the visit rewards to claim (the first visit
// day's reward is claimable on a fresh save).
TEST_F(HubScreenTest, TheDailyBadgeCountsTasksLeftAndVisitRewards) {
  struct Case {
    bool starred;
    int64_t claimed;
    const char* badge;  // null: hidden
  };
  for (const Case& c : {Case{false, 1, nullptr}, Case{true, 1, "3"}, Case{true, 0, "4"}, Case{false, 0, "1"}}) {
    gs->stars.clear();
    if (c.starred) {
      set_stars("level01", 1);
    }
    gs->visit_claimed = c.claimed;
    enter();
    EXPECT_EQ(parts().daily_badge->visible, c.badge != nullptr) << c.starred << c.claimed;
    if (c.badge) {
      EXPECT_EQ(parts().daily_badge_label->shown_text(), c.badge);
    }
  }
}

TEST_F(HubScreenTest, TheCityButtonSwitchesTheMapOnceOpen) {
  for (const char* lv : {"level01", "level02", "level03"}) set_stars(lv, 3);
  enter();
  tap(*parts().region_btns[1].second);
  settle();
  EXPECT_EQ(model().region(), "city");
  EXPECT_NE(pin("hospital"), nullptr);
  EXPECT_EQ(pin("mai"), nullptr);
}

// On entry and after the visible screen grows with a sheet open: pins stay in the free band
// and the sheet's panel keeps its height over the bottom.
TEST_F(HubScreenTest, PinsAndTheSheetFollowTheVisibleScreen) {
  enter();
  tap(*pin("mai"));
  settle();
  for (float h : {1920.0f, 2400.0f}) {
    app->tree().set_visible_size({1080, h});
    settle();
    for (auto& [id, b] : parts().pins) {
      Rect2 r = b->rect();
      EXPECT_GE(r.pos.y, hub->safe().top + 224) << id << " at " << h;
      EXPECT_LE(r.end().y, h - 160 - hub->safe().bottom) << id << " at " << h;
    }
    Rect2 panel = parts().sheet_panel->screen_rect();
    EXPECT_NEAR(panel.pos.y, h - 1040, 1) << h;
    EXPECT_NEAR(panel.end().y, h - 150, 1) << h;
  }
}

}  // namespace
}  // namespace mopli::test
