// Items, drop targets and finds driven through the run's press, motion and release and seen
// on the screen: which item a press lifts, dropping on the wrong and the right target, the
// lifted item that uncovers a layer, the landing sounds, and a find under an item with its card.
#include <gmock/gmock.h>

#include "level/level_widgets.h"
#include "level_helpers.h"
#include "platform/widgets/label.h"

namespace mopli::test {
namespace {

class Items : public LevelTest {
 protected:
  LevelRun& ready() {
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    enter({{"level", TOOL_LEVEL}});
    run().focus("all", true);
    parts().hint_label->set_text("");
    step();  // lays out the targets
    return run();
  }
  const LevelScreen::Parts& parts() const { return g->parts(); }
  void press(Vec2 w) { run().press(w); }
  // Lets go over the screen's top left corner, where no target stands.
  void let_go() { run().release(g->to_world({0, 0})); }
  // Drags the lifted item to a screen point and lets go there.
  void drop_at(Vec2 screen) {
    Vec2 w = g->to_world(screen);
    run().drag(w);
    run().release(w);
  }
  Vec2 target_centre(const std::string& id) {
    DropTarget& t = *parts().targets.at(id);
    return t.position + t.size * 0.5f;
  }
  const RunItem& item(const std::string& id) { return run().items().at(id); }
  Sprite& sprite(const std::string& id) { return *parts().items.at(id); }
  std::string hint() const { return parts().hint_label->text(); }
};

TEST_F(Items, APressLiftsTheTopmostItemWithinFourteenPixelsOfItsBox) {
  auto& r = ready();
  press({740, 1500});  // where the mug and the cup overlap
  ASSERT_NE(r.held(), nullptr);
  EXPECT_EQ(r.held()->id(), "cup");
  EXPECT_TRUE(r.pressing());
  let_go();

  // The can's box, unturned: 56 wide and 93.3 high about (900, 1780).
  const float right = 900 + 28, bottom = 1780 + 56 * 120.0f / 72 / 2;
  struct Case {
    Vec2 at;
    bool lifts;
  } cases[] = {{{right + 10, 1780}, true}, {{right + 20, 1780}, false}, {{900, bottom + 10}, true}, {{900, bottom + 20}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    press(c.at);
    EXPECT_EQ(r.held() == &item("can"), c.lifts);
    let_go();
    settle();
  }
  // The cup is turned by 40 degrees, but its box is not.
  Sprite& cup = sprite("cup");
  Vec2 corner = cup.position + cup.size * cup.scale * 0.5f + Vec2{10, 10};
  press(corner);
  EXPECT_EQ(r.held(), &item("cup"));
}

TEST_F(Items, TheWrongTargetNamesTheRightOneAndTheItemSpringsHome) {
  auto& r = ready();
  int64_t coins = gs->coins;
  Sprite& can = sprite("can");
  const Vec2 built = can.scale;  // never lifted yet: its scale as built
  press({900, 1780});
  EXPECT_NEAR(can.scale.x, built.x, 1e-6);
  step(10);
  EXPECT_NEAR(can.scale.x, built.x * 1.15, 1e-4);
  drop_at(target_centre("basin") + Vec2{0, 70});  // inside the 30 pixels around the box
  EXPECT_EQ(hint(), "Lon nên để vào thùng rác.");
  EXPECT_EQ(r.held(), nullptr);
  settle();
  EXPECT_EQ(can.position, item("can").home);
  EXPECT_NEAR(can.scale.x, built.x, 1e-6);
  EXPECT_FALSE(item("can").removed);

  // Dropped nowhere: home again, without a hint.
  parts().hint_label->set_text("");
  press({900, 1780});
  drop_at({540, 900});
  settle();
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(can.position, item("can").home);

  press({900, 1780});
  drop_at(target_centre("bin"));
  EXPECT_TRUE(item("can").removed);
  EXPECT_EQ(gs->coins, coins + 5);
  EXPECT_EQ(r.coins_earned, 5);
  EXPECT_TRUE(parts().targets.at("bin")->visible);  // until the can has landed
  EXPECT_TRUE(parts().targets.at("basin")->visible);
  settle();
  EXPECT_FALSE(can.visible);
  EXPECT_FALSE(parts().targets.at("bin")->visible);  // no other item needs the bin
  press({900, 1780});  // nothing left there to lift
  EXPECT_EQ(r.held(), nullptr);
}

TEST_F(Items, LeavingTheZoneWhileHoldingAnItemSendsItHome) {
  auto& r = ready();
  press({900, 1780});
  r.drag({500, 900});
  r.go_room(true);
  EXPECT_EQ(r.held(), nullptr);
  settle();
  EXPECT_EQ(sprite("can").position, item("can").home);
  EXPECT_EQ(sprite("can").draw_above, 0);
}

TEST_F(Items, LiftingTheCoverUnlocksTheLayerOnce) {
  auto& r = ready();
  DirtLayer& covered = *r.layers().at("covered");
  ASSERT_FALSE(covered.locked_by.empty());
  press({540, 1800});
  EXPECT_TRUE(covered.locked_by.empty());
  EXPECT_EQ(hint(), "Ồ! Có vụn dưới khăn ở bên dưới.");
  let_go();
  settle();
  parts().hint_label->set_text("");
  press({540, 1800});
  EXPECT_EQ(hint(), "");
}

TEST_F(Items, TheLandingSoundFallsBackFromKindAndMaterialToThePickUpSound) {
  auto& r = ready();
  struct Case {
    const char *target, *material, *sound;
  } cases[] = {
      {"bin", "can", "drop_bin_can"},      // the target's own kind and the material
      {"bin", "wood", "drop_bin"},         // no such pair: the kind alone
      {"basin", "paper", "drop_box"},      // the definition's "sound" names the kind
      {"shelf", "paper", "pick_paper"},    // a kind without sounds
      {"basket", "glass", "drop_basket"},  // no definition: the id is the kind
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelScreen::landing_sound(r.desc(), c.target, c.material), c.sound) << c.target << " " << c.material;
}

TEST_F(Items, AFindUnderAnItemIsReachableOnceItsHostIsPutAwayAndSavedAtOnce) {
  auto& r = ready();
  ASSERT_EQ(r.finds().size(), 1u);
  const RunFind& find = r.finds()[0];
  Vec2 at = find.pos;

  press(at);  // lifts the mug, which shows the find
  EXPECT_FALSE(find.taken);  // the mug at home covers it: the press does not reach it
  EXPECT_EQ(r.held(), &item("mug"));
  EXPECT_TRUE(find.seen);
  EXPECT_EQ(hint(), "Có gì đó lấp lánh! Chạm để nhặt.");
  let_go();
  settle();
  parts().hint_label->set_text("");
  press(at);  // the mug is home again: the press lifts it, the find stays
  EXPECT_FALSE(find.taken);
  EXPECT_EQ(hint(), "");
  drop_at(target_centre("basin"));
  settle();
  ASSERT_TRUE(item("mug").removed);

  press(at);
  EXPECT_TRUE(find.taken);
  EXPECT_FALSE(r.pressing());
  EXPECT_THAT(r.found, testing::ElementsAre("col_photo"));
  EXPECT_THAT(gs->collection, testing::Contains("col_photo"));
  gs->flush_saves();
  StateInputs in;
  in.data_dir = dir;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  EXPECT_THAT(GameState(std::move(in)).collection, testing::Contains("col_photo"));  // saved already

  Widget& root_ui = *parts().root_ui;
  Node* card = nullptr;
  for (const auto& c : root_ui.children())
    if (c->name == "found_card") card = c.get();
  ASSERT_NE(card, nullptr);
  std::vector<std::string> texts;
  for (const auto& row : card->children())
    for (const auto& part : row->children())
      for (const auto& l : part->children())
        if (auto* label = dynamic_cast<Label*>(l.get())) texts.push_back(label->text());
  EXPECT_THAT(texts, testing::ElementsAre("Tìm thấy kỷ vật!", "Ảnh bãi biển", testing::_));
  press(at);  // taken: nothing there to pick up, the press starts a stroke
  EXPECT_TRUE(r.pressing());
  r.release(at);
  step(60 * 4);  // popped in, stayed 2.6 s, faded out
  EXPECT_TRUE(std::none_of(root_ui.children().begin(), root_ui.children().end(),
                           [](const auto& c) { return c->name == "found_card"; }));
}

}  // namespace
}  // namespace mopli::test
