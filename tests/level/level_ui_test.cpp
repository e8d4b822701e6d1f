// The play interface: the toolbar and its tool buttons, first-use tips, the drop target slots,
// placement for the safe area and the screen size, the opening hints and zone tips, the
// cursor, and what a frame of the screen fills.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "level/level_widgets.h"
#include "level_helpers.h"
#include "platform/content.h"
#include "platform/widgets/label.h"
#include "ui/top_bar.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAreArray;
using LevelUi = LevelTest;

std::vector<std::string> keys(const IdMap<ToolButton*>& m) {
  std::vector<std::string> out;
  for (const auto& [k, v] : m) out.push_back(k);
  return out;
}

std::string hint(const LevelScreen& g) { return g.parts().hint_label->text(); }

TEST_F(LevelUi, TheToolbarHoldsTheLevelsToolsInOrderCentred) {
  gs->tool_levels["cloth"] = 3;
  for (const char* level : {FIXTURE_LEVEL, "level15"}) {
    auto& g = enter({{"level", level}});
    run().focus(run().desc().zones[0].id, true);
    step();
    SCOPED_TRACE(level);
    const auto& buttons = g.parts().tool_buttons;
    std::vector<std::string> toolbar;
    for (Tool t : run().desc().tools) toolbar.emplace_back(tool_id(t));
    EXPECT_THAT(keys(buttons), ElementsAreArray(toolbar));
    Rect2 first = buttons.begin()->second->screen_rect();
    Rect2 last = buttons.rbegin()->second->screen_rect();
    EXPECT_NEAR(first.pos.x + last.end().x, 1080, 1.5);  // the row is centred
    EXPECT_GE(first.size.x, 110);
    EXPECT_GE(first.size.y, 146);
    for (auto& [t, b] : buttons) {
      EXPECT_EQ(b->stars != nullptr, t == "cloth") << t;
      EXPECT_EQ(b->icon->name, "Icon");
      EXPECT_EQ(b->icon->parent()->name, "Holder");
      EXPECT_EQ(b->icon->parent()->parent()->name, "VB");
    }
    EXPECT_EQ(buttons.at("cloth")->stars->text(), "★★");
    EXPECT_EQ(tool_id(run().tool()), "hand");
  }
}

TEST_F(LevelUi, PressingAToolButtonSelectsItAndLiftsItsIcon) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  run().focus("wide", true);
  g.parts().tool_buttons.at("spray")->pressed.emit();
  settle();
  EXPECT_EQ(tool_id(run().tool()), "spray");
  ToolButton& spray = *g.parts().tool_buttons.at("spray");
  ToolButton& hand = *g.parts().tool_buttons.at("hand");
  EXPECT_NEAR(spray.icon->position.y, -8, 1e-3);
  EXPECT_NEAR(spray.icon->scale.x, 1.24, 1e-3);
  EXPECT_NEAR(hand.icon->position.y, 8, 1e-3);
  EXPECT_NEAR(hand.icon->scale.x, 1, 1e-3);
  EXPECT_GT(spray.glow->modulate.a, 0.6);
  EXPECT_EQ(hand.glow->modulate.a, 0);
}

TEST_F(LevelUi, AToolTipShowsOnceEverInFocusModeWithoutTutorial) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  run().select_tool(Tool::cloth);  // room mode: no tip, not marked
  EXPECT_THAT(gs->tips_seen, testing::Not(testing::Contains("cloth")));
  run().focus("wide", true);
  run().select_tool(Tool::cloth);
  EXPECT_EQ(hint(g), "Khăn lau: vuốt qua lại để lau bụi, vụn và bọt.");
  EXPECT_THAT(gs->tips_seen, testing::Contains("cloth"));
  g.parts().hint_label->set_text("");
  run().select_tool(Tool::hand);
  run().select_tool(Tool::cloth);
  EXPECT_EQ(hint(g), "Tay: kéo đồ vật đến đúng chỗ ở góc màn hình.");  // the hand's, not the cloth's again

  // Saved: a later run shows nothing for the cloth; a running tutorial keeps every tip back.
  auto& again = enter({{"level", FIXTURE_LEVEL}});
  run().focus("wide", true);
  again.parts().hint_label->set_text("");
  run().select_tool(Tool::cloth);
  EXPECT_EQ(hint(again), "");
  struct Quiet : TutorialOverlay {
    bool allow_zone(const std::string&) override { return true; }
  };
  again.attach_tutorial(std::make_unique<Quiet>());
  run().select_tool(Tool::vacuum);
  EXPECT_EQ(hint(again), "");
  EXPECT_THAT(gs->tips_seen, testing::Not(testing::Contains("vacuum")));
}

// A room with the fixture level's five drop targets: zone "five" has an item for each, zone
// "one" a single item for the box. It borrows a level id of the catalogue, which only this test
// shadows.
constexpr const char* TARGETS_LEVEL = "level14";
constexpr const char* TARGETS_ROOM = R"({
  "world": [1080, 1920], "background": "room_living", "title": "Targets", "tools": ["hand"],
  "zones": [{"id": "five", "name": "Five", "marker": [540, 500], "view": [0, 0, 1080, 960]},
            {"id": "one", "name": "One", "marker": [540, 1400], "view": [0, 960, 1080, 960]}],
  "props": [], "layers": [],
  "items": [{"id": "to_bin", "tex": "can", "width": 56, "pos": [200, 400], "zone": "five", "target": "bin", "name": "A"},
            {"id": "to_basin", "tex": "can", "width": 56, "pos": [350, 400], "zone": "five", "target": "basin", "name": "B"},
            {"id": "to_sink", "tex": "can", "width": 56, "pos": [500, 400], "zone": "five", "target": "sink", "name": "C"},
            {"id": "to_box", "tex": "can", "width": 56, "pos": [650, 400], "zone": "five", "target": "box", "name": "D"},
            {"id": "to_bag", "tex": "can", "width": 56, "pos": [800, 400], "zone": "five", "target": "bag", "name": "E"},
            {"id": "boxed", "tex": "can", "width": 56, "pos": [540, 1300], "zone": "one", "target": "box", "name": "F"}],
  "drop": [{"id": "bin", "tex": "bin", "name": "Bin"}, {"id": "basin", "tex": "basin", "name": "Basin"},
           {"id": "sink", "tex": "basin", "name": "Sink"}, {"id": "box", "tex": "bin", "name": "Box"},
           {"id": "bag", "tex": "no_such_picture", "name": "Bag"}]
})";

TEST_F(LevelUi, DropTargetsTakeTheFourSlotsInTurn) {
  // The room above, in a pack of this test's own mounted over the fixture pack.
  std::string pack = dir + "/targets_pack";
  std::filesystem::create_directories(pack + "/levels");
  std::ofstream(pack + "/levels/" + TARGETS_LEVEL + ".json") << TARGETS_ROOM;
  ASSERT_TRUE(content::mount_pack(pack));
  struct Unmount {
    std::string pack;
    ~Unmount() { content::unmount_pack(pack); }
  } unmount{pack};

  struct Case {
    const char* zone;                    // focused
    std::vector<std::string> put_away;   // then put away
    std::vector<std::string> shown;
    std::vector<size_t> at;  // slots of the shown ones, in order
  };
  for (const Case& c : {Case{"five", {"to_box", "to_bag"}, {"bin", "basin", "sink"}, {0, 1, 2}},
                        Case{"five", {}, {"bin", "basin", "sink", "box", "bag"}, {0, 1, 2, 3, 3}},
                        Case{"one", {}, {"box"}, {0}}}) {
    auto& g = enter({{"level", TARGETS_LEVEL}});
    const float W = 1080, B = 1920 - g.bottom_h();
    const Vec2 slot[4] = {{26, B - 128}, {W - 150, B - 128}, {26, B - 300}, {W - 150, B - 300}};
    run().focus(c.zone, true);
    for (const std::string& item : c.put_away) run().put_away(item);
    settle();  // a target whose last item went in hides once it has landed
    size_t i = 0;
    for (auto& [id, t] : g.parts().targets) {
      bool shown = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
      EXPECT_EQ(t->visible, shown) << c.zone << " " << id;
      EXPECT_EQ(t->position, t->visible ? slot[c.at[i++]] : slot[0]) << c.zone << " " << id;
    }
  }
  // Focusing a zone shows the targets its items still need, in the order of the definitions.
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  run().focus("wide", true);
  std::vector<std::string> shown;
  for (auto& [id, t] : g.parts().targets)
    if (t->visible) shown.push_back(id);
  EXPECT_THAT(shown, testing::ElementsAre("bin", "basin"));
  run().go_room(true);
  for (auto& [id, t] : g.parts().targets) EXPECT_FALSE(t->visible) << id;
}

TEST_F(LevelUi, TheBarsKeepClearOfTheSafeAreaAndFollowTheScreenSize) {
  auto& g = enter({{"level", FIXTURE_LEVEL}}, {"--fake-cutout=40,30"});
  const LevelScreen::Parts& p = g.parts();
  run().focus("wide", true);
  step();
  EXPECT_EQ(g.top_h(), 216);
  EXPECT_EQ(g.bottom_h(), 266);
  EXPECT_NEAR(p.top->screen_rect().pos.y, 56, 0.5);
  EXPECT_LE(p.top->screen_rect().end().y, g.top_h());
  EXPECT_NEAR(p.toolbar->screen_rect().end().y, 1920 - 44, 0.5);
  EXPECT_NEAR(p.toolbar->screen_rect().pos.y, 1920 - (g.bottom_h() - 66), 0.5);
  EXPECT_NEAR(p.hint_panel->screen_rect().pos.y, 226, 0.5);
  EXPECT_NEAR(p.hint_panel->screen_rect().size.x, 630, 0.5);

  app->tree().set_visible_size({1080, 2340});
  step();
  EXPECT_NEAR(p.toolbar->screen_rect().end().y, 2340 - 44, 0.5);
  EXPECT_EQ(p.targets.at("bin")->position, (Vec2{26, 2340 - g.bottom_h() - 128}));
  run().go_room(true);
  step();
  EXPECT_NEAR(p.room_banner->screen_rect().end().y, 2340 - 60, 0.5);
  EXPECT_NEAR(p.room_banner->screen_rect().pos.y, 2340 - 138, 0.5);
  EXPECT_FALSE(p.toolbar->visible);
}

TEST_F(LevelUi, EachRunModeOpensWithItsHint) {
  struct Case {
    Dict request;
    std::string text;
  };
  gs->owned_decor.clear();
  Dict order{{"level", FIXTURE_LEVEL},
             {"mode", "order"},
             {"task", {{"zones", {"wide"}}, {"cname", "Bà Mai"}, {"customer", "npc_mai"}, {"line", 0}}}};
  for (const Case& c :
       {Case{{{"level", FIXTURE_LEVEL}}, "Lời mở đầu của phòng thử."},
        Case{{{"level", FIXTURE_LEVEL}, {"mode", "zen"}}, "Chế độ thư giãn: cứ thong thả, không tính sao, không gợi ý."},
        Case{daily({{"zone", "wide"}, {"title", "Việc hôm nay"}}), "Việc hôm nay"},
        Case{order, "Bà Mai: " + gs->order_line(order["task"])}}) {
    auto& g = enter(c.request);
    EXPECT_EQ(hint(g), c.text) << c.request.dump();
    EXPECT_EQ(g.parts().hint_panel->modulate.a, 0);  // fading in
    step(15);
    EXPECT_NEAR(g.parts().hint_panel->modulate.a, 1, 1e-3) << c.request.dump();
  }
}

TEST_F(LevelUi, AZoneTipShowsOnAnimatedEntryToAZoneOfAFullRun) {
  struct Case {
    const char* mode;
    bool jump;
    bool shows;
  };
  for (const Case& c : {Case{"full", false, true}, Case{"full", true, false}, Case{"zen", false, false}}) {
    auto& g = enter({{"level", FIXTURE_LEVEL}, {"mode", c.mode}});
    g.parts().hint_label->set_text("");
    run().focus("wide", c.jump);
    EXPECT_EQ(hint(g), c.shows ? "Mẹo khu rộng." : "") << c.mode << c.jump;
  }
}

TEST_F(LevelUi, TheCursorTakesTheToolsIconAtItsSize) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  const CursorSprite& cursor = *g.parts().cursor;
  EXPECT_FALSE(cursor.visible);
  for (const char* t : {"cloth", "vacuum"}) {
    run().select_tool(*parse_tool(t));
    Vec2 px = cursor.size;
    float k = cursor.scale.x;
    EXPECT_NEAR(std::max(px.x, px.y) * k, std::string(t) == "vacuum" ? 230 : 100, 1e-3) << t;
    Vec2 want = std::string(t) == "vacuum" ? Vec2{0.46f * px.x, -0.42f * px.y - 30 / k} : Vec2{-10, -70};
    EXPECT_NEAR(cursor.offset.x, want.x, 1e-3) << t;
    EXPECT_NEAR(cursor.offset.y, want.y, 1e-3) << t;
  }
}

TEST_F(LevelUi, TheTopBarCarriesPipsOfPlayableZonesAndTheCoins) {
  gs->coins = 321;
  auto& g = enter(daily({{"zones", {"top", "wide"}}}));
  step();
  std::vector<std::string> pips;
  const TopBar& top = *g.parts().top;
  for (const auto& [id, p] : top.pips) pips.push_back(id);
  EXPECT_THAT(pips, testing::ElementsAre("wide", "top"));  // file order
  EXPECT_EQ(top.coins->target(), 321);
  EXPECT_EQ(top.title->text(), "Phòng thử");
  run().focus("top", true);
  EXPECT_EQ(top.title->text(), "Khu trên cùng");
}

TEST_F(LevelUi, AFrameFillsAtMostFourScreens) {
  enter({{"level", "level01"}});
  settle();
  EXPECT_LE(app->renderer().stats().overdraw(), 4.0);
  run().focus("table", true);
  settle();
  EXPECT_LE(app->renderer().stats().overdraw(), 4.0);
}

}  // namespace
}  // namespace mopli::test
