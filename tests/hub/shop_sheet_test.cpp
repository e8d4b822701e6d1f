// The shop on the hub, through real taps: the tab kept for the visit, tab changes starting at
// the top, purchases rebuilding in place at the same offset, presses that cannot buy twice,
// disabled buttons of what cannot be afforded, and a damaged save.
#include <gtest/gtest.h>

#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_area.h"
#include "ui/coin_pill.h"

namespace mopli::test {
namespace {

class ShopSheetTest : public HubTest {
 protected:
  Button* button(const std::string& key) {
    for (auto& [k, b] : parts().shop_buttons)
      if (k == key) return b;
    return nullptr;
  }
  Button* tab(ShopTab t) {
    for (auto& [k, b] : parts().shop_tabs)
      if (k == t) return b;
    return nullptr;
  }
  float offset() { return parts().sheet_scroll->scroll_offset().y; }
  void scroll_to(float y) {
    parts().sheet_scroll->set_scroll_offset({0, y});
    step();
  }
  // The first shop button of a kind lying wholly inside the list's visible part.
  Button* first_visible(std::string_view prefix, std::string_view suffix = "") {
    const Rect2 view = parts().sheet_scroll->screen_rect();
    for (auto& [k, b] : parts().shop_buttons) {
      Rect2 r = b->screen_rect();
      if (k.starts_with(prefix) && k.ends_with(suffix) && !b->disabled() && r.pos.y >= view.pos.y && r.end().y <= view.end().y) return b;
    }
    return nullptr;
  }
  size_t toasts() { return parts().toasts->children().size(); }
};

TEST_F(ShopSheetTest, TheTabChosenIsKeptForTheVisitAndResetOnTheNextEntry) {
  enter();
  model().press_tab(HubTab::shop);
  settle();
  EXPECT_EQ(parts().sheet_title->shown_text(), "Cửa hàng");
  EXPECT_NE(button("tool:cloth"), nullptr);
  EXPECT_EQ(parts().shop_tabs.size(), 3u);
  tap(*tab(ShopTab::decor));
  EXPECT_NE(button("furniture:studio_rug"), nullptr);
  EXPECT_NE(button("home:wall_base"), nullptr);
  EXPECT_NE(button("decor:decor_vase"), nullptr);
  model().press_tab(HubTab::town);
  settle();
  model().press_tab(HubTab::shop);
  settle();
  EXPECT_NE(button("furniture:studio_rug"), nullptr);
  EXPECT_EQ(button("tool:cloth"), nullptr);

  enter();  // leaving the hub and coming back
  model().press_tab(HubTab::shop);
  settle();
  EXPECT_NE(button("tool:cloth"), nullptr);
}

TEST_F(ShopSheetTest, APurchaseRebuildsInPlaceAtTheSameOffsetAndATabStartsAtTheTop) {
  gs->coins = 50000;
  enter();
  model().press_tab(HubTab::shop);
  settle();
  tap(*tab(ShopTab::skins));
  settle();
  scroll_to(900);
  ASSERT_FLOAT_EQ(offset(), 900);
  Button* b = first_visible("look:", "_sakura");
  ASSERT_NE(b, nullptr);
  const std::string key = b->name;
  const Rect2 panel = parts().sheet_panel->screen_rect();
  const Rect2 at = b->screen_rect();
  const int64_t coins = gs->coins;
  tap(*b);
  EXPECT_LT(gs->coins, coins);
  EXPECT_EQ(parts().coin_pill->target(), gs->coins);
  // The first frame of the new sheet: no slide-in, the same offset, the same tile in place.
  EXPECT_FLOAT_EQ(offset(), 900);
  EXPECT_EQ(parts().sheet_panel->screen_rect(), panel);
  EXPECT_FLOAT_EQ(parts().sheet_panel->modulate.a, 1.0f);
  Button* again = nullptr;
  for (auto& [k, w] : parts().shop_buttons)
    if (w->name == key) again = w;
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->screen_rect(), at);
  settle();
  EXPECT_FLOAT_EQ(offset(), 900);
  EXPECT_EQ(again->screen_rect(), at);

  scroll_to(40);  // the tabs scroll with the list: the lower part of the row still shows
  const Rect2 decor = tab(ShopTab::decor)->screen_rect();
  tap_at({decor.center().x, decor.end().y - 8});
  ASSERT_NE(button("decor:decor_vase"), nullptr);
  EXPECT_FLOAT_EQ(offset(), 0);
  settle();
  EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ShopSheetTest, APurchaseIsMadeOnceByADoubleTapOrAPressOnTheOldSheet) {
  gs->coins = 1000;
  enter();
  model().press_tab(HubTab::shop);
  settle();
  Button* old = button("tool:cloth");
  old->pressed.emit();
  old->pressed.emit();  // still on its way to the sheet just replaced
  EXPECT_EQ(gs->tool_level("cloth"), 2);
  EXPECT_EQ(gs->coins, 850);

  step(2);
  tap(*button("tool:cloth"));  // the second tap of a double tap, on the rebuilt button
  EXPECT_EQ(gs->tool_level("cloth"), 2);
  step(10, 0.1);
  tap(*button("tool:cloth"));
  EXPECT_EQ(gs->tool_level("cloth"), 3);
  EXPECT_EQ(gs->coins, 450);
  EXPECT_TRUE(button("tool:cloth")->disabled());
  EXPECT_EQ(texts(*button("tool:cloth")), std::vector<std::string>{"Tối đa"});
}

TEST_F(ShopSheetTest, WhatCannotBeAffordedIsDisabledAndLooksAnswerWithAToast) {
  gs->coins = 100;
  enter();
  model().press_tab(HubTab::shop);
  settle();
  EXPECT_TRUE(button("tool:cloth")->disabled());
  tap(*button("tool:cloth"));
  EXPECT_EQ(gs->tool_level("cloth"), 1);

  tap(*tab(ShopTab::skins));
  Button* sakura = button("look:hand_sakura");
  ASSERT_FALSE(sakura->disabled());
  const size_t before = toasts();
  tap(*sakura);
  EXPECT_EQ(toasts(), before + 1);
  EXPECT_EQ(gs->coins, 100);
  EXPECT_TRUE(gs->owned_skins.empty());

  tap(*tab(ShopTab::decor));
  EXPECT_TRUE(button("furniture:studio_rug")->disabled());
  EXPECT_TRUE(button("decor:decor_vase")->disabled());
  EXPECT_TRUE(button("furniture:studio_sofa")->disabled());  // owned from the start
  EXPECT_EQ(texts(*button("furniture:studio_sofa")), std::vector<std::string>{"Đã có"});
  EXPECT_EQ(gs->coins, 100);
}

// A save from elsewhere: looks of a tool that does not exist, a look worn but not owned,
// keepsakes and decorations the catalogue does not know.
TEST_F(ShopSheetTest, ADamagedSaveOpensEveryTabAndKeepsWhatItOwns) {
  gs->owned_skins = {"broom_gold", "spray_ocean"};
  gs->equipped_skins = {{"cloth", "gold"}, {"broom", "gold"}};
  gs->collection = {"col_nowhere", "col_key"};
  gs->owned_decor = {"decor_gone"};
  gs->fskin = {{"studio_sofa", "marble"}};
  gs->save();
  enter();
  for (ShopTab t : {ShopTab::tools, ShopTab::skins, ShopTab::decor}) {
    model().press_tab(HubTab::shop);
    settle();
    tap(*tab(t));
    EXPECT_FALSE(parts().shop_buttons.empty());
  }
  tap(*tab(ShopTab::skins));
  EXPECT_EQ(texts(*button("look:cloth")).back(), "Đang dùng");
  model().press_tab(HubTab::album);
  settle();
  EXPECT_EQ(parts().album_tiles.size(), GameState::COLLECTIBLES.size());
  EXPECT_EQ(gs->owned_skins, (TextList{"broom_gold", "spray_ocean"}));
  EXPECT_EQ(gs->collection, (TextList{"col_nowhere", "col_key"}));
  EXPECT_EQ(gs->owned_decor, TextList{"decor_gone"});
}

}  // namespace
}  // namespace mopli::test
