// The studio's rules without a screen: the first visit, reading a damaged save, dragging,
// selecting, flips and sizes, putting away and bringing out, the depth order, and the drawer's
// cards and purchases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "studio_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> ids(const StudioModel& m) {
  std::vector<std::string> out;
  for (const StudioPiece& p : m.pieces()) out.push_back(p.id);
  return out;
}

class StudioModelTest : public StudioTest {
 protected:
  // The centre of a piece on the screen.
  Vec2 centre(const std::string& id) { return m->piece_rect(id).center(); }
  // Drags a piece by (d) from a point 10 pixels off its centre.
  void drag(const std::string& id, Vec2 d) {
    Vec2 from = centre(id) + Vec2{10, -10};
    ASSERT_TRUE(m->press_piece(id, from));
    m->drag_to(from + d);
    m->release();
  }
};

TEST_F(StudioModelTest, FirstVisitPlacesTheStartingPiecesAndLaterPurchasesWait) {
  make_model();
  EXPECT_THAT(ids(*m), ElementsAre("studio_sofa", "studio_plant"));
  EXPECT_EQ(*record("studio_sofa"), Dict::array({0.36f, 0.72f, 1.0, false}));
  EXPECT_TRUE(gs->seen("studio_init"));
  gs->coins = 1000;
  ASSERT_TRUE(gs->buy_furniture("studio_rug"));  // bought in the hub's shop
  GameState& again = restart();
  make_model();
  EXPECT_THAT(ids(*m), ElementsAre("studio_sofa", "studio_plant"));
  EXPECT_EQ(record("studio_rug"), nullptr);
  EXPECT_THAT(again.furniture, ElementsAre("studio_sofa", "studio_plant", "studio_rug"));
}

// A damaged save: the studio opens with the valid pieces at valid places, and what it writes
// back holds only sound records while every owned piece stays owned.
TEST_F(StudioModelTest, DamagedRecordsAreMendedAndNoOwnedPieceIsLost) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  gs->set_seen("studio_init");
  gs->furniture = {"studio_sofa", "studio_plant", "studio_rug", "studio_lamp"};
  gs->studio = {
      {"studio_sofa", Dict::array({nan, 0.7, "big", true})},
      {"studio_plant", "here"},
      {"studio_rug", Dict::array({4.0, -1.0, 1.2, false, 1, 2})},
      {"studio_desk", Dict::array({0.5, 0.5, 1.0, false})},     // not owned
      {"studio_throne", Dict::array({0.5, 0.5, 1.0, false})},   // unknown, sound: kept unseen
      {"studio_ghost", Dict::array({nan})},                     // unknown, broken: dropped
  };
  gs->save();
  ASSERT_TRUE(gs->flush_saves());
  restart();
  make_model();
  EXPECT_THAT(ids(*m), ElementsAre("studio_sofa", "studio_plant", "studio_rug"));
  EXPECT_EQ(m->piece("studio_sofa")->place, (Placement{{0.36f, 0.7f}, 1, true}));
  EXPECT_EQ(m->piece("studio_plant")->place, (Placement{{0.86f, 0.66f}, 1, false}));
  EXPECT_EQ(m->piece("studio_rug")->place, (Placement{{1, 0}, 1.2f, false}));
  GameState& back = restart();
  for (const auto& [id, rec] : back.studio.items()) EXPECT_TRUE(well_formed(rec)) << id;
  EXPECT_TRUE(back.studio.contains("studio_throne"));
  EXPECT_FALSE(back.studio.contains("studio_desk"));
  EXPECT_FALSE(back.studio.contains("studio_ghost"));
  EXPECT_THAT(back.furniture, ElementsAre("studio_sofa", "studio_plant", "studio_rug", "studio_lamp"));
}

TEST_F(StudioModelTest, ADragFollowsTheFingerAndStopsAtTheEdges) {
  const Insets safe{0, 90, 0, 60};
  make_model({1080, 2400}, safe);
  const Vec2 start = centre("studio_sofa");
  const Vec2 half = m->piece_rect("studio_sofa").size * 0.5f;
  ASSERT_GT(half.x, 20);
  const Vec2 finger = start + Vec2{30, 40};
  ASSERT_TRUE(m->press_piece("studio_sofa", finger));
  EXPECT_EQ(m->selected(), "studio_sofa");
  EXPECT_EQ(m->dragged(), "studio_sofa");
  EXPECT_EQ(centre("studio_sofa"), start);  // no jump at the press
  struct Case {
    Vec2 finger;
    Vec2 want;
  };
  const Case cases[] = {
      {finger + Vec2{5, 3}, start + Vec2{5, 3}},                 // follows exactly
      {{-500, finger.y}, {half.x, start.y}},                     // its left edge on the left side
      {{5000, finger.y}, {1080 - half.x, start.y}},              // and its right edge on the right
      {{finger.x, -900}, {start.x, 150 + safe.top}},             // under the top bar
      {{finger.x, 9000}, {start.x, 2400 - 200 - safe.bottom}},   // above the bottom bars
  };
  for (const Case& c : cases) {
    Vec2 got = m->drag_to(c.finger);
    EXPECT_NEAR(got.x, c.want.x, 1e-3);
    EXPECT_NEAR(got.y, c.want.y, 1e-3);
    EXPECT_EQ(centre("studio_sofa"), got);
  }
  m->release();
  EXPECT_EQ(m->dragged(), "");
  const Dict rec = *record("studio_sofa");
  Vec2 stored = m->geometry().to_screen({rec[0].get<float>(), rec[1].get<float>()});
  EXPECT_NEAR(stored.x, start.x, 0.01);
  EXPECT_NEAR(stored.y, 2400 - 260, 0.01);
  EXPECT_EQ(restart().studio["studio_sofa"], rec);  // saved at once
}

// Every piece at its own place, on every screen the game fits, lies whole inside the part of
// the room that shows; the records keep the places, so a wider screen shows them as they were.
TEST_F(StudioModelTest, EveryPieceShowsWholeOnEveryScreen) {
  gs->furniture.clear();
  for (const FurnitureEntry& f : GameState::FURNITURE) gs->furniture.emplace_back(f.id);
  struct Case {
    Vec2 view;
    Insets safe;
  };
  const Case cases[] = {{{1080, 1920}, {}}, {{1080, 2400}, {0, 90, 0, 60}}, {{720, 1280}, {}}};
  make_model();
  ASSERT_EQ(m->pieces().size(), GameState::FURNITURE.size());
  for (const Case& c : cases) {
    m->set_view(c.view, c.safe);
    for (const StudioPiece& p : m->pieces()) {
      const Rect2 r = m->piece_rect(p.id);
      EXPECT_GE(r.pos.x, -1e-3) << p.id << " @ " << c.view.y;
      EXPECT_GE(r.pos.y, -1e-3) << p.id << " @ " << c.view.y;
      EXPECT_LE(r.end().x, c.view.x + 1e-3) << p.id << " @ " << c.view.y;
      EXPECT_LE(r.end().y, c.view.y + 1e-3) << p.id << " @ " << c.view.y;
    }
  }
  // The lamp, moved in on the tall screen, is pressed where it shows and keeps its record.
  m->set_view({1080, 2400}, {0, 90, 0, 60});
  const Vec2 shown = centre("studio_lamp");
  ASSERT_TRUE(m->press_piece("studio_lamp", shown));
  EXPECT_EQ(centre("studio_lamp"), shown);  // no jump at the press
  m->release();
  EXPECT_EQ(*record("studio_lamp"), Dict::array({0.07f, 0.64f, 1.0, false}));
  // Enlarged against the side, it grows inward.
  m->select("studio_plant");
  for (int i = 0; i < 5; ++i) m->enlarge();
  EXPECT_LE(m->piece_rect("studio_plant").end().x, 1080 + 1e-3);
}

TEST_F(StudioModelTest, APressWithoutMovingSelectsAndKeepsThePlace) {
  make_model();
  std::vector<std::pair<std::string, PieceChange>> changes;
  m->piece_changed.connect([&](std::string id, PieceChange c) { changes.emplace_back(id, c); });
  const Dict before = *record("studio_plant");
  ASSERT_TRUE(m->press_piece("studio_plant", centre("studio_plant")));
  m->release();
  EXPECT_EQ(m->selected(), "studio_plant");
  EXPECT_EQ(*record("studio_plant"), before);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second, PieceChange::placed);
  EXPECT_FALSE(m->press_piece("studio_desk", {}));  // not on display
}

TEST_F(StudioModelTest, FlipsAndSizeStepsAreSavedWithinTheirLimits) {
  make_model();
  m->select("studio_sofa");
  m->flip();
  EXPECT_TRUE(restart().studio["studio_sofa"][3].get<bool>());
  make_model();
  m->select("studio_sofa");
  struct Case {
    void (StudioModel::*action)();
    int times;
    float want;
  };
  const Case cases[] = {{&StudioModel::enlarge, 5, 1.5f}, {&StudioModel::enlarge, 3, 1.5f},
                        {&StudioModel::shrink, 4, 1.1f}, {&StudioModel::shrink, 9, 0.6f}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.times; ++i) (m.get()->*c.action)();
    EXPECT_FLOAT_EQ(m->piece("studio_sofa")->place.size, c.want);
    EXPECT_FLOAT_EQ(gs->studio["studio_sofa"][2].get<float>(), c.want);
  }
  EXPECT_FLOAT_EQ(m->piece_rect("studio_sofa").size.y, 330 * 0.6f);
  EXPECT_TRUE(m->piece("studio_sofa")->place.mirror);  // kept through resizing
}

TEST_F(StudioModelTest, PutAwayAndBringOutReturnsToTheDefaultPlace) {
  make_model({1080, 2400});
  m->select("studio_sofa");
  m->enlarge();
  m->flip();
  drag("studio_sofa", {200, -300});
  m->put_away();
  EXPECT_EQ(m->selected(), "");
  EXPECT_FALSE(m->on_display("studio_sofa"));
  EXPECT_EQ(record("studio_sofa"), nullptr);
  ASSERT_TRUE(m->bring_out("studio_sofa"));
  EXPECT_EQ(m->selected(), "studio_sofa");
  EXPECT_EQ(m->piece("studio_sofa")->place, (Placement{{0.36f, 0.72f}, 1, false}));
  EXPECT_FALSE(m->bring_out("studio_sofa"));  // already out
  EXPECT_FALSE(m->bring_out("studio_desk"));  // not owned
}

TEST_F(StudioModelTest, BroughtOutPiecesLandInsideTheVisibleRoom) {
  make_model({1080, 2400});
  gs->furniture.push_back("studio_lamp");  // its own place, x 0.07, lies outside a tall screen's view
  ASSERT_TRUE(m->bring_out("studio_lamp"));
  float x = m->piece("studio_lamp")->place.frac.x;
  EXPECT_GE(x, 0.22f - 1e-5);
  EXPECT_LE(x, 0.78f + 1e-5);
}

TEST_F(StudioModelTest, FloorPiecesStayBehindAndOthersFollowTheirBottomEdge) {
  gs->furniture = {"studio_sofa", "studio_plant", "studio_rug", "studio_cushions"};
  gs->set_seen("studio_init");
  gs->studio = {
      {"studio_cushions", Dict::array({0.5, 0.5, 1.0, false})},  // bottom edge above the rug's
      {"studio_rug", Dict::array({0.5, 0.9, 1.0, false})},
      {"studio_sofa", Dict::array({0.5, 0.72, 1.0, false})},
      {"studio_plant", Dict::array({0.8, 0.6, 1.0, false})},
  };
  make_model();
  EXPECT_THAT(m->depth_order(), ElementsAre("studio_rug", "studio_cushions", "studio_plant", "studio_sofa"));
  drag("studio_cushions", {0, 800});
  EXPECT_THAT(m->depth_order(), ElementsAre("studio_rug", "studio_plant", "studio_sofa", "studio_cushions"));
}

TEST_F(StudioModelTest, TheBottomBarTogglesTheDrawerAndHidesTheTools) {
  make_model();
  m->select("studio_sofa");
  EXPECT_TRUE(m->tools_shown());
  m->press_furniture();
  EXPECT_EQ(m->sheet(), DrawerSheet::furniture);
  EXPECT_EQ(m->selected(), "");
  m->press_furniture();
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
  m->select("studio_sofa");
  m->open_looks("studio_sofa");
  EXPECT_EQ(m->sheet(), DrawerSheet::looks);
  EXPECT_FALSE(m->tools_shown());
  m->press_furniture();  // closes the looks sheet rather than switching
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
  m->open_home("floor");
  m->press_room();
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
  m->press_home();
  EXPECT_EQ(m->sheet(), DrawerSheet::home);
  EXPECT_EQ(m->home_kind(), "floor");  // the tab last used
  m->select("studio_plant");  // selecting a piece hides the panel
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
  m->open_looks("");
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
}

const DrawerCard& card(const std::vector<DrawerCard>& cards, const std::string& id) {
  auto it = std::find_if(cards.begin(), cards.end(), [&](const DrawerCard& c) { return c.id == id; });
  EXPECT_NE(it, cards.end()) << id;
  return *it;
}

TEST_F(StudioModelTest, FurnitureCardsShowOwnershipAndPrices) {
  make_model();
  gs->furniture.push_back("studio_rug");  // bought in the shop: waits in the drawer
  gs->coins = 250;  // exactly the cushions' price
  auto cards = m->furniture_cards();
  ASSERT_EQ(cards.size(), GameState::FURNITURE.size());
  struct Case {
    const char* id;
    const char* button;
    bool enabled, in_use;
  };
  const Case cases[] = {
      {"studio_sofa", "Đang bày", false, true},
      {"studio_rug", "Bày ra", true, false},
      {"studio_cushions", "250 xu", true, false},
      {"studio_clock", "280 xu", false, false},
  };
  for (const Case& c : cases) {
    const DrawerCard& d = card(cards, c.id);
    EXPECT_EQ(d.button, c.button) << c.id;
    EXPECT_EQ(d.enabled, c.enabled) << c.id;
    EXPECT_EQ(d.in_use, c.in_use) << c.id;
  }
  gs->coins = 249;
  EXPECT_FALSE(card(m->furniture_cards(), "studio_cushions").enabled);
  m->select("studio_sofa");
  m->put_away();
  EXPECT_EQ(card(m->furniture_cards(), "studio_sofa").button, "Bày ra");
}

TEST_F(StudioModelTest, BuyingFromTheDrawerPutsThePieceOutSelected) {
  make_model();
  m->open_drawer(true);
  gs->coins = 300;
  EXPECT_EQ(m->press_furniture_card("studio_lamp").done, false);  // too dear: nothing changes
  EXPECT_EQ(gs->coins, 300);
  EXPECT_EQ(m->sheet(), DrawerSheet::furniture);
  CardResult r = m->press_furniture_card("studio_cushions");
  EXPECT_TRUE(r.done);
  EXPECT_TRUE(r.bought);
  EXPECT_EQ(gs->coins, 50);
  EXPECT_EQ(m->sheet(), DrawerSheet::none);
  EXPECT_EQ(m->selected(), "studio_cushions");
  EXPECT_EQ(m->piece("studio_cushions")->place, (Placement{{0.62f, 0.86f}, 1, false}));
  GameState& back = restart();
  EXPECT_TRUE(back.studio.contains("studio_cushions"));
  EXPECT_EQ(back.coins, 50);
  EXPECT_FALSE(make_model().press_furniture_card("studio_cushions").done);  // on display
}

TEST_F(StudioModelTest, LooksAreOfferedWornAndBought) {
  make_model();
  m->select("studio_sofa");
  m->open_looks("studio_sofa");
  EXPECT_EQ(m->looks_title(), "Ngoại hình: Sofa xanh lá");
  auto cards = m->look_cards();
  ASSERT_EQ(cards.size(), 1u + GameState::FURN_THEMES.size());  // every theme is drawn
  EXPECT_EQ(cards[0].id, "");
  EXPECT_EQ(cards[0].button, "Đang dùng");
  EXPECT_TRUE(card(cards, "royal").gold);
  EXPECT_EQ(card(cards, "royal").button, "7200 xu");
  gs->coins = 7200;
  std::vector<PieceChange> changes;
  m->piece_changed.connect([&](std::string, PieceChange c) { changes.push_back(c); });
  CardResult r = m->press_look("royal");
  EXPECT_TRUE(r.bought);
  EXPECT_EQ(gs->coins, 0);
  EXPECT_EQ(m->piece("studio_sofa")->picture, "studio_sofa_royal");
  cards = m->look_cards();
  EXPECT_TRUE(card(cards, "royal").in_use);
  EXPECT_FALSE(card(cards, "royal").gold);
  EXPECT_EQ(cards[0].button, "Dùng");
  r = m->press_look("");  // back to its own look: owned, free
  EXPECT_TRUE(r.done);
  EXPECT_FALSE(r.bought);
  EXPECT_FALSE(m->press_look("").done);  // already worn
  EXPECT_FALSE(m->press_look("nordic").done);  // too dear
  EXPECT_EQ(changes, (std::vector{PieceChange::restyled, PieceChange::restyled}));
}

TEST_F(StudioModelTest, FinishesAreUsedAndBoughtOnTheirTab) {
  make_model();
  m->open_home("wall");
  auto cards = m->home_cards();
  ASSERT_EQ(cards.size(), GameState::HOME_WALLS.size());
  EXPECT_TRUE(cards[0].in_use);
  gs->coins = 4500;
  std::vector<std::string> finishes;
  m->finish_changed.connect([&](std::string kind) { finishes.push_back(kind); });
  EXPECT_TRUE(m->press_finish("brick").bought);
  EXPECT_EQ(m->wall_picture(), "home_wall_brick");
  EXPECT_FALSE(m->press_finish("royal").done);
  m->open_home("floor");
  EXPECT_TRUE(card(m->home_cards(), "base").in_use);
  EXPECT_THAT(finishes, ElementsAre("wall"));
  EXPECT_EQ(restart().home_wall, "brick");
}

}  // namespace
}  // namespace mopli::test
