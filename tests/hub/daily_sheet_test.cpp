// The daily sheet on the hub screen, driven by real pointer input: the tab opens it, claims
// credit and save once however the buttons are pressed, the counter shows the gain, the list
// keeps its place, and a task's button starts a daily run.
#include <gtest/gtest.h>

#include <algorithm>

#include "daily_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_area.h"
#include "ui/coin_pill.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class DailySheetTest : public DailyTest {
 protected:
  const DailySheetParts& daily() { return parts().daily; }
  void open_daily() {
    for (auto& [tab, b] : parts().nav_buttons)
      if (tab == HubTab::daily) tap(*b);
    settle();
  }
  // Presses and releases at a point twice within one frame.
  void double_tap_in_one_frame(Vec2 p) {
    for (int i = 0; i < 2; ++i) {
      app->inject_pointer(InputEvent::Kind::Press, p);
      app->inject_pointer(InputEvent::Kind::Release, p);
    }
    step();
  }
  // Scrolls the sheet so that the widget is at the top of the list.
  void reveal(const Widget& w) {
    ScrollArea& s = *parts().sheet_scroll;
    s.set_scroll_offset({0, s.scroll_offset().y + w.screen_rect().pos.y - s.screen_rect().pos.y});
    step();
  }
  Button* task_button(const std::string& id) {
    for (auto& [tid, b] : daily().task_buttons)
      if (tid == id) return b;
    return nullptr;
  }
};

// A new save after the first room: the first cell is ready; the press turns it to "✓",
// counts the counter up with a floating "+50", lowers the badge and leaves the disabled
// button; a fresh store reads the claim back.
TEST_F(DailySheetTest, TheFirstVisitRewardIsClaimedWithTheCountersGain) {
  set_stars("level01", 1);
  enter();
  open_daily();
  ASSERT_NE(parts().sheet_title, nullptr);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Một ngày mới!");
  ASSERT_EQ(daily().visit_cells.size(), 9u);
  EXPECT_EQ(daily().event_panel, nullptr);  // no event in March
  EXPECT_EQ(parts().daily_badge_label->shown_text(), "4");
  ASSERT_NE(daily().visit_claim, nullptr);
  EXPECT_FALSE(daily().visit_claim->disabled());

  tap(*daily().visit_claim);
  EXPECT_EQ(gs->coins, 50);
  EXPECT_TRUE(has(texts(*hub), "+50"));
  EXPECT_EQ(parts().coin_pill->target(), 50);
  EXPECT_LT(parts().coin_pill->shown_amount(), 50);  // counting up
  settle();
  EXPECT_EQ(parts().coin_pill->shown_amount(), 50);
  EXPECT_EQ(parts().daily_badge_label->shown_text(), "3");
  EXPECT_EQ(daily().visit_claim->text(), "Mai quay lại nhận tiếp nhé");
  EXPECT_TRUE(daily().visit_claim->disabled());
  EXPECT_TRUE(has(texts(*daily().visit_cells[0]), "✓"));
  EXPECT_EQ(read_back()->visit_claimed, 1);
}

// However the claim buttons are pressed again (a double tap within one frame, a tap while the
// rebuilt sheet waits for its scroll offset, a tap after the rebuild), each claim is made once.
TEST_F(DailySheetTest, ClaimsAreMadeOnceHoweverTheButtonsArePressed) {
  GameState& g = restart({"--event=xmas"});
  g.visit_days = {"2026-03-01", "2026-03-05", "2026-03-10"};
  g.save();
  add_zones(8);  // the first week tier and both event tiers
  enter();
  open_daily();

  double_tap_in_one_frame(daily().visit_claim->screen_rect().center());
  EXPECT_EQ(g.coins, 130);  // 50 + 80 and the button, all three at once
  EXPECT_EQ(model().sheet(), HubSheet::daily);  // the second press reached nothing below
  tap(*daily().visit_claim);  // the rebuilt sheet, before its offset is restored
  settle();
  tap(*daily().visit_claim);
  EXPECT_EQ(g.coins, 130);
  EXPECT_EQ(g.visit_claimed, 3);

  ASSERT_NE(daily().week_claim, nullptr);
  reveal(*daily().week_panel);
  Vec2 week_at = daily().week_claim->screen_rect().center();
  double_tap_in_one_frame(week_at);
  settle();
  EXPECT_EQ(g.coins, 250);  // the first week tier only
  EXPECT_EQ(daily().week_claim, nullptr);
  tap_at(week_at);

  ASSERT_NE(daily().event_claim, nullptr);
  reveal(*daily().event_panel);
  double_tap_in_one_frame(daily().event_claim->screen_rect().center());
  settle();
  EXPECT_EQ(g.coins, 700);  // both event tiers
  EXPECT_TRUE(daily().event_claim->disabled());
  tap(*daily().event_claim);

  auto back = read_back();
  EXPECT_EQ(back->coins, 700);
  EXPECT_EQ(back->visit_claimed, 3);
  EXPECT_EQ(back->week_tiers_claimed(), 1);
  EXPECT_EQ(back->event_tiers_claimed(), 2);
  EXPECT_EQ(back->collection, (TextList{"col_button", "col_xmas_ornament"}));
  EXPECT_EQ(back->owned_decor, TextList{"decor_xmas_tree"});
}

// A claim far down the list rebuilds the sheet where it was: no jump to the top.
TEST_F(DailySheetTest, AClaimKeepsTheListWhereItWas) {
  restart({"--event=xmas"});
  set_stars("level01", 1);
  gs->visit_claimed = 1;
  add_zones(5);
  enter();
  open_daily();
  ScrollArea* scroll = parts().sheet_scroll;
  scroll->set_scroll_offset({0, 400});
  step();
  const float y = scroll->scroll_offset().y;
  ASSERT_GT(y, 0);
  ASSERT_NE(daily().week_claim, nullptr);
  tap(*daily().week_claim);  // in view at that offset
  settle();
  ASSERT_NE(parts().sheet_scroll, scroll);  // a new sheet
  EXPECT_EQ(parts().sheet_scroll->scroll_offset().y, y);
  EXPECT_EQ(gs->coins, 120);
}

// "Làm" starts the task's level as a daily run with the task's record; a second press in the
// same frame changes nothing. A done task's card is green and its button does nothing.
TEST_F(DailySheetTest, ATasksButtonStartsItsDailyRun) {
  set_stars("level01", 1);
  gs->complete_daily("quick");
  enter();
  open_daily();
  ASSERT_EQ(daily().task_buttons.size(), 3u);
  reveal(*daily().task_cards[0]);
  Button* done = task_button("quick");
  EXPECT_EQ(done->text(), "Xong ✓");
  EXPECT_TRUE(done->disabled());
  EXPECT_EQ(daily().task_cards[0]->style().border_color, UIKit::GREEN);
  EXPECT_EQ(daily().task_cards[1]->style().border_color, UIKit::BORDER);
  tap(*done);
  EXPECT_EQ(screen_name(), "scenes/hub");

  Button* tidy = task_button("tidy");
  Button* mystery = task_button("mystery");
  EXPECT_EQ(tidy->text(), "Làm");
  app->inject_pointer(InputEvent::Kind::Press, tidy->screen_rect().center());
  app->inject_pointer(InputEvent::Kind::Release, tidy->screen_rect().center());
  app->inject_pointer(InputEvent::Kind::Press, mystery->screen_rect().center());
  app->inject_pointer(InputEvent::Kind::Release, mystery->screen_rect().center());
  step(2);
  EXPECT_EQ(screen_name(), "scenes/game");
  EXPECT_EQ(gs->pending["mode"], "daily");
  EXPECT_EQ(gs->pending["level"], "level01");
  EXPECT_EQ(gs->pending["task"], gs->daily_tasks()[2]);
}

// Before any star: the sheet ends with the card that says how to get tasks.
TEST_F(DailySheetTest, BeforeTheFirstRoomTheSheetEndsWithTheTasksCard) {
  enter();
  open_daily();
  std::vector<std::string> shown = texts(*parts().sheet_content);
  EXPECT_EQ(shown.back(), "Hoàn thành Phòng khách nhà bà Mai để nhận việc mỗi ngày.");
  EXPECT_FALSE(has(shown, "Việc hôm nay"));
  EXPECT_TRUE(daily().task_buttons.empty());
}

}  // namespace
}  // namespace mopli::test
