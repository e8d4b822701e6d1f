// The studio screen driven through real pointer events: a piece follows the finger, a tap
// selects, the bars and the drawer answer their buttons, and the back button leaves for the hub.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_area.h"
#include "studio_helpers.h"
#include "ui/coin_pill.h"

namespace mopli::test {
namespace {

class StudioScreenTest : public StudioTest {};

TEST_F(StudioScreenTest, APieceFollowsTheFingerAndIsStoredOnRelease) {
  enter();
  Picture* sofa = studio->piece("studio_sofa");
  ASSERT_NE(sofa, nullptr);
  const Vec2 start = model().piece_rect("studio_sofa").center();
  // On whole window pixels, so that the injected events land where they are aimed.
  const Vec2 finger{std::round(start.x / 2) * 2 + 40, std::round(start.y / 2) * 2 + 20};
  press(finger);
  EXPECT_EQ(model().dragged(), "studio_sofa");
  EXPECT_EQ(parts().pieces.back().first, "studio_sofa");  // in front while dragged
  EXPECT_TRUE(parts().tools_bar->visible);
  for (Vec2 d : {Vec2{4, 2}, Vec2{-60, -200}, Vec2{300, 50}}) {
    move(finger + d);
    Vec2 drawn = sofa->position + sofa->size * 0.5f;
    EXPECT_NEAR(drawn.x, start.x + d.x, 0.01);
    EXPECT_NEAR(drawn.y, start.y + d.y, 0.01);
  }
  release(finger + Vec2{300, 50});
  settle();
  EXPECT_EQ(model().dragged(), "");
  EXPECT_NEAR(gs->studio["studio_sofa"][0].get<double>(), (start.x + 300) / 1080, 1e-4);
  EXPECT_NEAR(sofa->scale.x, 1, 1e-4);
}

TEST_F(StudioScreenTest, TapsSelectAndTheRoomDeselects) {
  enter();
  tap(*studio->piece("studio_plant"));
  EXPECT_EQ(model().selected(), "studio_plant");
  EXPECT_GT(studio->piece("studio_plant")->modulate.r, 1.1f);  // drawn brightened
  EXPECT_FLOAT_EQ(studio->piece("studio_sofa")->modulate.r, 1);
  tap(*studio->tool("bigger"));
  EXPECT_FLOAT_EQ(model().piece("studio_plant")->place.size, 1.1f);
  tap(*studio->tool("flip"));
  EXPECT_TRUE(studio->piece("studio_plant")->flip_h);
  tap(*studio->tool("looks"));
  EXPECT_EQ(model().sheet(), DrawerSheet::looks);
  EXPECT_TRUE(parts().drawer->visible);
  EXPECT_FALSE(parts().tools_bar->visible);
  tap_at({540, 500});  // the empty wall
  EXPECT_EQ(model().selected(), "");
  EXPECT_FALSE(parts().drawer->visible);
  tap(*studio->piece("studio_plant"));
  tap(*studio->tool("away"));
  settle();
  EXPECT_EQ(studio->piece("studio_plant"), nullptr);
  EXPECT_FALSE(gs->studio.contains("studio_plant"));
}

TEST_F(StudioScreenTest, TheDrawerBuysAndBringsOut) {
  gs->coins = 260;
  enter();
  tap(*parts().furniture_btn);
  ASSERT_TRUE(parts().drawer->visible);
  ASSERT_EQ(parts().cards.size(), GameState::FURNITURE.size());
  EXPECT_TRUE(studio->card_button("studio_sofa")->disabled());
  EXPECT_TRUE(studio->card_button("studio_clock")->disabled());  // 280: too dear
  Button* cushions = studio->card_button("studio_cushions");
  ASSERT_FALSE(cushions->disabled());
  tap(*cushions);
  settle();
  EXPECT_FALSE(parts().drawer->visible);
  EXPECT_EQ(model().selected(), "studio_cushions");
  ASSERT_NE(studio->piece("studio_cushions"), nullptr);
  EXPECT_EQ(parts().coin_pill->target(), 10);
}

// A drag across the cards scrolls the row and presses nothing; a tap still buys.
TEST_F(StudioScreenTest, DraggingAcrossTheCardsScrollsInsteadOfBuying) {
  gs->coins = 5000;
  enter();
  model().press_furniture();
  step();
  Vec2 at = studio->card_button("studio_poster")->screen_rect().center();
  at = {std::round(at.x / 2) * 2, std::round(at.y / 2) * 2};
  press(at);
  for (float dx : {-8.0f, -60.0f, -200.0f}) move(at + Vec2{dx, 0});
  release(at + Vec2{-200, 0});
  settle();
  EXPECT_GT(parts().drawer_scroll->scroll_offset().x, 0);
  EXPECT_EQ(gs->coins, 5000);
  EXPECT_EQ(model().sheet(), DrawerSheet::furniture);
  tap(*studio->card_button("studio_bookcase"));  // the row's end, scrolled into view
  EXPECT_EQ(gs->coins, 4100);
  EXPECT_TRUE(model().on_display("studio_bookcase"));
}

TEST_F(StudioScreenTest, AFinishCrossFadesUnderTheWall) {
  gs->coins = 5000;
  enter();
  tap(*parts().home_btn);
  ASSERT_EQ(parts().tabs.size(), 2u);
  tap(*parts().tabs[1].second);
  EXPECT_EQ(model().home_kind(), "floor");
  Widget& bg = *parts().wall->parent_widget();
  size_t before = bg.children().size();
  tap(*studio->card_button("carpet"));
  ASSERT_EQ(bg.children().size(), before + 1);  // the old floor's copy, fading
  EXPECT_EQ(bg.children().back().get(), parts().wall);  // the wall stays in front
  EXPECT_EQ(gs->home_floor, "carpet");
  step(40, 0.02);
  EXPECT_EQ(bg.children().size(), before);
}

TEST_F(StudioScreenTest, PiecesKeepTheirPlaceWhenTheWindowChanges) {
  enter();
  const Dict before = gs->studio;
  app->tree().set_visible_size({1080, 2400});
  step();
  Rect2 r = model().piece_rect("studio_sofa");
  RoomGeometry g({1080, 2400});
  // Its own place on the narrower view of the room would cut its left end off: it is moved
  // in just enough, on the same floor line, and its record stays.
  EXPECT_NEAR(r.pos.x, 0, 0.01);
  EXPECT_NEAR(r.center().y, g.to_screen({0.36f, 0.72f}).y, 0.01);
  EXPECT_NEAR(studio->piece("studio_sofa")->position.x, r.pos.x, 0.01);
  EXPECT_NEAR(parts().floor->position.y + parts().floor->layout.min_size.y, 2400, 0.01);
  EXPECT_EQ(gs->studio, before);
}

TEST_F(StudioScreenTest, TheHintShowsOnceAndTheBackButtonLeaves) {
  enter();
  ASSERT_NE(parts().hint, nullptr);
  EXPECT_TRUE(gs->seen("studio_hint"));
  step(60, 0.1);
  EXPECT_EQ(parts().hint, nullptr);
  tap(*parts().back_btn);
  step();
  EXPECT_EQ(screen_name(), "scenes/hub");
  enter();
  EXPECT_EQ(parts().hint, nullptr);
}

}  // namespace
}  // namespace mopli::test
