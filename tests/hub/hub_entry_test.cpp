// Entering the hub: the first-time name dialog, the chain of what opens by itself, the intro
// and the update check; and the name dialog's two forms, driven by pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "hub/hub_entry.h"
#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_entry.h"
#include "startup/updater.h"
#include "state/order_tables.h"
#include "ui/name_dialog.h"

namespace mopli::test {
namespace {

class HubEntryTest : public HubTest {
 protected:
  NameDialog& rename() {
    NameDialog& d = NameDialog::open(*parts().dialogs, ScreenServices{*gs, *sound, *app}, hub->safe(), false);
    d.done.connect([this](std::string n) { done.push_back(n); });
    step(2);
    return d;
  }
  bool intro_shown() { return parts().intro_card && !parts().intro_card->is_queued_for_deletion(); }
  std::string intro_text() { return texts(*parts().intro_card).front(); }
  std::vector<std::string> done;
};

TEST_F(HubEntryTest, ANamelessPlayerIsAskedFirstThenTheChainRuns) {
  set_stars("level01", 1);
  gs->player_name.clear();
  gs->hub_intro_done = false;
  enter();
  settle();
  ASSERT_NE(parts().name_dialog, nullptr);
  EXPECT_FALSE(intro_shown());  // nothing else opens before the name
  NameDialog& d = *parts().name_dialog;
  EXPECT_EQ(d.parts().cancel_btn, nullptr);
  tap_at({540, 1700});  // the dim takes the press: the first-time form stays
  EXPECT_NE(parts().name_dialog, nullptr);

  d.parts().edit->insert("  Bé   Na  ");
  tap(*d.parts().ok_btn);
  settle();
  EXPECT_EQ(parts().name_dialog, nullptr);
  EXPECT_EQ(gs->player_name, "Bé Na");
  EXPECT_EQ(reload()->player_name, "Bé Na");  // saved at once
  EXPECT_EQ(parts().title_label->shown_text(), "Bé Na");
  EXPECT_TRUE(intro_shown());
}

TEST_F(HubEntryTest, TheConfirmButtonWantsANameThatSurvivesCleaning) {
  enter();
  NameDialog& d = rename();
  TextEntry& edit = *d.parts().edit;
  EXPECT_EQ(edit.text(), "Lan");  // the rename form starts from the current name
  edit.set_text("");
  edit.insert("    ");
  EXPECT_TRUE(d.parts().ok_btn->disabled());
  edit.submitted.emit(edit.text());  // the submit key
  EXPECT_TRUE(done.empty());
  edit.set_text("");
  edit.insert("Bánh\nBao   nhỏ xinh quá đi");  // a paste: stops at 14 characters
  EXPECT_EQ(edit.length(), size_t(NameDialog::MAX_CHARS));
  EXPECT_FALSE(d.parts().ok_btn->disabled());
  edit.submitted.emit(edit.text());
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], "Bánh Bao nhỏ");
  EXPECT_EQ(gs->player_name, "Bánh Bao nhỏ");
}

TEST_F(HubEntryTest, ThoiCancelsAndAnIdeaIsStoredAsListed) {
  enter();
  NameDialog& cancelled = rename();
  cancelled.parts().edit->insert("Xoài");
  tap(*cancelled.parts().cancel_btn);
  ASSERT_EQ(done, std::vector<std::string>{""});
  EXPECT_EQ(gs->player_name, "Lan");

  NameDialog& d = rename();
  auto [idea, btn] = d.parts().ideas.front();
  tap(*btn);
  EXPECT_EQ(d.parts().edit->text(), idea);
  tap(*d.parts().ok_btn);
  EXPECT_EQ(done.back(), idea);
  EXPECT_EQ(reload()->player_name, idea);
}

TEST_F(HubEntryTest, EachOpeningShowsSixDistinctIdeasDrawnAfresh) {
  enter();
  std::set<std::vector<std::string>> draws;
  for (int i = 0; i < 6; ++i) {
    NameDialog& d = rename();
    std::vector<std::string> ideas;
    for (auto& [idea, b] : d.parts().ideas) {
      ideas.push_back(idea);
      EXPECT_NE(std::find(OrderTables::NAME_IDEAS.begin(), OrderTables::NAME_IDEAS.end(), idea),
                OrderTables::NAME_IDEAS.end());
    }
    EXPECT_EQ(std::set<std::string>(ideas.begin(), ideas.end()).size(), size_t(NameDialog::IDEAS_SHOWN));
    draws.insert(ideas);
    tap(*d.parts().cancel_btn);
    step();
  }
  EXPECT_GT(draws.size(), 1u);
}

// What opens by itself, one state per row; the day's key is spent only where the chain gets
// to the last test with tasks left.
TEST_F(HubEntryTest, TheFirstThingThatAppliesOpensAndOnlyItsOwnStateIsSpent) {
  struct Row {
    const char* what;
    bool intro_done, capture, orders, new_chapter, whats_new_seen, claimable, visited_today;
    AutoOpen opens;
    bool day_spent_after;
  };
  const Row rows[] = {
      {"intro first", false, false, true, true, false, true, false, AutoOpen::intro, false},
      {"capture run skips the intro", false, true, true, true, false, true, false, AutoOpen::shots, false},
      {"orders asked by the result", true, false, true, true, false, true, false, AutoOpen::orders, false},
      {"a new chapter", true, false, false, true, false, true, false, AutoOpen::story, false},
      {"what's new", true, false, false, false, false, true, false, AutoOpen::whats_new, false},
      {"a claimable visit reward", true, false, false, false, true, true, false, AutoOpen::daily, false},
      {"tasks left, first visit today", true, false, false, false, true, false, false, AutoOpen::daily, true},
      {"tasks left, visited today", true, false, false, false, true, false, true, AutoOpen::none, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gs->flush_saves();
    std::filesystem::remove(dir + "/save.cfg");  // a save of its own for every row
    gs = reload();
    set_stars("level01", 1);
    gs->hub_intro_done = r.intro_done;
    gs->hub_open = r.orders ? "orders" : "";
    gs->story_seen = r.new_chapter ? gs->story_unlocked() - 1 : gs->story_unlocked();
    if (r.whats_new_seen) gs->set_seen(WHATS_NEW_FLAG);
    gs->visit_claimed = r.claimable ? 0 : static_cast<int64_t>(gs->claimable_visit_rewards().size());
    if (r.visited_today) gs->set_seen("hub_2026-03-10");
    ASSERT_GT(gs->daily_left(), 0);
    EXPECT_EQ(hub_auto_open(*gs, r.capture), r.opens);
    EXPECT_EQ(gs->seen("hub_2026-03-10"), r.day_spent_after);
    if (r.opens == AutoOpen::orders) {
      EXPECT_EQ(gs->hub_open, "");
    }
  }
}

TEST_F(HubEntryTest, TheIntroRingsThePinThenFourTabsAndEndsOnTheDailySheet) {
  gs->hub_intro_done = false;
  enter();
  settle();
  ASSERT_TRUE(intro_shown());
  EXPECT_EQ(intro_text(), INTRO[0].text);
  Rect2 ring = parts().intro_ring->screen_rect();
  Rect2 mai{pin("mai")->parent_widget()->to_global(pin("mai")->position), pin("mai")->size};
  EXPECT_NEAR(ring.center().x, mai.center().x, 8);
  EXPECT_NEAR(ring.center().y, mai.center().y, 8);
  EXPECT_GE(ring.size.x, mai.size.x + 20 - 1);

  tap(*pin("mai"));  // the dim takes it: no house sheet
  EXPECT_EQ(model().sheet(), HubSheet::none);
  const HubTab tabs[] = {HubTab::daily, HubTab::orders, HubTab::album, HubTab::shop};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(parts().intro_next->text(), "Tiếp");
    tap(*parts().intro_next);
    settle();
    EXPECT_EQ(intro_text(), INTRO[i + 1].text);
    Button* tab = nullptr;
    for (auto& [t, b] : parts().nav_buttons)
      if (t == tabs[i]) tab = b;
    EXPECT_NEAR(parts().intro_ring->screen_rect().center().y, tab->screen_rect().center().y, 8);
    // The tabs lie in the lower half: the card sits above the middle.
    EXPECT_LT(parts().intro_card->screen_rect().pos.y, 960);
  }
  EXPECT_EQ(parts().intro_next->text(), "Bắt đầu");
  tap(*parts().intro_next);
  settle();
  EXPECT_FALSE(intro_shown());
  EXPECT_EQ(model().sheet(), HubSheet::daily);
  EXPECT_TRUE(reload()->hub_intro_done);

  enter();
  settle();
  EXPECT_FALSE(intro_shown());
}

TEST_F(HubEntryTest, AnUpdateCheckStartsOnTheFirstEntryAndThenEveryTenMinutes) {
  UpdaterConfig c;
  c.patch_dir = dir + "/patch";  // no server: a check ends offline at once
  Updater u(c);
  updater = &u;
  enter();
  ASSERT_TRUE(u.last_check_ms);
  const double first = *u.last_check_ms;
  step(1, 300);
  enter();
  EXPECT_EQ(*u.last_check_ms, first);
  step(1, 301);
  enter();
  EXPECT_GT(*u.last_check_ms, first + HUB_CHECK_EVERY_MS);
}

TEST(HubCheckDue, NeverCheckedOrOverTenMinutesAgo) {
  EXPECT_TRUE(hub_check_due(std::nullopt, 0));
  EXPECT_FALSE(hub_check_due(1000, 1000 + HUB_CHECK_EVERY_MS));
  EXPECT_TRUE(hub_check_due(1000, 1001 + HUB_CHECK_EVERY_MS));
}

}  // namespace
}  // namespace mopli::test
