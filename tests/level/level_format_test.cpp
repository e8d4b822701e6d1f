#include "level/level_format.h"

#include <gtest/gtest.h>

#include <functional>

#include "level/level_framing.h"
#include "level/zone_marker.h"
#include "platform/content.h"
#include "platform/text.h"

using namespace mopli;

namespace {

// The smallest level that reads without problems; tests patch it.
Dict minimal() {
  return parse_json(R"({
    "world": [1080, 1920], "background": "room", "title": "Phòng", "tools": ["hand", "cloth", "sponge"],
    "zones": [{"id": "z", "name": "Khu", "marker": [500, 600], "view": [0, 0, 1080, 1500]}],
    "props": [{"id": "desk", "tex": "desk", "width": 400, "center": [500, 900]}],
    "layers": [{"id": "dust", "zone": "z", "tex": "dirt_dust", "world_rect": [100, 200, 100, 50]},
               {"id": "ring", "zone": "z", "tex": "dirt_coffee", "on": "desk", "rect": [0, 0, 1, 1],
                "residue": {"tex": "dirt_foam", "tools": ["cloth"], "zone": "other", "empty": false}}],
    "items": [{"id": "can", "tex": "can", "width": 80, "pos": [400, 800], "zone": "z", "target": "bin",
               "name": "Lon"}]
  })");
}

std::string problems_of(const LevelRead& r) {
  std::string s;
  for (const auto& p : r.problems) s += p.path + ": " + p.what + "\n";
  return s;
}

}  // namespace

TEST(LevelFormat, MinimalLevelTakesEveryDefault) {
  LevelRead r = read_level(minimal());
  ASSERT_TRUE(r.ok()) << problems_of(r);
  const LevelDesc& d = r.level;
  EXPECT_EQ(d.world, Vec2(1080, 1920));
  EXPECT_EQ(d.intro, "");
  EXPECT_EQ(d.owner, "");
  EXPECT_TRUE(d.collectibles.empty());

  const LevelZone& z = d.zones[0];
  EXPECT_EQ(z.icon, "");
  EXPECT_EQ(z.material, "wood");
  EXPECT_EQ(z.view, Rect2(0, 0, 1080, 1500));

  const LevelLayer& dust = d.layers[0];
  EXPECT_EQ(dust.label, "dust");
  EXPECT_EQ(dust.on, "bg");
  EXPECT_EQ(dust.tools, std::vector<Tool>{Tool::cloth});
  EXPECT_EQ(dust.hardness, 1.0f);
  EXPECT_FALSE(dust.needs_wet || dust.hidden || dust.empty || dust.clip);
  EXPECT_EQ(dust.material, "wood");
  EXPECT_EQ(dust.fall_gain, 0.5f);
  EXPECT_EQ(dust.tile, Vec2(1, 1));
  EXPECT_EQ(dust.edge_fade, 0.06f);
  EXPECT_EQ(dust.coverage_value(), 1.0f);
  EXPECT_EQ(dust.density, 1.0f);
  EXPECT_FALSE(dust.residue);

  // The residue gets its id, zone, emptiness and material from its parent whatever it says.
  const LevelLayer& res = *d.layers[1].residue;
  EXPECT_EQ(res.id, "ring_res");
  EXPECT_EQ(res.zone, "z");
  EXPECT_TRUE(res.empty);
  EXPECT_EQ(res.material, "wood");
  EXPECT_EQ(res.label, "ring_res");
  EXPECT_EQ(d.layer("ring_res"), &res);

  EXPECT_EQ(d.items[0].material, "paper");
  EXPECT_EQ(d.items[0].rot, 0.0f);
  EXPECT_EQ(d.items[0].reveals, "");

  // Without "drop": the bin, then the basin with its default picture and caption.
  ASSERT_EQ(d.drops.size(), 2u);
  EXPECT_EQ(d.drops[0].id, "bin");
  EXPECT_EQ(d.drops[0].tex, "bin");
  EXPECT_EQ(d.drops[0].name, "Thùng rác");
  EXPECT_EQ(d.drops[1].id, "basin");
  EXPECT_EQ(d.drops[1].tex, "basin");
  EXPECT_EQ(d.drops[1].name, "Thau rửa");
}

TEST(LevelFormat, BasinKeysAndExplicitDropTargets) {
  Dict j = minimal();
  j["targets"] = {{"basin", "sink_tub"}};
  j["basin_name"] = "Bồn rửa";
  LevelRead r = read_level(j);
  ASSERT_TRUE(r.ok()) << problems_of(r);
  EXPECT_EQ(r.level.drops[1].tex, "sink_tub");
  EXPECT_EQ(r.level.drops[1].name, "Bồn rửa");

  j["drop"] = parse_json(R"([{"id": "box", "tex": "box", "name": "Hộp"},
                             {"id": "bin", "tex": "bin", "name": "Thùng", "sound": "soft"}])");
  r = read_level(j);
  ASSERT_TRUE(r.ok()) << problems_of(r);
  ASSERT_EQ(r.level.drops.size(), 2u);  // exactly the file's entries
  EXPECT_EQ(r.level.drops[0].sound, "box");
  EXPECT_EQ(r.level.drops[1].sound, "soft");
}

TEST(LevelFormat, DefaultsThatDependOnTheLayerAndItsRectangle) {
  struct Case {
    const char* extra;  // keys added to a layer entry
    Vec2 rect_size;
    float coverage, edge_px;
    Vec2 tile;
  };
  const Case cases[] = {
      {"{}", {100, 50}, 1.0f, 15, {1, 1}},
      {"{}", {1000, 800}, 1.0f, 70, {1, 1}},
      {R"({"edge_fade": 0})", {100, 50}, 1.0f, 0, {1, 1}},  // a picture layer
      {R"({"edge_fade": 0, "edge_px": 12})", {100, 50}, 1.0f, 12, {1, 1}},
      {R"({"tile_px": 64})", {640, 320}, 0.88f, 70, {10, 5}},
      {R"({"tile_px": 64, "edge_fade": 0})", {640, 320}, 0.88f, 70, {10, 5}},  // tiled is never a picture layer
      {R"({"tile_px": 64, "empty": true})", {640, 320}, 1.0f, 70, {10, 5}},
      {R"({"tile_px": 64, "hidden": true})", {640, 320}, 1.0f, 70, {10, 5}},
      {R"({"tile_px": 64, "coverage": 0.5})", {640, 320}, 0.5f, 70, {10, 5}},
      {R"({"tile": [3, 2]})", {640, 320}, 1.0f, 70, {3, 2}},
  };
  for (const auto& c : cases) {
    Dict j = minimal();
    j["layers"][0].update(parse_json(c.extra));
    LevelRead r = read_level(j);
    ASSERT_TRUE(r.ok()) << c.extra << "\n" << problems_of(r);
    const LevelLayer& l = r.level.layers[0];
    EXPECT_FLOAT_EQ(l.coverage_value(), c.coverage) << c.extra;
    EXPECT_FLOAT_EQ(l.edge_px_for(c.rect_size), c.edge_px) << c.extra;
    EXPECT_EQ(l.tile_for(c.rect_size), c.tile) << c.extra;
  }
}

TEST(LevelFormat, TheCoverageDefaultFollowsTheLayerAsItStands) {
  Dict j = minimal();
  j["layers"][0]["tile_px"] = 64;
  j["layers"][1]["coverage"] = 0.5;
  LevelRead r = read_level(j);
  ASSERT_TRUE(r.ok()) << problems_of(r);
  LevelLayer tiled = r.level.layers[0], explicit_value = r.level.layers[1];
  EXPECT_FLOAT_EQ(tiled.coverage_value(), 0.88f);
  tiled.empty = true;  // as a job run empties the layers of other zones
  EXPECT_FLOAT_EQ(tiled.coverage_value(), 1.0f);
  explicit_value.tile_px = 80;
  explicit_value.empty = true;
  EXPECT_FLOAT_EQ(explicit_value.coverage_value(), 0.5f);
  // A residue is empty whatever its entry says, so its default is 1.
  j["layers"][1]["residue"]["tile_px"] = 64;
  EXPECT_FLOAT_EQ(read_level(j).level.layers[1].residue->coverage_value(), 1.0f);
}

TEST(LevelFormat, UnknownToolsAreLeftOutOfTheTypedLists) {
  Dict j = minimal();
  j["tools"] = {"hand", "mop", "cloth"};
  j["layers"][0]["tools"] = {"broom", "cloth"};
  LevelRead r = read_level(j);
  EXPECT_EQ(r.problems.size(), 2u) << problems_of(r);
  EXPECT_EQ(r.level.tools, (std::vector<Tool>{Tool::hand, Tool::cloth}));
  EXPECT_EQ(r.level.layers[0].tools, std::vector<Tool>{Tool::cloth});
}

TEST(LevelFormat, LayerRectanglesOnPropsAndOnTheRoom) {
  Dict j = minimal();
  j["props"].push_back(parse_json(R"({"id": "shelf", "tex": "shelf", "height": 300, "center": [200, 400],
                                      "flip": true})"));
  j["layers"].push_back(parse_json(R"({"id": "top", "zone": "z", "tex": "dirt_dust", "on": "shelf",
                                       "rect": [0.25, 0.5, 0.75, 1]})"));
  j["layers"].push_back(parse_json(R"({"id": "wr", "zone": "z", "tex": "dirt_dust", "on": "shelf",
                                       "world_rect": [1, 2, 3, 4], "rect": [0, 0, 1, 1], "clip": true})"));
  LevelRead r = read_level(j);
  ASSERT_TRUE(r.ok()) << problems_of(r);
  const LevelDesc& d = r.level;

  // "width" scales the desk picture (200 x 100 px) to 400 wide; [0, 0, 1, 1] covers it exactly.
  Rect2 desk = d.prop("desk")->displayed({200, 100});
  EXPECT_EQ(desk, Rect2(300, 800, 400, 200));
  EXPECT_EQ(d.layer("ring")->world_rect_on(desk), desk);

  // "height" scales when there is no width; the flip does not change how fractions are measured.
  Rect2 shelf = d.prop("shelf")->displayed({100, 150});
  EXPECT_EQ(shelf, Rect2(100, 250, 200, 300));
  EXPECT_EQ(d.layer("top")->world_rect_on(shelf), Rect2(150, 400, 100, 150));
  EXPECT_TRUE(d.prop("shelf")->flip);

  EXPECT_EQ(d.layer("wr")->world_rect_on(shelf), Rect2(1, 2, 3, 4));  // world_rect wins over rect
  EXPECT_EQ(d.layer("dust")->world_rect_on(std::nullopt), Rect2(100, 200, 100, 50));
  EXPECT_FALSE(d.layer("top")->world_rect_on(std::nullopt));  // a prop layer without its prop
}

TEST(LevelFormat, ReportsEachContentErrorWithItsKeyPath) {
  struct Case {
    const char* patch;  // JSON merge patch over the minimal level
    const char* path;
    const char* what;   // a part of the problem text
  };
  const Case cases[] = {
      {R"({"world": null})", "world", "missing key"},
      {R"({"world": [1080]})", "world", "expected [width, height]"},
      {R"({"title": 3})", "title", "expected a text"},
      {R"({"tools": ["hand", "mop"]})", "tools", "unknown tool \"mop\""},
      {R"({"tools": ["hand", "hand", "cloth", "sponge"]})", "tools", "listed twice"},
      {R"({"zones": [{"id": "z", "name": "Khu", "view": [0, 0, 10, 10]}]})", "zones[z].marker", "missing key"},
      {R"({"zones": [{"id": "z", "name": "Khu", "marker": [1, 1], "view": [0, 0, 0, 10]}]})", "zones[z].view",
       "above 0"},
      {R"({"props": [{"id": "desk", "tex": "desk", "center": [1, 1]}]})", "props[desk].width", "missing key"},
      {R"({"items": [7]})", "items", "not an object"},
  };
  for (const auto& c : cases) {
    Dict j = minimal();
    j.merge_patch(parse_json(c.patch));
    LevelRead r = read_level(j);
    std::string all = problems_of(r);
    EXPECT_NE(all.find(std::string(c.path) + ": "), std::string::npos) << c.patch << "\n" << all;
    EXPECT_NE(all.find(c.what), std::string::npos) << c.patch << "\n" << all;
  }
}

TEST(LevelFormat, ReportsBadLayerAndItemEntries) {
  struct Case {
    const char* layer_or_item;  // a layer entry, or an item entry when it has "target"
    const char* path;
    const char* what;
  };
  const Case cases[] = {
      {R"({"id": "a", "zone": "nowhere", "tex": "t", "world_rect": [0, 0, 9, 9]})", "layers[a].zone",
       "unknown zone"},
      {R"({"id": "a", "zone": "z", "tex": "t"})", "layers[a].world_rect", "missing key"},
      {R"({"id": "a", "zone": "z", "tex": "t", "on": "sofa", "rect": [0, 0, 1, 1]})", "layers[a].on",
       "unknown prop"},
      {R"({"id": "a", "zone": "z", "tex": "t", "on": "desk", "rect": [0.5, 0, 0.2, 1]})", "layers[a].rect",
       "left must be below right"},
      {R"({"id": "a", "zone": "z", "tex": "t", "on": "desk", "rect": [0, 0, 1.5, 1]})", "layers[a].rect",
       "within 0 to 1"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "rect": [0, 0, 1, 1],
           "clip": true})", "layers[a].clip", "only a layer on a prop"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "hardness": "hard"})",
       "layers[a].hardness", "expected a number"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "hardness": 0})",
       "layers[a].hardness", "above 0"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "tools": []})", "layers[a].tools",
       "no tools"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "shape": "star"})",
       "layers[a].shape", "unknown shape"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "poly": [[0, 0], [5]]})",
       "layers[a].poly", "[x, y] points"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "coverage": 2})",
       "layers[a].coverage", "0 to 1"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "under": "gone"})",
       "layers[a].under", "unknown layer"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "falls_to": "a"})",
       "layers[a].falls_to", "itself"},
      {R"({"id": "a", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "residue": {"tools": ["cloth"]}})",
       "layers[a].residue.tex", "missing key"},
      {R"({"id": "dust_x", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9], "residue": "foam"})",
       "layers[dust_x].residue", "expected an object"},
      {R"({"id": "ring_res", "zone": "z", "tex": "t", "world_rect": [0, 0, 9, 9]})", "layers[ring_res]",
       "duplicate id"},
      {R"({"id": "cup", "tex": "cup", "width": 60, "pos": [1, 1], "zone": "z", "target": "sink", "name": "Cốc"})",
       "items[cup].target", "unknown drop target"},
      {R"({"id": "cup", "tex": "cup", "width": 60, "pos": [1, 1], "zone": "z", "target": "bin", "name": "Cốc",
           "reveals": "gone"})", "items[cup].reveals", "unknown layer"},
      {R"({"id": "can", "tex": "cup", "width": 60, "pos": [1, 1], "zone": "z", "target": "bin", "name": "Cốc"})",
       "items[can]", "duplicate id"},
      {R"({"id": "cup", "tex": "cup", "pos": [1, 1], "zone": "z", "target": "bin", "name": "Cốc"})",
       "items[cup].width", "missing key"},
  };
  for (const auto& c : cases) {
    Dict j = minimal();
    Dict entry = parse_json(c.layer_or_item);
    j[entry.contains("target") ? "items" : "layers"].push_back(entry);
    std::string all = problems_of(read_level(j));
    EXPECT_NE(all.find(std::string(c.path) + ": "), std::string::npos) << c.layer_or_item << "\n" << all;
    EXPECT_NE(all.find(c.what), std::string::npos) << c.layer_or_item << "\n" << all;
  }
}

TEST(LevelFormat, LinksThatLoopAndFindsWithoutHosts) {
  Dict j = minimal();
  j["layers"][0]["under"] = "ring";
  j["layers"][1]["under"] = "dust";
  j["layers"][0]["falls_to"] = "ring_res";
  j["collectibles"] = parse_json(R"([{"id": "col_key", "under": "can"}, {"id": "col_stamp", "under": "box"},
                                     {"id": "col_photo"}])");
  std::string all = problems_of(read_level(j));
  EXPECT_NE(all.find("layers[dust].under: the chain of \"under\" loops"), std::string::npos) << all;
  EXPECT_NE(all.find("layers[ring].under: the chain of \"under\" loops"), std::string::npos) << all;
  EXPECT_EQ(all.find("falls_to"), std::string::npos) << all;  // falling onto a residue is fine
  EXPECT_EQ(all.find("col_key"), std::string::npos) << all;
  EXPECT_NE(all.find("collectibles[col_stamp].under: unknown item \"box\""), std::string::npos) << all;
  EXPECT_NE(all.find("collectibles[col_photo].under: missing key"), std::string::npos) << all;
}

// A level that cannot be finished is the reader's to report, not a stuck player's to find.
TEST(LevelFormat, ReportsWhatKeepsTheLevelFromBeingFinished) {
  struct Case {
    const char* patch;  // JSON merge patch over the minimal level
    const char* path;
    const char* what;
  };
  const Case cases[] = {
      {R"({"tools": ["hand", "sponge"]})", "layers[dust].tools", "no tool of the level's toolbar cleans"},
      {R"({"tools": ["hand", "sponge"]})", "layers[ring].residue.tools", "no tool of the level's toolbar cleans"},
      {R"({"zones": [{"id": "z", "name": "Khu", "marker": [1, 1], "view": [0, 0, 9, 9]},
                     {"id": "bare", "name": "Trống", "marker": [900, 900], "view": [0, 0, 9, 9]}]})",
       "zones[bare]", "the zone holds no layer and no item"},
  };
  for (const auto& c : cases) {
    Dict j = minimal();
    j.merge_patch(parse_json(c.patch));
    std::string all = problems_of(read_level(j));
    EXPECT_NE(all.find(std::string(c.path) + ": " + c.what), std::string::npos) << c.patch << "\n" << all;
  }
}

// Beyond the limits nothing is read: the level stays empty, and each limit is one problem.
TEST(LevelFormat, DescriptionBeyondTheLimitsIsNotRead) {
  auto many = [](const char* entry, size_t n) {
    Dict a = Dict::array();
    for (size_t i = 0; i < n; ++i) a.push_back(parse_json(entry));
    return a;
  };
  Dict long_poly = Dict::array();
  for (size_t i = 0; i <= LevelLimits::poly_points; ++i) long_poly.push_back({i, i % 2});
  struct Case {
    const char* name;
    std::function<void(Dict&)> change;
    const char* path;
    const char* what;
  };
  const Case cases[] = {
      {"layers", [&](Dict& j) { j["layers"] = many(R"({"id": "a"})", LevelLimits::layers + 1); }, "layers",
       "257 entries"},
      {"items", [&](Dict& j) { j["items"] = many("{}", LevelLimits::items + 1); }, "items", "257 entries"},
      {"props", [&](Dict& j) { j["props"] = many("{}", LevelLimits::props + 1); }, "props", "257 entries"},
      {"polygon", [&](Dict& j) { j["layers"][0]["poly"] = long_poly; }, "layers[dust].poly", "65 points"},
      {"grid cells",
       [&](Dict& j) { j["layers"] = many(R"({"id": "a", "world_rect": [0, 0, 1e7, 1e7]})", 4); }, "layers",
       "the dirt grids would take 4194304 cells"},
      // A layer on a prop counts the most cells the prop's picture could give it.
      {"grid cells on props",
       [&](Dict& j) { j["layers"] = many(R"({"id": "a", "on": "desk", "rect": [0, 0, 1, 1]})", 100); }, "layers",
       "the dirt grids would take 4608000 cells"},
  };
  for (const auto& c : cases) {
    Dict j = minimal();
    c.change(j);
    LevelRead r = read_level(j);
    ASSERT_EQ(r.problems.size(), 1u) << c.name << "\n" << problems_of(r);
    EXPECT_EQ(r.problems[0].path, c.path) << c.name;
    EXPECT_NE(r.problems[0].what.find(c.what), std::string::npos) << c.name << ": " << r.problems[0].what;
    EXPECT_TRUE(r.level.layers.empty() && r.level.zones.empty()) << c.name;
  }
  // At the limits the level reads as usual.
  Dict j = minimal();
  Dict poly = long_poly;
  poly.erase(poly.size() - 1);
  j["layers"][0]["poly"] = poly;
  EXPECT_TRUE(limit_problems(j).empty());
}

TEST(LevelFormat, MalformedDescriptionsAreReportedNotFatal) {
  const char* inputs[] = {
      "[]", "42", "null", R"("text")", "{}",
      R"({"world": "big", "tools": "cloth", "zones": {}, "props": [null], "layers": [[]], "items": [{}]})",
      R"({"layers": [{"id": 5, "residue": {"residue": {"residue": 1}}, "poly": [[1, 2], "x", [3]],
                      "tile": [0, -1], "world_rect": [1e300, 0, 1, 1]}]})",
      R"({"zones": [{"id": "a", "marker": [1, 2, 3]}], "drop": [{"id": []}], "targets": 3,
          "collectibles": [{"under": {}}]})",
  };
  for (const char* in : inputs) {
    Dict j = parse_json(in);
    ASSERT_FALSE(j.is_discarded()) << in;
    LevelRead r = read_level(j);
    EXPECT_FALSE(r.ok()) << in;
  }
}

// The tutorial and the input probe address these ids of the first level.
TEST(LevelFormat, FirstLevelHasTheIdsTheTutorialAndProbeUse) {
  auto text = content::read("levels/level01.json");
  ASSERT_TRUE(text) << "levels/level01.json is missing";
  LevelRead r = read_level(parse_json(*text));
  ASSERT_TRUE(r.ok()) << problems_of(r);
  const LevelDesc& d = r.level;
  ASSERT_TRUE(d.zone("table") && d.zone("floor"));

  const LevelLayer* crumbs = d.layer("table_crumbs");
  ASSERT_TRUE(crumbs);
  EXPECT_EQ(crumbs->zone, "table");
  EXPECT_EQ(crumbs->tools.front(), Tool::cloth);

  const LevelLayer* coffee = d.layer("table_coffee");
  ASSERT_TRUE(coffee);
  EXPECT_EQ(coffee->zone, "table");
  EXPECT_TRUE(coffee->needs_wet);
  EXPECT_EQ(coffee->tools.front(), Tool::sponge);
  ASSERT_TRUE(coffee->residue);
  EXPECT_EQ(coffee->residue->tex, "dirt_foam");
  EXPECT_EQ(coffee->residue->tools.front(), Tool::cloth);

  for (auto [id, target] : {std::pair{"can", "bin"}, {"paper", "bin"}, {"chips", "bin"}, {"mug", "basin"}}) {
    const LevelItem* it = d.item(id);
    ASSERT_TRUE(it) << id;
    EXPECT_EQ(it->zone, "table") << id;
    EXPECT_EQ(it->target, target) << id;
  }
}

// The markers show as soon as the camera starts to leave a zone: the floor's marker, its ring
// and its name must lie outside what the table's framing shows, or they appear over the table.
TEST(LevelFormat, FirstLevelFloorMarkerLiesOutsideTheTableFraming) {
  auto text = content::read("levels/level01.json");
  ASSERT_TRUE(text);
  const LevelDesc d = read_level(parse_json(*text)).level;
  ASSERT_TRUE(d.zone("table") && d.zone("floor"));
  const Vec2 screen{1080, 1920};
  auto fit = framing::fit(screen, d.zone("table")->view, framing::TOP_H, framing::BOTTOM_H, d.world);
  ASSERT_TRUE(fit);
  const Vec2 half = screen * (0.5f / fit->zoom);
  const Rect2 shown{fit->center - half, half * 2};
  const Vec2 m = d.zone("floor")->marker;
  const float ring = 96 * ZoneMarker::RING_SCALE / 2;  // the ring picture is 96 px across
  TextStyle name;
  name.size = 40;
  name.weight = FontWeight::Black;
  const float name_half = text_size(d.zone("floor")->name, name).x / 2;
  EXPECT_FALSE(shown.intersects({m - Vec2{ring, ring}, {2 * ring, 2 * ring}})) << "the ring";
  EXPECT_FALSE(shown.intersects({m + Vec2{-name_half, ZoneMarker::NAME_GAP}, {2 * name_half, ZoneMarker::NAME_BOX.y}}))
      << "the name";
  EXPECT_LE(m.y + ZoneMarker::NAME_GAP + ZoneMarker::NAME_BOX.y, d.world.y) << "the name inside the room";
}
