// The play interface: the toolbar and its tool buttons, first-use tips, the drop target slots,
// placement for the safe area and the screen size, the opening hints and zone tips, the
// cursor, and what a frame of the screen fills.
#include <gmock/gmock.h>

#include "level/level_widgets.h"
#include "level_helpers.h"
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

std::string hint(const LevelScreen& g) { return g.hint_label->text(); }

TEST_F(LevelUi, TheToolbarHoldsTheLevelsToolsInOrderCentred) {
  gs->tool_levels["cloth"] = 3;
  for (const char* level : {FIXTURE_LEVEL, "level15"}) {
    auto& g = enter({{"level", level}});
    g._go_focus(g._desc.zones[0].id, true);
    step();
    SCOPED_TRACE(level);
    std::vector<std::string> toolbar;
    for (Tool t : g._desc.tools) toolbar.emplace_back(tool_id(t));
    EXPECT_THAT(keys(g.tool_buttons), ElementsAreArray(toolbar));
    Rect2 first = g.tool_buttons.begin()->second->screen_rect();
    Rect2 last = g.tool_buttons.rbegin()->second->screen_rect();
    EXPECT_NEAR(first.pos.x + last.end().x, 1080, 1.5);  // the row is centred
    EXPECT_GE(first.size.x, 110);
    EXPECT_GE(first.size.y, 146);
    for (auto& [t, b] : g.tool_buttons) {
      EXPECT_EQ(b->stars != nullptr, t == "cloth") << t;
      EXPECT_EQ(b->icon->name, "Icon");
      EXPECT_EQ(b->icon->parent()->name, "Holder");
      EXPECT_EQ(b->icon->parent()->parent()->name, "VB");
    }
    EXPECT_EQ(g.tool_buttons.at("cloth")->stars->text(), "★★");
    EXPECT_EQ(g.tool, "hand");
  }
}

TEST_F(LevelUi, PressingAToolButtonSelectsItAndLiftsItsIcon) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  g._go_focus("wide", true);
  g.tool_buttons.at("spray")->pressed.emit();
  settle();
  EXPECT_EQ(g.tool, "spray");
  ToolButton& spray = *g.tool_buttons.at("spray");
  ToolButton& hand = *g.tool_buttons.at("hand");
  EXPECT_NEAR(spray.icon->position.y, -8, 1e-3);
  EXPECT_NEAR(spray.icon->scale.x, 1.24, 1e-3);
  EXPECT_NEAR(hand.icon->position.y, 8, 1e-3);
  EXPECT_NEAR(hand.icon->scale.x, 1, 1e-3);
  EXPECT_GT(spray.glow->modulate.a, 0.6);
  EXPECT_EQ(hand.glow->modulate.a, 0);
}

TEST_F(LevelUi, AToolTipShowsOnceEverInFocusModeWithoutTutorial) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  g._select_tool("cloth");  // room mode: no tip, not marked
  EXPECT_THAT(gs->tips_seen, testing::Not(testing::Contains("cloth")));
  g._go_focus("wide", true);
  g._select_tool("cloth");
  EXPECT_EQ(hint(g), "Khăn lau: vuốt qua lại để lau bụi, vụn và bọt.");
  EXPECT_THAT(gs->tips_seen, testing::Contains("cloth"));
  g.hint_label->set_text("");
  g._select_tool("hand");
  g._select_tool("cloth");
  EXPECT_EQ(hint(g), "Tay: kéo đồ vật đến đúng chỗ ở góc màn hình.");  // the hand's, not the cloth's again

  // Saved: a later run shows nothing for the cloth; a running tutorial keeps every tip back.
  auto& again = enter({{"level", FIXTURE_LEVEL}});
  again._go_focus("wide", true);
  again.hint_label->set_text("");
  again._select_tool("cloth");
  EXPECT_EQ(hint(again), "");
  struct Quiet : TutorialOverlay {
    bool allow_zone(const std::string&) override { return true; }
  };
  again.tutorial = &again.add<Quiet>();
  again._select_tool("vacuum");
  EXPECT_EQ(hint(again), "");
  EXPECT_THAT(gs->tips_seen, testing::Not(testing::Contains("vacuum")));
}

TEST_F(LevelUi, DropTargetsTakeTheFourSlotsInTurn) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  const float W = 1080, B = 1920 - g.bottom_h;
  const Vec2 slot[4] = {{26, B - 128}, {W - 150, B - 128}, {26, B - 300}, {W - 150, B - 300}};
  struct Case {
    std::vector<std::string> shown;
    std::vector<Vec2> at;  // of the shown ones, in order
  };
  for (const Case& c : {Case{{"bin", "basin", "sink"}, {slot[0], slot[1], slot[2]}},
                        Case{{"bin", "basin", "sink", "box", "bag"}, {slot[0], slot[1], slot[2], slot[3], slot[3]}},
                        Case{{"box"}, {slot[0]}}}) {
    for (auto& [id, t] : g.targets) t->visible = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
    g._layout_targets();
    size_t i = 0;
    for (auto& [id, t] : g.targets) EXPECT_EQ(t->position, t->visible ? c.at[i++] : slot[0]) << id;
  }
  // Focusing a zone shows the targets its items still need, in the order of the definitions.
  g._go_focus("wide", true);
  std::vector<std::string> shown;
  for (auto& [id, t] : g.targets)
    if (t->visible) shown.push_back(id);
  EXPECT_THAT(shown, testing::ElementsAre("bin", "basin"));
  g._go_room(true);
  for (auto& [id, t] : g.targets) EXPECT_FALSE(t->visible) << id;
}

TEST_F(LevelUi, TheBarsKeepClearOfTheSafeAreaAndFollowTheScreenSize) {
  auto& g = enter({{"level", FIXTURE_LEVEL}}, {"--fake-cutout=40,30"});
  g._go_focus("wide", true);
  step();
  EXPECT_EQ(g.top_h, 216);
  EXPECT_EQ(g.bottom_h, 266);
  EXPECT_NEAR(g.top->screen_rect().pos.y, 56, 0.5);
  EXPECT_LE(g.top->screen_rect().end().y, g.top_h);
  EXPECT_NEAR(g.toolbar->screen_rect().end().y, 1920 - 44, 0.5);
  EXPECT_NEAR(g.toolbar->screen_rect().pos.y, 1920 - (g.bottom_h - 66), 0.5);
  EXPECT_NEAR(g.hint_panel->screen_rect().pos.y, 226, 0.5);
  EXPECT_NEAR(g.hint_panel->screen_rect().size.x, 630, 0.5);

  app->tree().set_visible_size({1080, 2340});
  step();
  EXPECT_NEAR(g.toolbar->screen_rect().end().y, 2340 - 44, 0.5);
  EXPECT_EQ(g.targets.at("bin")->position, (Vec2{26, 2340 - g.bottom_h - 128}));
  g._go_room(true);
  step();
  EXPECT_NEAR(g.room_banner->screen_rect().end().y, 2340 - 60, 0.5);
  EXPECT_NEAR(g.room_banner->screen_rect().pos.y, 2340 - 138, 0.5);
  EXPECT_FALSE(g.toolbar->visible);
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
    EXPECT_EQ(g.hint_panel->modulate.a, 0);  // fading in
    step(15);
    EXPECT_NEAR(g.hint_panel->modulate.a, 1, 1e-3) << c.request.dump();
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
    g.hint_label->set_text("");
    g._go_focus("wide", c.jump);
    EXPECT_EQ(hint(g), c.shows ? "Mẹo khu rộng." : "") << c.mode << c.jump;
  }
}

TEST_F(LevelUi, TheCursorTakesTheToolsIconAtItsSize) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  EXPECT_FALSE(g.cursor->visible);
  for (const char* t : {"cloth", "vacuum"}) {
    g._select_tool(t);
    Vec2 px = g.cursor->size;
    float k = g.cursor->scale.x;
    EXPECT_NEAR(std::max(px.x, px.y) * k, std::string(t) == "vacuum" ? 230 : 100, 1e-3) << t;
    Vec2 want = std::string(t) == "vacuum" ? Vec2{0.46f * px.x, -0.42f * px.y - 30 / k} : Vec2{-10, -70};
    EXPECT_NEAR(g.cursor->offset.x, want.x, 1e-3) << t;
    EXPECT_NEAR(g.cursor->offset.y, want.y, 1e-3) << t;
  }
}

TEST_F(LevelUi, TheTopBarCarriesPipsOfPlayableZonesAndTheCoins) {
  gs->coins = 321;
  auto& g = enter(daily({{"zones", {"top", "wide"}}}));
  step();
  std::vector<std::string> pips;
  for (const auto& [id, p] : g.top->pips) pips.push_back(id);
  EXPECT_THAT(pips, testing::ElementsAre("wide", "top"));  // file order
  EXPECT_EQ(g.top->coins->target(), 321);
  EXPECT_EQ(g.top->title->text(), "Phòng thử");
  g._go_focus("top", true);
  EXPECT_EQ(g.top->title->text(), "Khu trên cùng");
}

TEST_F(LevelUi, AFrameFillsAtMostFourScreens) {
  auto& g = enter({{"level", "level01"}});
  settle();
  EXPECT_LE(app->renderer().stats().overdraw(), 4.0);
  g._go_focus("table", true);
  settle();
  EXPECT_LE(app->renderer().stats().overdraw(), 4.0);
}

}  // namespace
}  // namespace mopli::test
