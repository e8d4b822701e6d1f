// How a run flows for a player: presses while the camera leaves a zone that came clean, the
// bar's title through the pause, drop targets that keep their place and stay for a landing,
// direct messages that keep the panel, and glints over the last specks of a zone.
#include <gmock/gmock.h>

#include "level/level_framing.h"
#include "level/level_widgets.h"
#include "level_helpers.h"
#include "platform/widgets/label.h"
#include "ui/top_bar.h"

namespace mopli::test {
namespace {

class LevelFlow : public LevelTest {
 protected:
  // The fixture room in a full run, the intro over, every first-use tip seen.
  LevelRun& ready() {
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    enter({{"level", FIXTURE_LEVEL}});
    step(int(4.7 / App::FRAME_SEC));  // the intro keeps the panel for 4 s
    return run();
  }
  void tap(Vec2 w) {
    run().press(w);
    run().release(w);
  }
  std::string hint() const { return g->parts().hint_label->text(); }
  const std::string& title() const { return g->parts().top->title->text(); }
  Vec2 marker(const std::string& zone) const { return g->run()->desc().zone(zone)->marker; }
  // Cleans the focused zone and waits out the pause after it.
  void clean_focused_and_wait(const std::string& zone) {
    clean_zone(run(), zone);
    ASSERT_EQ(run().mode(), ScreenMode::busy);
    step(int((LevelRun::ZONE_PAUSE_SEC + 0.05) / App::FRAME_SEC));
    ASSERT_EQ(run().mode(), ScreenMode::room);
  }
};

TEST_F(LevelFlow, PressesWhileTheCameraLeavesACleanZoneDoNotEnterItAgain) {
  LevelRun& r = ready();
  tap(marker("tall"));
  ASSERT_EQ(r.cur_zone(), "tall");
  clean_focused_and_wait("tall");
  tap(marker("tall"));  // the camera is still on its way out
  EXPECT_EQ(r.mode(), ScreenMode::room);
  tap(marker("wide"));  // another zone may be chosen at once
  EXPECT_EQ(r.cur_zone(), "wide");
  r.go_room(true);
  step(int(framing::MOVE_SEC / App::FRAME_SEC) + 2);
  tap(marker("tall"));  // once the camera has left, a clean zone opens again
  EXPECT_EQ(r.cur_zone(), "tall");
}

TEST_F(LevelFlow, TheBarNamesTheZoneUntilTheCameraLeavesIt) {
  LevelRun& r = ready();
  tap(marker("tall"));
  const std::string zone_name = r.desc().zone("tall")->name;
  EXPECT_EQ(title(), zone_name);
  clean_zone(r, "tall");
  step(int(1.0 / App::FRAME_SEC));  // within the pause, the zone is still framed
  EXPECT_EQ(title(), zone_name);
  step(int(0.4 / App::FRAME_SEC));
  EXPECT_EQ(r.mode(), ScreenMode::room);
  EXPECT_EQ(title(), r.desc().title);
}

// The left-handed layout puts the first drop target in the lower right corner.
TEST_F(LevelFlow, LeftHandedTargetsStartOnTheRight) {
  gs->left_handed = true;
  LevelRun& r = ready();
  r.focus("wide", true);
  DropTarget& bin = *g->parts().targets.at("bin");
  EXPECT_EQ(bin.position, framing::target_slot({1080, 1920}, g->bottom_h(), 0, true));
  EXPECT_GT(bin.position.x, 540);
}

TEST_F(LevelFlow, TargetsKeepTheirSlotAndStayUntilTheLandingHasPlayed) {
  LevelRun& r = ready();
  r.focus("wide", true);
  const auto& targets = g->parts().targets;
  DropTarget& bin = *targets.at("bin");
  DropTarget& basin = *targets.at("basin");
  ASSERT_TRUE(bin.visible && basin.visible);
  Vec2 basin_at = basin.position;
  EXPECT_EQ(bin.position, framing::target_slot({1080, 1920}, g->bottom_h(), 0));
  EXPECT_EQ(basin_at, framing::target_slot({1080, 1920}, g->bottom_h(), 1));

  r.put_away("can");
  r.put_away("ghost_item");  // the bin's last item
  EXPECT_TRUE(bin.visible);  // it takes the item's landing first
  step(int(0.7 / App::FRAME_SEC));
  EXPECT_FALSE(bin.visible);
  EXPECT_TRUE(basin.visible);
  EXPECT_EQ(basin.position, basin_at);  // it does not move into the freed slot
  g->services().app.tree().size_changed.emit();
  EXPECT_EQ(basin.position, basin_at);
}

TEST_F(LevelFlow, ADirectMessageKeepsThePanelAndThrottledHintsWait) {
  LevelRun& r = ready();
  tap(marker("tall"));
  gs->tips_seen.clear();
  r.select_tool(Tool::vacuum);  // its first-use tip is a direct message of 3 s
  const std::string tip = hint();
  ASSERT_EQ(tip, "Máy hút bụi: giữ và rê để hút vụn, cát, bụi.");
  Vec2 spot = r.desc().zone("tall")->view.center();
  int shown = r.hints_shown;
  for (int i = 0; i < 3; ++i) {  // a wrong tool on the spots: a throttled hint
    r.press(spot);
    r.drag(spot + Vec2{60, 0});
    r.release(spot + Vec2{60, 0});
    step(int(0.5 / App::FRAME_SEC));
    EXPECT_EQ(hint(), tip);
  }
  EXPECT_EQ(r.hints_shown, shown);  // kept back, not counted
  step(int(2.0 / App::FRAME_SEC));
  r.press(spot);
  r.drag(spot + Vec2{60, 0});
  r.release(spot + Vec2{60, 0});
  EXPECT_NE(hint(), tip);
  EXPECT_EQ(r.hints_shown, shown + 1);
}

TEST_F(LevelFlow, TheLastSpecksOfANearlyCleanZoneGlintUntilTheNextStroke) {
  LevelRun& r = ready();
  r.focus("tall", true);
  DirtLayer& spots = *r.layers().at("tall_spots");
  // All but a few cells clean: the zone (the spots and the cup) is above nine tenths.
  r.put_away("cup");
  for (size_t i = 0; i < spots.amount.size(); ++i)
    if (i % 40) spots.amount[i] = 0;
  spots.total = 0;
  for (float a : spots.amount) spots.total += a;
  ASSERT_GT(r.zone_progress("tall"), LevelRun::SPECKS_FROM);
  ASSERT_FALSE(spots.dirty_spots(4).empty());
  EXPECT_FALSE(r.specks_due());
  Node* fx = nullptr;
  for (const auto& c : g->parts().world->children())
    if (c->name == "fx") fx = c.get();
  ASSERT_NE(fx, nullptr);
  step(int((LevelRun::SPECKS_IDLE_SEC + 0.2) / App::FRAME_SEC));
  EXPECT_TRUE(r.specks_due());
  EXPECT_FALSE(fx->children().empty());  // glints over what is left
  r.press(spots.rect.center());
  EXPECT_FALSE(r.specks_due());
  r.release(spots.rect.center());
}

}  // namespace
}  // namespace mopli::test
