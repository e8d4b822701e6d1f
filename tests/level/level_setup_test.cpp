// Entering the level screen: the run request, the zen and job preparations, the world in its
// drawing order, the links between layers, and what an unknown level does.
#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <tuple>

#include "level/bg_extend.h"
#include "level/zone_marker.h"
#include "level_helpers.h"
#include "state/dict_read.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LevelSetup = LevelTest;

std::vector<std::string> child_names(const Node& n) {
  std::vector<std::string> out;
  for (const auto& c : n.children()) out.push_back(c->name);
  return out;
}

// What a run varies: every layer's offset, tile size and rect, every item's place and turn.
struct VariedParts {
  std::vector<std::tuple<Vec2, std::optional<double>, std::optional<std::array<double, 4>>>> layers;
  std::vector<std::pair<Vec2, float>> items;
  bool operator==(const VariedParts&) const = default;
};
VariedParts varied_parts(const LevelDesc& d) {
  VariedParts out;
  for (const LevelLayer& l : d.layers) out.layers.emplace_back(l.uv_offset, l.tile_px, l.rect);
  for (const LevelItem& it : d.items) out.items.emplace_back(it.pos, it.rot);
  return out;
}
VariedParts varied_parts(LevelScreen& g) { return varied_parts(g.run()->desc()); }

TEST_F(LevelSetup, AnEmptyRequestOpensTheFirstRoomAsAFullRun) {
  auto& g = enter();
  EXPECT_EQ(run().request().level_id, "level01");
  EXPECT_EQ(run_mode_id(run().request().mode), "full");
  EXPECT_EQ(run().mode(), ScreenMode::room);
  LevelDesc file = read_level(gs->level_data("level01")).level;
  EXPECT_EQ(varied_parts(g), varied_parts(file));
  EXPECT_EQ(run().desc().collectibles.size(), file.collectibles.size());
  EXPECT_EQ(sound->music_name(), "music_level");
  EXPECT_TRUE(gs->pending.empty());  // read, not cleared
}

TEST_F(LevelSetup, TheWorldIsBuiltInDrawingOrder) {
  gs->collection.clear();
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  const Node& world = *g.parts().world;
  const auto& kids = world.children();
  ASSERT_FALSE(kids.empty());
  EXPECT_NE(dynamic_cast<BgExtend*>(kids.front().get()), nullptr);
  // Layers on the room picture, then each built prop followed by its layers (a residue right
  // after its parent); the prop without a picture and its layer are left out.
  std::vector<std::string> names = child_names(world);
  EXPECT_THAT(names, ElementsAre("bg_extend", "wall_dust", "floor_mud", "floor_dust", "tall_spots", "sofa", "sofa_stain",
                                 "sofa_stain_res", "sofa_locked", "cushion", "cushion_dust", "wet_fx", "finds",
                                 "items", "markers", "fx", "uv_light"));
  EXPECT_THAT(child_names(*kids[12]), ElementsAre("col_photo"));  // the find with a host and picture
  EXPECT_THAT(child_names(*kids[13]), ElementsAre("mug", "can", "apple", "cup"));
  EXPECT_THAT(child_names(*kids[14]), ElementsAre("wide", "tall", "top", "floor"));

  // The find lies 6 px under its host and 64 px on its longer side.
  ASSERT_EQ(run().finds().size(), 1u);
  const Sprite& find = *g.parts().finds.at(run().finds().at(0).id);
  EXPECT_EQ(find.position, (Vec2{420, 1086}));
  EXPECT_NEAR(std::max(find.size.x, find.size.y) * find.scale.x, 64, 0.01);
  const RunItem& apple = run().items().at("apple");
  const Sprite& apple_sprite = *g.parts().items.at("apple");
  EXPECT_EQ(apple.home, (Vec2{720, 1752}));
  EXPECT_NEAR(apple_sprite.rotation, 70 * 3.14159265f / 180, 1e-4);
  EXPECT_NEAR(apple_sprite.size.x * apple_sprite.scale.x, 60, 0.01);
  EXPECT_FALSE(apple.removed);

  // A prop by height, mirrored; its layer over "rect" [0, 0, 1, 1] covers its picture exactly.
  const Sprite& cushion = *g.parts().props.at("cushion");
  EXPECT_TRUE(cushion.mirror_x);
  EXPECT_NEAR(cushion.size.y * cushion.scale.y, 120, 0.01);
  const Rect2 r = run().layers().at("cushion_dust")->rect;
  EXPECT_NEAR(r.size.y, 120, 0.01);
  EXPECT_NEAR(r.center().x, 812, 0.01);
  EXPECT_NEAR(r.center().y, 925, 0.01);
}

TEST_F(LevelSetup, LayersAreLinkedAndReportToTheRun) {
  enter({{"level", FIXTURE_LEVEL}});
  const auto& layers = run().layers();
  DirtLayer& mud = *layers.at("floor_mud");
  DirtLayer& dust = *layers.at("floor_dust");
  DirtLayer& stain = *layers.at("sofa_stain");
  DirtLayer& foam = *layers.at("sofa_stain_res");
  EXPECT_EQ(mud.falls_to, &dust);
  EXPECT_EQ(dust.blocker, &mud);
  EXPECT_EQ(layers.at("tall_spots")->falls_to, nullptr);  // names no built layer
  EXPECT_EQ(stain.residue, &foam);
  EXPECT_EQ(foam.source, &stain);
  EXPECT_EQ(foam.zone, "wide");
  EXPECT_EQ(foam.rect, stain.rect);
  EXPECT_EQ(foam.total, 0);
  EXPECT_EQ(run().desc().layer("sofa_stain_res")->tex, "dirt_foam");
  for (auto& [id, l] : layers) {
    EXPECT_EQ(l->finished.connection_count(), 1u) << id;
    EXPECT_EQ(l->reopened.connection_count(), 1u) << id;
  }
}

TEST_F(LevelSetup, ZenRunsWithTheSameSeedBuildTheSameRoomWithoutFinds) {
  auto zen = [&](int seed) {
    enter({{"level", FIXTURE_LEVEL}, {"mode", "zen"}, {"seed", seed}});
    return varied_parts(*g);
  };
  VariedParts a = zen(77);
  EXPECT_TRUE(run().finds().empty());
  EXPECT_TRUE(run().desc().collectibles.empty());
  Vec2 mug = g->parts().items.at("mug")->position;
  EXPECT_EQ(zen(77), a);
  EXPECT_EQ(g->parts().items.at("mug")->position, mug);
  EXPECT_NE(zen(78), a);
  // The level's own description stays as it was.
  EXPECT_EQ(array_at(gs->level_data(FIXTURE_LEVEL), "collectibles").size(), 2u);
}

TEST_F(LevelSetup, TaskZonesComeFromZonesOrZoneAndKeepOnlyLevelZones) {
  struct Case {
    const char* task;
    std::vector<std::string> zones;
  };
  for (Case c : {Case{R"({"zone": "tall"})", {"tall"}}, Case{R"({"zone": "x"})", {}},
                 Case{R"({"zones": ["floor", "x", "wide", "floor"], "zone": "tall"})", {"floor", "wide"}},
                 Case{R"({})", {}}}) {
    enter(daily(parse_json(c.task)));
    EXPECT_EQ(run().task_zones(), c.zones) << c.task;
  }
  // None of the task's zones in the level: every zone is done and no marker shows.
  EXPECT_EQ(run().zones().size(), 4u);
  for (auto& [id, z] : run().zones()) {
    EXPECT_TRUE(z.done) << id;
    EXPECT_FALSE(g->parts().markers.at(id)->visible) << id;
  }
}

TEST_F(LevelSetup, JobRunsPlayOnlyTheTaskZones) {
  gs->collection.clear();
  auto& g = enter(daily({{"zones", {"wide", "floor"}}, {"seed", 9}, {"hard", 1.2}, {"collectible", "col_key"}}));
  LevelRun& run = this->run();
  for (auto& [id, l] : run.layers()) {
    bool task_zone = l->zone == "wide" || l->zone == "floor";
    EXPECT_EQ(l->total > 0, task_zone && !l->source) << id;
  }
  EXPECT_DOUBLE_EQ(run.layers().at("sofa_stain")->hardness, 1.5 * 1.2);
  EXPECT_DOUBLE_EQ(run.layers().at("floor_mud")->hardness, 1.2);
  EXPECT_EQ(run.items().find("cup"), run.items().end());
  EXPECT_EQ(run.items().size(), 3u);
  EXPECT_TRUE(run.zones().at("tall").done);
  EXPECT_FALSE(g.parts().markers.at("tall")->visible);
  EXPECT_FALSE(run.zones().at("wide").done);
  EXPECT_TRUE(g.parts().markers.at("wide")->visible);
  // The task's find hides under one of the kept items, and the task remembers its zone.
  ASSERT_EQ(run.finds().size(), 1u);
  EXPECT_EQ(run.finds()[0].id, "col_key");
  const LevelCollectible& col = run.desc().collectibles.at(0);
  std::string host = col.under;
  EXPECT_EQ(run.find_zone(), run.items().at(host).desc->zone);
  // The same task builds the same room.
  VariedParts first = varied_parts(g);
  enter(daily({{"zones", {"wide", "floor"}}, {"seed", 9}, {"hard", 1.2}, {"collectible", "col_key"}}));
  EXPECT_EQ(varied_parts(*this->g), first);
}

TEST_F(LevelSetup, AJobRunHidesNoFindAlreadyOwnedOrWithoutItems) {
  gs->collection = {"col_key"};
  enter(daily({{"zone", "wide"}, {"collectible", "col_key"}}));
  EXPECT_TRUE(run().finds().empty());
  EXPECT_TRUE(run().find_zone().empty());
  gs->collection.clear();
  enter(daily({{"zone", "top"}, {"collectible", "col_key"}}));  // the top zone holds no item
  EXPECT_TRUE(run().finds().empty());
  EXPECT_TRUE(run().items().empty());
}

TEST_F(LevelSetup, AFullRunSkipsFindsAlreadyOwned) {
  gs->collection = {"col_photo"};
  enter({{"level", FIXTURE_LEVEL}});
  EXPECT_TRUE(run().finds().empty());
}

TEST_F(LevelSetup, DecorationsOfThePlayerAndOfTheRunningEventStandInTheirRoom) {
  gs->owned_decor = {"decor_vase", "decor_fruitbowl", "decor_xmas_tree", "decor_nonexistent"};
  auto& g = enter();
  std::vector<std::string> names = child_names(*g.parts().world);
  EXPECT_THAT(names, testing::Contains("decor_vase"));
  EXPECT_THAT(names, testing::Not(testing::Contains("decor_fruitbowl")));  // another room's
  EXPECT_THAT(names, testing::Not(testing::Contains("decor_xmas_tree")));  // its event is not running
}

TEST_F(LevelSetup, AnUnknownLevelGoesBackToTownWithOneLine) {
  testing::internal::CaptureStdout();
  enter({{"level", "level99"}});
  step();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_THAT(out, HasSubstr("[level] level \"level99\" has no description"));
  EXPECT_EQ(screen_name(), "scenes/hub");
  EXPECT_TRUE(gs->pending.empty());
}

TEST_F(LevelSetup, TheLevelFilesContentErrorsPrintOneLineEach) {
  testing::internal::CaptureStdout();
  enter({{"level", FIXTURE_LEVEL}});
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_THAT(out, HasSubstr("[level] levels/level16.json: layers[tall_spots].falls_to: unknown layer \"nowhere\"\n"));
  EXPECT_THAT(out, HasSubstr("[level] levels/level16.json: collectibles[col_key].under: unknown item \"no_such_item\"\n"));
}

TEST_F(LevelSetup, PerfPrintsTheLoadTime) {
  testing::internal::CaptureStdout();
  enter({{"level", "level01"}}, {"--perf"});
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex(R"(\[perf\] load level01: [0-9]+ ms)"));
}

TEST_F(LevelSetup, TheTutorialIsWantedOnlyOnTheFirstFullRunOfTheFirstRoom) {
  struct Case {
    const char* level;
    const char* mode;
    bool done;
    std::vector<std::string> args;
    bool wanted;
  };
  for (const Case& c : {Case{"level01", "full", false, {}, true}, Case{"level01", "zen", false, {}, false},
                        Case{"level01", "full", true, {}, false}, Case{"level02", "full", false, {}, false},
                        Case{"level01", "full", false, {"--bot"}, false},
                        Case{"level01", "full", false, {"--bot", "--tutorial"}, true},
                        Case{"level02", "zen", true, {"--tutorial-probe"}, true}}) {
    gs->tutorial_done = c.done;
    enter({{"level", c.level}, {"mode", c.mode}}, c.args);
    EXPECT_EQ(g->tutorial_wanted(), c.wanted) << c.level << " " << c.mode << " " << c.done << " " << c.args.size();
  }
}

}  // namespace
}  // namespace mopli::test
