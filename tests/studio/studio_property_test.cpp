// Random sequences of the player's actions on a seeded save: no piece leaves the room, no owned
// piece is lost, and the save file read back gives the same room.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rng.h"
#include "studio_helpers.h"

namespace mopli::test {
namespace {

// Plays 150 random actions for each of six seeds and runs check_room after each one, so a broken
// rule shows up at the step that broke it. The test notes the owned pieces before a step and hands
// that list to check_room, which compares it with the state afterwards. Once a seed's steps are
// done, the pieces are copied, the test restarts, and a second model must show the same pieces in
// the same order.
class StudioProperty : public StudioTest {
 protected:
  void check_room(const std::vector<std::string>& owned_before) {
    const Vec2 screen = m->geometry().screen;
    for (const StudioPiece& p : m->pieces()) {
      const Rect2 r = m->piece_rect(p.id);
      for (int axis = 0; axis < 2; ++axis) {
        const float lo = axis ? r.pos.y : r.pos.x, hi = axis ? r.end().y : r.end().x, side = axis ? screen.y : screen.x;
        if (hi - lo <= side) {  // a piece that fits the screen shows whole
          EXPECT_GE(lo, -1e-2) << p.id;
          EXPECT_LE(hi, side + 1e-2) << p.id;
        } else {
          // A piece longer than the screen must be centred: on a 1080 side, a piece 1200 wide runs
          // from -60 to 1140, and the two ends add up to 1080.
          EXPECT_NEAR(lo + hi, side, 1e-2) << p.id;
        }
      }
      EXPECT_GE(p.place.frac.x, 0);
      EXPECT_LE(p.place.frac.x, 1);
      EXPECT_GE(p.place.frac.y, 0);
      EXPECT_LE(p.place.frac.y, 1);
      EXPECT_TRUE(well_formed(gs->studio[p.id])) << p.id;
    }
    // The list predates the action, so a purchase may add to the furniture but nothing may drop
    // out.
    for (const std::string& id : owned_before)
      EXPECT_NE(std::find(gs->furniture.begin(), gs->furniture.end(), id), gs->furniture.end()) << id;
  }
};

TEST_F(StudioProperty, RandomActionsKeepTheRoomWholeAndSaved) {
  const Vec2 views[] = {{1080, 1920}, {1080, 2400}, {1440, 1920}};
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    restart();
    Rng rng(seed);
    const Vec2 view = views[seed % 3];
    make_model(view, {0, 90, 0, 60});
    // The remainder needs a list that is not empty, hence the checks on shown before it is picked
    // from.
    auto pick = [&](const auto& list) { return list[rng.next_u32() % std::size(list)]; };
    for (int step = 0; step < 150; ++step) {
      const std::vector<std::string> owned = gs->furniture;
      gs->coins = rng.next_u32() % 4000;
      std::vector<std::string> shown;
      for (const StudioPiece& p : m->pieces()) shown.push_back(p.id);
      const std::string any(pick(GameState::FURNITURE).id);
      switch (rng.next_u32() % 8) {
        case 0:
        case 1:
          if (!shown.empty()) {
            std::string id = pick(shown);
            Vec2 at = m->piece_rect(id).center();
            m->press_piece(id, at);
            // Each target is measured from the centre where the press began, not from the last
            // target, and can lie well outside the screen.
            for (int i = 0; i < 3; ++i)
              m->drag_to(at + Vec2{float(rng.range(-1500, 1500)), float(rng.range(-2500, 2500))});
            m->release();
          }
          break;
        // With nothing on display the selection is empty, so the tools also run without a piece.
        case 2: m->select(shown.empty() ? "" : pick(shown)); m->flip(); break;
        case 3: m->select(shown.empty() ? "" : pick(shown)); rng.next_u32() % 2 ? m->enlarge() : m->shrink(); break;
        case 4: m->select(shown.empty() ? "" : pick(shown)); m->put_away(); break;
        case 5: m->open_drawer(true); m->press_furniture_card(any); break;
        case 6:
          if (!shown.empty()) {
            m->open_looks(pick(shown));
            m->press_look(std::string(pick(GameState::FURN_THEMES).id));
          }
          break;
        case 7: m->set_view(pick(views), {0, 90, 0, 60}); break;
      }
      check_room(owned);
    }
    std::vector<StudioPiece> before = m->pieces();
    restart();
    // This is the seed's first view, even if case 7 changed it since, so the places compared must
    // not depend on the screen's shape.
    make_model(view);
    ASSERT_EQ(m->pieces().size(), before.size()) << "seed " << seed;
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(m->pieces()[i].id, before[i].id);
      EXPECT_EQ(m->pieces()[i].place, before[i].place) << before[i].id;
      EXPECT_EQ(m->pieces()[i].picture, before[i].picture);
    }
  }
}

}  // namespace
}  // namespace mopli::test
