// The run's own surface on the fixture room: its commands and the typed events they give, in
// the order a screen receives them, with the drop target chosen by the run's hook and the
// pause after a zone run by tick() alone.
#include <gmock/gmock.h>

#include <algorithm>

#include "level_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;

class RunEvents : public LevelTest {
 protected:
  // The fixture room, every first-use tip already seen, its events written to `events`.
  LevelRun& ready() {
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    enter({{"level", FIXTURE_LEVEL}});
    watch(run());
    return run();
  }
  void watch(LevelRun& r) {
    auto log = [this](std::string e) { events.push_back(std::move(e)); };
    r.tool_selected.connect([=](Tool t) { log("tool " + std::string(tool_id(t))); });
    r.stroke_started.connect([=](Vec2) { log("stroke_started"); });
    r.moved.connect([=](Vec2, Vec2) { log("moved"); });
    r.stamped.connect([=, this](const StampReport& s) {
      double taken = 0;
      for (const LayerTake& t : s.takes) taken += t.removed;
      stamps.push_back({s.at, s.radius, s.removed, taken});
      std::string e = "stamped " + std::string(tool_id(s.tool));
      for (const LayerTake& t : s.takes) e += " " + t.layer->id;
      log(e);
    });
    r.stroke_ended.connect([=] { log("stroke_ended"); });
    r.item_lifted.connect([=](RunItem& it) { log("item_lifted " + it.id()); });
    r.item_returned.connect([=](RunItem& it) { log("item_returned " + it.id()); });
    r.item_placed.connect([=](RunItem& it, const std::string& target) { log("item_placed " + it.id() + " " + target); });
    r.layer_finished.connect([=](DirtLayer& l) { log("layer_finished " + l.id); });
    r.layer_reopened.connect([=](DirtLayer& l, bool zone) { log("layer_reopened " + l.id + (zone ? " zone" : "")); });
    r.coins_gained.connect([=](int64_t n) { log("coins " + std::to_string(n)); });
    r.zone_done.connect([=](const std::string& z) { log("zone_done " + z); });
    r.finishing.connect([=] { log("finishing"); });
  }
  // The centre of a dirty cell of the layer, clear of every item.
  Vec2 dirty_spot(const std::string& layer_id) {
    const DirtLayer& l = *run().layers().at(layer_id);
    for (int i = 0; i < l.gw * l.gh; ++i) {
      Vec2 at = l.rect.pos + Vec2{float(i % l.gw) + 0.5f, float(i / l.gw) + 0.5f} * DirtLayer::CELL;
      bool clear = std::none_of(run().items().begin(), run().items().end(),
                                [&](const auto& kv) { return kv.second.box().grow(60).has_point(at); });
      if (l.amount[i] > 0.5f && clear) return at;
    }
    ADD_FAILURE() << layer_id << " has no dirt clear of the items";
    return l.rect.center();
  }
  static int first_cell(const DirtLayer& l) {
    return int(std::find(l.surface.begin(), l.surface.end(), 1) - l.surface.begin());
  }

  std::vector<std::string> events;
  struct Stamp {
    Vec2 at;
    float radius;
    double removed, taken;  // the report's total and the sum of its takes
  };
  std::vector<Stamp> stamps;
};

TEST_F(RunEvents, AStrokeReportsItsStartItsMotionsEachStampAndItsEnd) {
  LevelRun& run = ready();
  run.focus("tall", true);
  run.select_tool(Tool::cloth);
  Vec2 at = dirty_spot("tall_spots");
  const float step = LevelRun::STAMP_STEP * run.tool_radius(Tool::cloth);
  run.press(at);
  EXPECT_TRUE(run.pressing());
  run.drag(at + Vec2{0, 0.5f * step});  // short of a step: a motion without a stamp
  run.drag(at + Vec2{0, 1.01f * step});
  run.release(at + Vec2{0, 1.01f * step});
  EXPECT_FALSE(run.pressing());
  EXPECT_THAT(events, ElementsAre("tool cloth", "stroke_started", "stamped cloth tall_spots", "moved", "moved",
                                  "stamped cloth tall_spots", "stroke_ended"));
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps[0].at, at);
  EXPECT_EQ(stamps[1].at, (at + Vec2{0, 1.01f * step}));
  for (const Stamp& s : stamps) {
    EXPECT_EQ(s.radius, run.tool_radius(Tool::cloth));
    EXPECT_GT(s.removed, 0);
    EXPECT_DOUBLE_EQ(s.taken, s.removed);
  }

  // Going to the room cuts a stroke short: the motion and the release after it do nothing.
  events.clear();
  Vec2 again = dirty_spot("tall_spots");
  run.press(again);
  run.go_room(true);
  EXPECT_FALSE(run.pressing());
  run.drag(again + Vec2{0, 3 * step});
  run.release(again);
  EXPECT_THAT(events, ElementsAre("stroke_started", "stamped cloth tall_spots", "stroke_ended"));
}

TEST_F(RunEvents, AnItemGoesWhereTheTargetHookSaysAndCompletesItsZone) {
  LevelRun& run = ready();
  run.focus("floor", true);
  empty_layer(*run.layers().at("floor_mud"));
  empty_layer(*run.layers().at("floor_dust"));
  std::string target_here;
  run.target_at = [&](Vec2) { return target_here; };
  const RunItem& apple = run.items().at("apple");
  events.clear();

  run.press(apple.home);
  ASSERT_EQ(run.held(), &apple);
  EXPECT_TRUE(apple.lifted);
  run.drag(apple.home + Vec2{0, -10});
  Vec2 carried = apple.pos;
  run.drag(apple.home + Vec2{100, -210});
  EXPECT_EQ(apple.pos, (carried + Vec2{100, -200}));  // it rides with the finger
  target_here = "basin";  // another item's target
  run.release(apple.home + Vec2{100, -200});
  EXPECT_EQ(run.held(), nullptr);
  EXPECT_EQ(apple.pos, apple.home);
  EXPECT_EQ(apple.scale, 1);
  EXPECT_FALSE(apple.removed);

  run.press(apple.home);
  target_here = "bin";
  run.release(apple.home);
  EXPECT_TRUE(apple.removed);
  EXPECT_EQ(run.mode(), ScreenMode::busy);
  EXPECT_THAT(events, ElementsAre("item_lifted apple", "moved", "moved", "stroke_ended", "item_returned apple",  //
                                  "item_lifted apple", "stroke_ended", "item_placed apple bin", "coins 5",
                                  "coins 20", "zone_done floor"));
}

TEST_F(RunEvents, LayersAndZonesReportTheirProgressAndWhetherFallenDirtReopenedAZone) {
  LevelRun& run = ready();
  DirtLayer& dust = *run.layers().at("floor_dust");
  DirtLayer& spots = *run.layers().at("tall_spots");
  clean_zone(run, "floor");
  dust._add_cell(first_cell(dust), 0.5);  // on a zone that was done
  empty_layer(spots);
  spots._add_cell(first_cell(spots), 0.5);  // on a zone still open: its cup is out
  empty_layer(dust);
  EXPECT_THAT(events, ElementsAre("layer_finished floor_mud", "coins 3", "layer_finished floor_dust", "coins 3",
                                  "item_placed apple bin", "coins 5", "coins 20", "zone_done floor",
                                  "layer_reopened floor_dust zone",  //
                                  "layer_finished tall_spots", "coins 3", "layer_reopened tall_spots",
                                  "layer_finished floor_dust", "coins 3", "coins 20", "zone_done floor"));
  EXPECT_EQ(run.mode(), ScreenMode::room);
}

TEST_F(RunEvents, TicksEndTheZonePauseAndTheLastZoneFinishesTheRunOnce) {
  LevelRun& run = ready();
  for (const char* z : {"wide", "top", "floor"}) clean_zone(run, z);
  run.focus("tall", true);
  events.clear();
  clean_zone(run, "tall");
  ASSERT_EQ(run.mode(), ScreenMode::busy);
  EXPECT_TRUE(run.all_done());

  // The pause takes no press and no way back; only its own time ends it.
  run.press(run.desc().zone("tall")->marker);
  EXPECT_FALSE(run.pressing());
  EXPECT_EQ(run.back(), BackAction::none);
  run.tick(LevelRun::ZONE_PAUSE_SEC - 0.05);
  EXPECT_EQ(run.mode(), ScreenMode::busy);
  EXPECT_THAT(events, testing::Not(testing::Contains("finishing")));
  run.tick(0.1);
  EXPECT_EQ(run.mode(), ScreenMode::done);
  run.check_zone("tall");
  run.tick(LevelRun::ZONE_PAUSE_SEC);
  EXPECT_EQ(std::count(events.begin(), events.end(), "finishing"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "zone_done tall"), 1);
  run.press(run.desc().zone("tall")->marker);
  EXPECT_EQ(run.mode(), ScreenMode::done);
  EXPECT_FALSE(run.pressing());
}

}  // namespace
}  // namespace mopli::test
