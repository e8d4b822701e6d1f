// How a dirt layer answers tools, the UV lamp, water, residue and falling dirt, and how it
// finishes and reopens.
#include <gtest/gtest.h>

#include <cmath>

#include "dirt/dirt_fixture.h"
#include "dirt/dirt_layer.h"

namespace mopli::test {
namespace {

constexpr float CLOTH_R = 48, SPONGE_R = 36;
constexpr double CLOTH = 0.34, SPONGE = 0.3;

// Counts a signal's deliveries.
struct Count {
  int n = 0;
  void watch(Signal<DirtLayer&>& s) {
    s.connect([this](DirtLayer&) { ++n; });
  }
};

TEST_F(DirtTest, StampReachesOneRadiusOutsideAndNoFarther) {
  struct {
    const char* name;
    Vec2 p;
    bool cleans;
  } cases[] = {
      {"inside", {145, 145}, true},
      {"half a radius left of the rectangle", {100 - CLOTH_R / 2, 145}, true},
      {"half a radius above", {145, 100 - CLOTH_R / 2}, true},
      {"just within one radius, no cell under the disc", {100 - CLOTH_R + 1, 145}, false},
      {"beyond one radius", {100 - CLOTH_R - 1, 145}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirtLayer l;
    build(l, {}, {100, 100, 90, 90});
    StampResult r = l.apply_tool(Tool::cloth, c.p, CLOTH_R, CLOTH);
    EXPECT_EQ(r.removed > 0, c.cleans);
    EXPECT_EQ(r.blocked, Refusal::none);
    EXPECT_NEAR(l.total, 100 - r.removed, 1e-4);
  }
  // Out of reach, even a covered layer and a wrong tool say nothing.
  DirtLayer covered;
  build(covered, {{"locked_by", "mug"}}, {100, 100, 90, 90});
  EXPECT_EQ(covered.apply_tool(Tool::sponge, {100 - CLOTH_R - 1, 145}, CLOTH_R, CLOTH).blocked, Refusal::none);
}

TEST_F(DirtTest, ToolCellsAreNinePixelsFromTheTopLeftEvenPastTheRectangle) {
  DirtLayer l;
  build(l, {}, {0, 0, 20, 200});
  ASSERT_EQ(l.gw, 4);
  // x = 31 lies past the 20-pixel rectangle but within reach: the middle of the fourth column.
  EXPECT_GT(l.apply_tool(Tool::cloth, {31, 100}, 12, CLOTH).removed, 0);
  const float* row = &l.amount[static_cast<int>(100 / DirtLayer::CELL) * 4];
  EXPECT_LT(row[3], row[2]);
  EXPECT_LT(row[2], 1.0f);
  EXPECT_EQ(row[1], 1.0f);
}

TEST_F(DirtTest, HardnessTwoHalvesTheClothAndTheRimBarelyChanges) {
  DirtLayer l;
  build(l, {{"hardness", 2}}, {0, 0, 180, 180});
  Vec2 p = cell_centre(l, 10, 10);
  l.apply_tool(Tool::cloth, p, CLOTH_R, CLOTH);
  EXPECT_NEAR(l.amount[10 * 20 + 10], 1 - 0.17, 1e-6);
  double r = CLOTH_R / DirtLayer::CELL;
  int touched = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      double d = std::hypot(x - 10, y - 10);
      float loss = 1 - l.amount[y * 20 + x];
      if (d >= r) {
        EXPECT_EQ(loss, 0.0f) << x << "," << y;
      }
      if (d > r - 0.5 && d < r) {
        EXPECT_LT(loss, 0.025f) << x << "," << y;
      }
      touched += loss > 0;
    }
  EXPECT_GT(touched, 80);  // some 90 cells under an unupgraded cloth
}

TEST_F(DirtTest, DirtThatNeedsWaterComesOffWhenWet) {
  // A sponge stamp of one cell's radius at a cell centre touches that cell alone, at weight 1.
  struct {
    double water;
    double removed;
    Refusal blocked;
  } cases[] = {{0.0, 0.015, Refusal::needs_wet},
               {0.2, 0.3 * (0.05 + 0.95 * 0.4), Refusal::none},
               {0.5, 0.3, Refusal::none},
               {0.7, 0.3, Refusal::none}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.water);
    DirtLayer l;
    build(l, {{"needs_wet", true}, {"tools", {"sponge"}}}, {0, 0, 90, 90});
    Vec2 p = cell_centre(l, 4, 4);
    if (c.water > 0) {
      EXPECT_TRUE(l.spray(p, DirtLayer::CELL, c.water));
    }
    StampResult r = l.apply_tool(Tool::sponge, p, DirtLayer::CELL, SPONGE);
    EXPECT_NEAR(r.removed, c.removed, 1e-6);
    EXPECT_EQ(r.blocked, c.blocked);
    // Scrubbing uses up a quarter of the effect in water.
    double wv = std::min(1.0, 2 * c.water);
    EXPECT_NEAR(l.wet[44], std::max(0.0, c.water - 0.25 * 0.3 * (0.05 + 0.95 * wv)), 1e-6);
  }
  // A wide dry stamp takes 5 % of the usual and, having taken more than 0.02, reports nothing.
  DirtLayer dry, plain;
  build(dry, {{"needs_wet", true}}, {0, 0, 180, 180});
  build(plain, {}, {0, 0, 180, 180});
  StampResult r = dry.apply_tool(Tool::cloth, {90, 90}, CLOTH_R, CLOTH);
  EXPECT_NEAR(r.removed, 0.05 * plain.apply_tool(Tool::cloth, {90, 90}, CLOTH_R, CLOTH).removed, 1e-4);
  EXPECT_EQ(r.blocked, Refusal::none);
}

TEST_F(DirtTest, GermsNeedTheLampBeforeAnyToolCounts) {
  DirtLayer l;
  build(l, {{"hidden", true}, {"tools", {"sponge"}}}, {0, 0, 180, 180});
  Vec2 p{90, 90};
  StampResult r = l.apply_tool(Tool::sponge, p, SPONGE_R, SPONGE);
  EXPECT_EQ(r.removed, 0);
  EXPECT_EQ(r.blocked, Refusal::hidden);
  EXPECT_EQ(l.apply_tool(Tool::cloth, p, CLOTH_R, CLOTH).blocked, Refusal::none);  // unseen: no wrong-tool hint

  int lit = l.reveal(p, 95);
  EXPECT_GT(lit, 250);
  EXPECT_EQ(l.reveal(p, 95), 0);  // already revealed
  EXPECT_EQ(l._bytes[(10 * 20 + 10) * 3 + 2], 255);

  EXPECT_EQ(l.apply_tool(Tool::cloth, p, CLOTH_R, CLOTH).blocked, Refusal::wrong_tool);
  r = l.apply_tool(Tool::sponge, p, SPONGE_R, SPONGE);
  EXPECT_GT(r.removed, 1);
  EXPECT_EQ(r.blocked, Refusal::none);

  DirtLayer visible;
  build(visible, {}, {0, 0, 180, 180});
  EXPECT_EQ(visible.reveal(p, 95), 0);  // only germ layers are revealed
}

TEST_F(DirtTest, WrongToolIsReportedOnlyOverVisibleDirt) {
  struct {
    double dirt;
    Refusal blocked;
  } cases[] = {{0.0, Refusal::none}, {0.05, Refusal::none}, {0.06, Refusal::wrong_tool}, {1.0, Refusal::wrong_tool}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dirt);
    DirtLayer l;
    build(l, {{"empty", true}}, {0, 0, 90, 90});
    l._add_cell(44, c.dirt);
    StampResult r = l.apply_tool(Tool::sponge, cell_centre(l, 4, 4), SPONGE_R, SPONGE);
    EXPECT_EQ(r.blocked, c.blocked);
    EXPECT_EQ(r.removed, 0);
    EXPECT_FLOAT_EQ(l.amount[44], static_cast<float>(c.dirt));
  }
}

TEST_F(DirtTest, CoveredAndBlockedLayersRefuseToolsAndSprayButTakeFallsAndReveals) {
  struct {
    const char* name;
    const char* locked_by;
    bool under_top;
    Refusal code;
  } cases[] = {{"covered", "mug", false, Refusal::locked},
               {"under", "", true, Refusal::under},
               {"both", "mug", true, Refusal::locked}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirtLayer top, germs, floor;
    build(top, {{"id", "top"}}, {0, 0, 90, 90});
    build(germs, {{"locked_by", c.locked_by}, {"hidden", true}}, {0, 0, 90, 90});
    build(floor, {{"locked_by", c.locked_by}, {"empty", true}}, {0, 0, 90, 90});
    if (c.under_top) germs.blocker = floor.blocker = &top;
    EXPECT_TRUE(germs.is_locked());
    StampResult r = germs.apply_tool(Tool::cloth, {45, 45}, CLOTH_R, CLOTH);
    EXPECT_EQ(r.blocked, c.code);
    EXPECT_EQ(r.removed, 0);
    EXPECT_FALSE(germs.spray({45, 45}, 60, 0.7));
    EXPECT_TRUE(germs._wet_cells.empty());
    EXPECT_GT(germs.reveal({45, 45}, 95), 0);

    top.falls_to = &floor;
    wipe_cell(top, 4, 4);
    EXPECT_NEAR(floor.total, 13 * 0.5, 1e-5);
    EXPECT_FALSE(floor.done);
  }
  DirtLayer l;
  build(l, {{"locked_by", "mug"}}, {0, 0, 90, 90});
  l.unlock();
  EXPECT_FALSE(l.is_locked());
  EXPECT_GT(l.apply_tool(Tool::cloth, {45, 45}, CLOTH_R, CLOTH).removed, 0);
}

// A 180 × 90 layer (20 × 10 cells) whose left half, 100 cells, starts dirty.
TEST_F(DirtTest, FinishesBelowSixPercentOfTheMostDirtHeldThenFades) {
  struct {
    int added;    // units dropped on clean cells before cleaning
    int not_yet;  // units left that still keep the layer dirty
  } cases[] = {{0, 6}, {30, 8}};
  auto left_half = picture(200, 10, [](int x, int) { return x < 100 ? 255 : 0; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    DirtLayer l;
    build(l, {}, {0, 0, 180, 90}, left_half);
    ASSERT_DOUBLE_EQ(l.initial_sum, 100);
    for (int i = 0; i < c.added; ++i) l._add_cell((i / 3) * 20 + 10 + i % 3, 1.0);
    EXPECT_DOUBLE_EQ(l.peak_sum, 100 + c.added);

    Count fin;
    fin.watch(l.finished);
    bool showed_still = false;
    l.finished.connect([&](DirtLayer& me) {
      auto mask = std::get<TexturePtr>(*me.material->get("mask_tex"));
      showed_still = me.done && me.total == 0 && mask != me._mask && mask->pixels()[0] == 255 &&
                     std::get<float>(*me.material->get("opacity")) == 1.0f;
    });
    std::vector<std::pair<int, int>> dirty;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        if (l.amount[y * 20 + x] > 0) dirty.emplace_back(x, y);
    // Wipe from the end so that cell 0 is among those left when the layer finishes.
    while (l.total > c.not_yet) {
      wipe_cell(l, dirty.back().first, dirty.back().second);
      dirty.pop_back();
    }
    EXPECT_FALSE(l.done);
    EXPECT_EQ(wipe_cell(l, dirty.back().first, dirty.back().second).removed, 1.0);
    EXPECT_TRUE(l.done);
    EXPECT_EQ(fin.n, 1);
    EXPECT_TRUE(showed_still);  // signalled at once, before the fade ran
    for (float a : l.amount) EXPECT_EQ(a, 0.0f);

    l.process(0.2);
    EXPECT_NEAR(std::get<float>(*l.material->get("opacity")), 0.25 / 0.45, 1e-5);
    l.process(0.3);
    EXPECT_EQ(std::get<TexturePtr>(*l.material->get("mask_tex")), l._mask);
    EXPECT_EQ(std::get<float>(*l.material->get("opacity")), 1.0f);
    EXPECT_EQ(l._mask->pixels()[0], 0);
    EXPECT_EQ(fin.n, 1);
  }
}

TEST_F(DirtTest, ResidueCannotFinishBeforeItsSource) {
  DirtLayer src, res;
  build(src, {{"id", "coffee"}}, {0, 0, 90, 90});
  res.setup(entry({{"id", "coffee_res"}, {"empty", true}}), {0, 0, 90, 90}, solid(), noise, nullptr);
  res.share_grid(src);
  src.residue = &res;
  res.source = &src;
  Count reopened, res_finished;
  reopened.watch(res.reopened);
  res_finished.watch(res.finished);
  src.finished.connect([&](DirtLayer& s) { s.residue->recheck(); });  // as the level screen does

  wipe_cell(src, 3, 2);
  EXPECT_FLOAT_EQ(res.amount[2 * 10 + 3], 0.9f);
  EXPECT_EQ(reopened.n, 1);
  EXPECT_FALSE(res.done);
  wipe_cell(res, 3, 2);
  EXPECT_EQ(res.total, 0);
  EXPECT_FALSE(res.done);  // clean, but its source is still dirty
  EXPECT_EQ(reopened.n, 1);

  for (int i = 0; i < 100 && !src.done; ++i) {
    if (i == 23) continue;
    wipe_cell(src, i % 10, i / 10);
    wipe_cell(res, i % 10, i / 10);
  }
  EXPECT_TRUE(src.done);
  EXPECT_TRUE(res.done);  // rechecked inside the source's finish
  EXPECT_EQ(res_finished.n, 1);

  // Rechecked with too much left, the residue stays for the player to clean.
  DirtLayer src2, res2;
  build(src2, {{"id", "coffee"}}, {0, 0, 90, 90});
  res2.setup(entry({{"id", "coffee_res"}, {"empty", true}}), {0, 0, 90, 90}, solid(), noise, nullptr);
  res2.share_grid(src2);
  src2.residue = &res2;
  res2.source = &src2;
  for (int i = 0; i < 100; ++i) wipe_cell(src2, i % 10, i / 10);
  ASSERT_TRUE(src2.done);
  res2.recheck();
  EXPECT_FALSE(res2.done);
  EXPECT_GT(wipe_cell(res2, 0, 0).removed, 0.89);
}

TEST_F(DirtTest, AddingDirtReopensAFinishedLayerAndIgnoresWhatCannotLand) {
  struct {
    const char* name;
    int cell;
    double v;
    bool lands;
  } cases[] = {{"a speck", 44, 0.001, true},  {"capped at one", 44, 3.0, true}, {"off the surface", 0, 0.5, false},
               {"nothing", 44, 0.0, false},   {"negative", 44, -1.0, false},  {"before the grid", -1, 0.5, false},
               {"past the grid", 100, 0.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirtLayer l;
    build(l, {{"empty", true}, {"shape", "ellipse"}}, {0, 0, 90, 90});
    ASSERT_TRUE(l.done);
    ASSERT_EQ(l.surface[0], 0);
    Count reopened;
    reopened.watch(l.reopened);
    l._add_cell(c.cell, c.v);
    EXPECT_EQ(!l.done, c.lands);
    EXPECT_EQ(reopened.n, c.lands ? 1 : 0);
    EXPECT_NEAR(l.total, c.lands ? std::min(1.0, c.v) : 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(l.peak_sum, l.total);
    if (c.lands) {
      EXPECT_DOUBLE_EQ(l.remaining(), 1.0);
    }
  }
}

TEST_F(DirtTest, FallingDirtSplatsOntoTheLayerBelowTheSameWayEveryRun) {
  auto run = [&] {
    auto top = std::make_unique<DirtLayer>();
    auto floor = std::make_unique<DirtLayer>();
    build(*top, {{"id", "shelf"}, {"fall_gain", 0.4}}, {0, 0, 90, 90});
    build(*floor, {{"id", "floor"}, {"empty", true}}, {0, 200, 180, 180});
    top->falls_to = floor.get();
    wipe_cell(*top, 5, 0);
    return floor;
  };
  auto a = run(), b = run();
  EXPECT_EQ(a->amount, b->amount);
  EXPECT_NEAR(a->total, 13 * 0.4, 1e-5);  // the whole splat lands on the grid
  int cx = -1, cy = -1, touched = 0;
  for (int i = 0; i < 400; ++i) {
    if (a->amount[i] > 0) ++touched;
    if (std::abs(a->amount[i] - 0.4f) < 1e-6) cx = i % 20, cy = i / 20;
  }
  EXPECT_EQ(touched, 25);
  // Column of the middle of the shelf into the middle of the floor, give or take 3 cells; a row
  // between 10 % and 90 % of the floor's height.
  EXPECT_GE(cx, 7);
  EXPECT_LE(cx, 13);
  EXPECT_GE(cy, 2);
  EXPECT_LE(cy, 17);
  EXPECT_NEAR(a->amount[(cy + 1) * 20 + cx + 1], 0.4 * 0.6, 1e-6);
  EXPECT_NEAR(a->amount[(cy + 2) * 20 + cx - 2], 0.4 * 0.2, 1e-6);
}

TEST_F(DirtTest, FallingDirtKeepsOffTheTargetsShapeAndItsSumsTrue) {
  DirtLayer top, bowl;
  build(top, {{"id", "shelf"}}, {0, 0, 180, 90});
  build(bowl, {{"id", "bowl"}, {"empty", true}, {"shape", "ellipse"}}, {0, 100, 54, 54});
  top.falls_to = &bowl;
  Count reopened;
  reopened.watch(bowl.reopened);
  for (int y = 0; y < top.gh; ++y)
    for (int x = 0; x < top.gw; ++x) top.apply_tool(Tool::cloth, cell_centre(top, x, y), DirtLayer::CELL / 2, 0.3);
  double sum = 0;
  for (size_t i = 0; i < bowl.amount.size(); ++i) {
    if (!bowl.surface[i]) {
      EXPECT_EQ(bowl.amount[i], 0.0f) << i;
    }
    EXPECT_LE(bowl.amount[i], 1.0f);
    EXPECT_EQ(bowl._bytes[i * 3], static_cast<uint8_t>(bowl.amount[i] * 255));
    sum += bowl.amount[i];
  }
  EXPECT_NEAR(bowl.total, sum, 1e-4);
  EXPECT_GT(sum, 5);
  EXPECT_DOUBLE_EQ(bowl.peak_sum, bowl.total);
  EXPECT_EQ(reopened.n, 1);
}

TEST_F(DirtTest, SprayWetsOnlyDirtAndWaterDriesInAboutFortySeconds) {
  DirtLayer l;
  build(l, {}, {0, 0, 90, 90});
  wipe_cell(l, 0, 0);
  EXPECT_FALSE(l.spray(cell_centre(l, 0, 0), DirtLayer::CELL / 2, 0.7));  // a clean cell stays dry
  EXPECT_TRUE(l._wet_cells.empty());
  EXPECT_TRUE(l.spray(cell_centre(l, 0, 0), 30, 0.7));
  EXPECT_EQ(l.wet[0], 0.0f);
  EXPECT_GT(l.wet[1], 0.0f);

  DirtLayer soaked;
  build(soaked, {}, {0, 0, 90, 90});
  soaked.spray(cell_centre(soaked, 4, 4), DirtLayer::CELL / 2, 1.0);
  ASSERT_EQ(soaked.wet[44], 1.0f);
  ASSERT_EQ(soaked._wet_cells.size(), 1u);
  soaked.process(0.1);
  EXPECT_EQ(soaked.wet[44], 1.0f);  // dries in steps a little over 0.15 s apart
  soaked.process(0.1);
  EXPECT_FLOAT_EQ(soaked.wet[44], 1 - 0.025f * 0.2f);
  double t = 0.2;
  for (; t < 39; t += 1.0 / 60) soaked.process(1.0 / 60);
  EXPECT_GT(soaked.wet[44], 0.0f);
  EXPECT_FALSE(soaked._wet_cells.empty());
  for (; t < 41; t += 1.0 / 60) soaked.process(1.0 / 60);
  EXPECT_EQ(soaked.wet[44], 0.0f);
  EXPECT_TRUE(soaked._wet_cells.empty());
  EXPECT_EQ(soaked._mask->pixels()[44 * 3 + 1], 0);
}

TEST_F(DirtTest, ContainsCountsLeftAndTopEdgesOnly) {
  DirtLayer l;
  build(l, {}, {10, 20, 90, 90});
  struct {
    Vec2 p;
    float margin;
    bool inside;
  } cases[] = {{{10, 20}, 0, true},    {{100, 50}, 0, false}, {{50, 110}, 0, false},
               {{99.9f, 109.9f}, 0, true}, {{5, 20}, 5, true}, {{4.9f, 20}, 5, false}, {{104.9f, 114.9f}, 5, true}};
  for (const auto& c : cases) EXPECT_EQ(l.contains(c.p, c.margin), c.inside) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace mopli::test
