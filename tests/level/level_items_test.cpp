// Items, drop targets and finds driven through the screen's press, motion and release:
// which item a press lifts, dropping on the wrong and the right target, the lifted item that
// uncovers a layer, the landing sounds, and a find under an item with its card.
#include <gmock/gmock.h>

#include "level/level_widgets.h"
#include "level_helpers.h"
#include "platform/widgets/label.h"

namespace mopli::test {
namespace {

class Items : public LevelTest {
 protected:
  LevelScreen& ready() {
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    auto& s = enter({{"level", TOOL_LEVEL}});
    s._go_focus("all", true);
    s.hint_label->set_text("");
    step();  // lays out the targets
    return s;
  }
  void press(Vec2 w) { g->_on_press(w, g->_to_screen(w)); }
  // Drags the lifted item to a screen point and lets go there.
  void drop_at(Vec2 screen) {
    Vec2 w = g->_to_world(screen);
    g->_on_drag(w, screen, 10);
    g->_on_release(w, screen);
  }
  Vec2 target_centre(const std::string& id) {
    DropTarget& t = *g->targets.at(id);
    return t.position + t.size * 0.5f;
  }
  ItemSprite& item(const std::string& id) { return *g->items.at(id); }
  std::string hint() const { return g->hint_label->text(); }
};

TEST_F(Items, APressLiftsTheTopmostItemWithinFourteenPixelsOfItsBox) {
  auto& s = ready();
  press({740, 1500});  // where the mug and the cup overlap
  ASSERT_NE(s.drag_item, nullptr);
  EXPECT_EQ(s.drag_item->name, "cup");
  EXPECT_TRUE(s.pressing);
  s._on_release({740, 1500}, {0, 0});

  // The can's box, unturned: 56 wide and 93.3 high about (900, 1780).
  const float right = 900 + 28, bottom = 1780 + 56 * 120.0f / 72 / 2;
  struct Case {
    Vec2 at;
    bool lifts;
  } cases[] = {{{right + 10, 1780}, true}, {{right + 20, 1780}, false}, {{900, bottom + 10}, true}, {{900, bottom + 20}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    press(c.at);
    EXPECT_EQ(s.drag_item == &item("can"), c.lifts);
    s._on_release(c.at, {0, 0});
    settle();
  }
  // The cup is turned by 40 degrees, but its box is not.
  ItemSprite& cup = item("cup");
  Vec2 corner = cup.position + cup.size * cup.scale * 0.5f + Vec2{10, 10};
  press(corner);
  EXPECT_EQ(s.drag_item, &cup);
}

TEST_F(Items, TheWrongTargetNamesTheRightOneAndTheItemSpringsHome) {
  auto& s = ready();
  int64_t coins = gs->coins;
  press({900, 1780});
  EXPECT_NEAR(item("can").scale.x, item("can").base_scale.x, 1e-6);
  step(10);
  EXPECT_NEAR(item("can").scale.x, item("can").base_scale.x * 1.15, 1e-4);
  drop_at(target_centre("basin") + Vec2{0, 70});  // inside the 30 pixels around the box
  EXPECT_EQ(hint(), "Lon nên để vào thùng rác.");
  EXPECT_EQ(s.drag_item, nullptr);
  settle();
  EXPECT_EQ(item("can").position, item("can").home);
  EXPECT_NEAR(item("can").scale.x, item("can").base_scale.x, 1e-6);
  EXPECT_FALSE(item("can").removed);

  // Dropped nowhere: home again, without a hint.
  s.hint_label->set_text("");
  press({900, 1780});
  drop_at({540, 900});
  settle();
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(item("can").position, item("can").home);

  press({900, 1780});
  drop_at(target_centre("bin"));
  EXPECT_TRUE(item("can").removed);
  EXPECT_EQ(gs->coins, coins + 5);
  EXPECT_EQ(s.coins_earned, 5);
  EXPECT_FALSE(s.targets.at("bin")->visible);  // no other item needs the bin
  EXPECT_TRUE(s.targets.at("basin")->visible);
  settle();
  EXPECT_FALSE(item("can").visible);
  EXPECT_EQ(s._item_at({900, 1780}), nullptr);
}

TEST_F(Items, LeavingTheZoneWhileHoldingAnItemSendsItHome) {
  auto& s = ready();
  press({900, 1780});
  s._on_drag({500, 900}, s._to_screen({500, 900}), 400);
  s._go_room(true);
  EXPECT_EQ(s.drag_item, nullptr);
  settle();
  EXPECT_EQ(item("can").position, item("can").home);
  EXPECT_EQ(item("can").draw_above, 0);
}

TEST_F(Items, LiftingTheCoverUnlocksTheLayerOnce) {
  auto& s = ready();
  DirtLayer& covered = *s.layers.at("covered");
  ASSERT_FALSE(covered.locked_by.empty());
  press({540, 1800});
  EXPECT_TRUE(covered.locked_by.empty());
  EXPECT_EQ(hint(), "Ồ! Có vụn dưới khăn ở bên dưới.");
  s._on_release({540, 1800}, {0, 0});
  settle();
  s.hint_label->set_text("");
  press({540, 1800});
  EXPECT_EQ(hint(), "");
}

TEST_F(Items, TheLandingSoundFallsBackFromKindAndMaterialToThePickUpSound) {
  auto& s = ready();
  struct Case {
    const char *target, *material, *sound;
  } cases[] = {
      {"bin", "can", "drop_bin_can"},      // the target's own kind and the material
      {"bin", "wood", "drop_bin"},         // no such pair: the kind alone
      {"basin", "paper", "drop_box"},      // the definition's "sound" names the kind
      {"shelf", "paper", "pick_paper"},    // a kind without sounds
      {"basket", "glass", "drop_basket"},  // no definition: the id is the kind
  };
  for (const Case& c : cases) EXPECT_EQ(s._landing_sound(c.target, c.material), c.sound) << c.target << " " << c.material;
}

TEST_F(Items, AFindUnderAnItemIsReachableOnceItsHostIsPutAwayAndSavedAtOnce) {
  auto& s = ready();
  ASSERT_EQ(s.pickups.size(), 1u);
  FindSprite& find = *s.pickups[0];
  Vec2 at = find.position;
  EXPECT_EQ(s._pickup_at(at), nullptr);

  press(at);  // lifts the mug, which shows the find
  EXPECT_EQ(s.drag_item, &item("mug"));
  EXPECT_TRUE(find.seen);
  EXPECT_EQ(hint(), "Có gì đó lấp lánh! Chạm để nhặt.");
  s._on_release(at, {0, 0});
  settle();
  s.hint_label->set_text("");
  press(at);  // the mug is home again: the press lifts it, the find stays
  EXPECT_FALSE(find.taken);
  EXPECT_EQ(hint(), "");
  drop_at(target_centre("basin"));
  settle();
  ASSERT_TRUE(item("mug").removed);

  press(at);
  EXPECT_TRUE(find.taken);
  EXPECT_FALSE(s.pressing);
  EXPECT_THAT(s.found, testing::ElementsAre("col_photo"));
  EXPECT_THAT(gs->collection, testing::Contains("col_photo"));
  StateInputs in;
  in.data_dir = dir;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  EXPECT_THAT(GameState(std::move(in)).collection, testing::Contains("col_photo"));  // saved already

  Node* card = nullptr;
  for (const auto& c : s.root_ui->children())
    if (c->name == "found_card") card = c.get();
  ASSERT_NE(card, nullptr);
  std::vector<std::string> texts;
  for (const auto& row : card->children())
    for (const auto& part : row->children())
      for (const auto& l : part->children())
        if (auto* label = dynamic_cast<Label*>(l.get())) texts.push_back(label->text());
  EXPECT_THAT(texts, testing::ElementsAre("Tìm thấy kỷ vật!", "Ảnh bãi biển", testing::_));
  EXPECT_EQ(s._pickup_at(at), nullptr);  // taken
  step(60 * 4);  // popped in, stayed 2.6 s, faded out
  EXPECT_TRUE(std::none_of(s.root_ui->children().begin(), s.root_ui->children().end(),
                           [](const auto& c) { return c->name == "found_card"; }));
}

}  // namespace
}  // namespace mopli::test
