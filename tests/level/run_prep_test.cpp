// The zen and job preparations of a level description.
#include "level/run_prep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace mopli {
namespace {

// What vary_layer changes.
auto varied_of(const LevelLayer& l) { return std::tuple(l.uv_offset, l.tile_px, l.rect); }

LevelDesc level_of(const char* json) { return read_level(parse_json(json)).level; }

LevelLayer layer_of(const char* json) {
  Dict level = Dict::object();
  level["layers"] = Dict::array({parse_json(json)});
  return read_level(level).level.layers.at(0);
}

// Two zones, each with a tiled layer, a layer on a prop and an item; a find under the mug.
const char* ROOM = R"({
  "zones": [{"id": "a"}, {"id": "b"}],
  "layers": [{"id": "a_dust", "zone": "a", "tile_px": 100, "hardness": 2},
             {"id": "a_ring", "zone": "a", "rect": [0.2, 0.1, 0.5, 0.4]},
             {"id": "b_dust", "zone": "b", "tile_px": 100, "hardness": 2},
             {"id": "b_ring", "zone": "b", "rect": [0.2, 0.1, 0.5, 0.4]}],
  "items": [{"id": "mug", "zone": "a", "pos": [100, 200]}, {"id": "can", "zone": "b", "pos": [300, 400]},
            {"id": "cup", "zone": "a", "pos": [500, 600], "rot": 10}],
  "collectibles": [{"id": "col_photo", "under": "mug"}]
})";

TEST(LevelVary, ShiftsRectsRetilesTiledLayersAndLeavesTheRestAlone) {
  struct Case {
    const char* entry;
    bool changes, draws;
  };
  for (Case c : {Case{R"({"tile_px": 100})", true, true}, Case{R"({"tile_px": 100, "locked_by": "x"})", true, true},
                 Case{R"({"rect": [0.2, 0.1, 0.5, 0.4]})", true, true},
                 Case{R"({"rect": [0.2, 0.1, 0.5, 0.4], "locked_by": "x"})", false, false},
                 Case{R"({"rect": [0.2, 0.1, 0.5, 0.4], "empty": true})", false, false},
                 Case{R"({"world_rect": [0, 0, 10, 10]})", false, false},
                 Case{R"({"rect": [0, 0, 1, 1]})", false, true}}) {  // too wide to move inside its prop
    LevelLayer layer = layer_of(c.entry);
    LevelLayer before = layer;
    Rng rng(5), untouched(5);
    vary_layer(layer, rng);
    EXPECT_EQ(varied_of(layer) != varied_of(before), c.changes) << c.entry;
    EXPECT_EQ(rng.next_u32() != untouched.next_u32(), c.draws) << c.entry;
    if (layer.tile_px) {
      EXPECT_GE(*layer.tile_px, 80);
      EXPECT_LT(*layer.tile_px, 125);
      EXPECT_NE(layer.uv_offset, before.uv_offset);
    }
    if (c.changes && before.rect) {
      const auto& r = *layer.rect;
      EXPECT_NEAR(r[2] - r[0], 0.3, 1e-9);
      EXPECT_GE(r[0], 0.08);
      EXPECT_LE(r[0], 0.32);
      EXPECT_EQ(r[1], 0.1);
      EXPECT_EQ(r[3], 0.4);
    }
  }
}

TEST(RunPrep, ZenVariesEveryLayerAndItemBySeedAndHidesNoFind) {
  LevelDesc file = level_of(ROOM);
  Rng r1(77), r2(77), r3(78);
  LevelDesc a = prepare_zen(file, r1), again = prepare_zen(file, r2), other = prepare_zen(file, r3);
  EXPECT_TRUE(a.collectibles.empty());
  for (size_t i = 0; i < file.layers.size(); ++i) {
    EXPECT_EQ(a.layers[i].rect, again.layers[i].rect);
    EXPECT_EQ(a.layers[i].tile_px, again.layers[i].tile_px);
    EXPECT_FALSE(a.layers[i].rect == file.layers[i].rect && a.layers[i].tile_px == file.layers[i].tile_px) << i;
  }
  for (size_t i = 0; i < file.items.size(); ++i) {
    EXPECT_EQ(a.items[i].pos, again.items[i].pos);
    EXPECT_NE(a.items[i].pos, file.items[i].pos);
    EXPECT_NE(a.items[i].pos, other.items[i].pos);
    EXPECT_LE(std::abs(a.items[i].pos.x - file.items[i].pos.x), 22);
    EXPECT_LE(std::abs(a.items[i].pos.y - file.items[i].pos.y), 12);
    EXPECT_LE(std::abs(a.items[i].rot - file.items[i].rot), 25);
  }
}

TEST(RunPrep, AJobEmptiesTheOtherZonesAndHidesTheKeepsakeInItsOwn) {
  LevelDesc file = level_of(ROOM);
  Rng rng(9);
  JobLevel job = prepare_job(file, {{"a"}, 1.5, "col_key"}, rng);
  const LevelDesc& d = job.level;
  ASSERT_EQ(d.layers.size(), 4u);
  for (const char* id : {"a_dust", "a_ring"}) {
    EXPECT_FALSE(d.layer(id)->empty) << id;
    EXPECT_NE(varied_of(*d.layer(id)), varied_of(*file.layer(id))) << id;
  }
  EXPECT_DOUBLE_EQ(d.layer("a_dust")->hardness, 3);
  EXPECT_DOUBLE_EQ(d.layer("a_ring")->hardness, 1.5);
  for (const char* id : {"b_dust", "b_ring"}) {
    const LevelLayer& l = *d.layer(id);
    const LevelLayer& was = *file.layer(id);
    EXPECT_TRUE(l.empty) << id;
    EXPECT_EQ(l.hardness, was.hardness) << id;
    EXPECT_EQ(l.rect, was.rect) << id;
    EXPECT_EQ(l.tile_px, was.tile_px) << id;
  }
  // An emptied tiled layer covers its rectangle whole, as one the file marks empty does.
  EXPECT_DOUBLE_EQ(d.layer("b_dust")->coverage_value(), 1.0);
  EXPECT_DOUBLE_EQ(d.layer("a_dust")->coverage_value(), 0.88);

  ASSERT_EQ(d.items.size(), 2u);
  EXPECT_EQ(d.items[0].id, "mug");
  EXPECT_EQ(d.items[1].id, "cup");
  ASSERT_EQ(d.collectibles.size(), 1u);
  EXPECT_EQ(d.collectibles[0].id, "col_key");
  EXPECT_TRUE(d.item(d.collectibles[0].under));
  EXPECT_EQ(job.keepsake_zone, "a");
}

TEST(RunPrep, AJobWithoutAKeepsakeOrItemsHidesNothingAndKeepsHardness) {
  LevelDesc file = level_of(ROOM);
  Rng rng(9);
  JobLevel plain = prepare_job(file, {{"a", "b"}, std::nullopt, ""}, rng);
  EXPECT_TRUE(plain.level.collectibles.empty());
  EXPECT_EQ(plain.keepsake_zone, "");
  EXPECT_EQ(plain.level.items.size(), 3u);
  EXPECT_DOUBLE_EQ(plain.level.layer("b_dust")->hardness, 2);
  JobLevel bare = prepare_job(file, {{"x"}, std::nullopt, "col_key"}, rng);
  EXPECT_TRUE(bare.level.items.empty());
  EXPECT_TRUE(bare.level.collectibles.empty());
  EXPECT_EQ(bare.keepsake_zone, "");
}

}  // namespace
}  // namespace mopli
