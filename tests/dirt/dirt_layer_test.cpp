// Building a dirt layer: grid size, shape, clip, initial fill, residue grids and the mask.
#include "dirt/dirt_layer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "dirt/dirt_fixture.h"

namespace mopli::test {
namespace {

int kept(const DirtLayer& l) { return std::accumulate(l.surface.begin(), l.surface.end(), 0); }

Vec2 param_vec2(const DirtLayer& l, const char* name) { return std::get<Vec2>(*l.material->get(name)); }
float param_float(const DirtLayer& l, const char* name) { return std::get<float>(*l.material->get(name)); }

struct GridCase {
  const char* name;
  Dict extra;
  Rect2 rect;
  int gw, gh;
  double edge_px, coverage;
  Vec2 tile;
};

TEST_F(DirtTest, GridSizeEdgeCoverageAndTileFollowTheEntry) {
  const GridCase cases[] = {
      {"narrow", {{"edge_fade", 0.06}}, {0, 0, 20, 200}, 4, 23, 6.0, 1.0, {1, 1}},
      {"wide", {{"edge_fade", 0.06}}, {0, 0, 100, 50}, 12, 6, 15.0, 1.0, {1, 1}},
      {"large edge capped", {{"edge_fade", 0.06}}, {0, 0, 900, 600}, 100, 67, 70.0, 1.0, {1, 1}},
      {"picture layer", {}, {0, 0, 100, 50}, 12, 6, 0.0, 1.0, {1, 1}},
      {"tiled", {{"tile_px", 64}}, {0, 0, 640, 320}, 72, 36, 70.0, 0.88, {10, 5}},
      {"tiled and empty", {{"tile_px", 64}, {"empty", true}}, {0, 0, 640, 320}, 72, 36, 70.0, 1.0, {10, 5}},
      {"tiled and hidden", {{"tile_px", 64}, {"hidden", true}}, {0, 0, 640, 320}, 72, 36, 70.0, 1.0, {10, 5}},
      {"explicit values", {{"tile", {3, 2}}, {"edge_px", 12}, {"coverage", 0.5}}, {5, 5, 90, 90}, 10, 10, 12.0, 0.5,
       {3, 2}},
      {"tiny", {}, {0, 0, 1, 1}, 4, 4, 0.0, 1.0, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirtLayer l;
    build(l, c.extra, c.rect);
    EXPECT_EQ(l.gw, c.gw);
    EXPECT_EQ(l.gh, c.gh);
    EXPECT_DOUBLE_EQ(l.edge_px, c.edge_px);
    EXPECT_DOUBLE_EQ(l.coverage, c.coverage);
    EXPECT_EQ(param_vec2(l, "tile"), c.tile);
    EXPECT_EQ(l.amount.size(), static_cast<size_t>(c.gw * c.gh));
    EXPECT_EQ(l._bytes.size(), static_cast<size_t>(3 * c.gw * c.gh));
  }
}

TEST_F(DirtTest, EntryDefaultsAndMalformedValues) {
  DirtLayer l;
  build(l, {{"tools", "cloth"}, {"hardness", "hard"}, {"uv_offset", {1}}, {"label", 7}}, {0, 0, 90, 90});
  EXPECT_EQ(l.label, "layer");  // the id
  EXPECT_EQ(l.tools, std::vector<Tool>{Tool::cloth});
  EXPECT_DOUBLE_EQ(l.hardness, 1.0);
  EXPECT_EQ(l.uv_offset, Vec2(0, 0));
  EXPECT_EQ(l.material_kind, "wood");
  EXPECT_DOUBLE_EQ(l.fall_gain, 0.5);
}

TEST_F(DirtTest, PictureLayerKeepsEveryCellAndTiledLayerIsShaped) {
  DirtLayer pic;
  build(pic, {}, {0, 0, 640, 320});
  EXPECT_EQ(kept(pic), pic.gw * pic.gh);
  EXPECT_DOUBLE_EQ(pic.total, pic.gw * pic.gh);
  EXPECT_FALSE(pic.done);

  DirtLayer tiled;
  build(tiled, {{"tile_px", 64}}, {0, 0, 640, 320});
  int n = tiled.gw * tiled.gh;
  EXPECT_LT(kept(tiled), n * 0.95);  // torn border and gaps
  EXPECT_GT(kept(tiled), n * 0.5);
  // The shape only removes cells: none off the surface holds dirt.
  for (size_t i = 0; i < tiled.amount.size(); ++i)
    if (!tiled.surface[i]) {
      EXPECT_EQ(tiled.amount[i], 0.0f);
    }
  EXPECT_DOUBLE_EQ(tiled.total, kept(tiled));
}

TEST_F(DirtTest, SameEntryOnSameRectangleGivesTheSameLayer) {
  Dict cfg = {{"id", "floor_dust"}, {"tile_px", 96}, {"coverage", 0.7}, {"edge_fade", 0.06}};
  DirtLayer a, b, other;
  build(a, cfg, {10, 20, 500, 300});
  build(b, cfg, {10, 20, 500, 300});
  cfg["id"] = "floor_mud";
  build(other, cfg, {10, 20, 500, 300});
  EXPECT_EQ(a.surface, b.surface);
  EXPECT_EQ(a.amount, b.amount);
  EXPECT_EQ(a.noise_seed, b.noise_seed);
  EXPECT_EQ(a._rng.next_u32(), b._rng.next_u32());
  EXPECT_NE(a.surface, other.surface);
  EXPECT_NE(a.noise_seed, other.noise_seed);
}

TEST_F(DirtTest, FillThresholdOnMeanAlphaTimesDensity) {
  struct {
    uint8_t alpha;
    double density;
    bool dirty;
  } cases[] = {{47, 1.0, true}, {45, 1.0, false}, {30, 2.0, true}, {255, 0.1, false}, {0, 5.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.alpha) << " x " << c.density);
    DirtLayer l;
    build(l, {{"density", c.density}}, {0, 0, 90, 90}, solid(c.alpha));
    EXPECT_DOUBLE_EQ(l.total, c.dirty ? 100 : 0);
    EXPECT_EQ(l.done, !c.dirty);
  }
}

TEST_F(DirtTest, FillSamplesTheTiledAndOffsetPicture) {
  // The picture's left part opaque: with two repetitions, columns alternate in bands of 5 cells.
  auto half = picture(16, 16, [](int x, int) { return x < 7 ? 255 : 0; });
  DirtLayer l;
  build(l, {{"tile", {2, 1}}}, {0, 0, 180, 36}, half);
  ASSERT_EQ(l.gw, 20);
  for (int x = 0; x < l.gw; ++x) EXPECT_EQ(l.amount[x], (x % 10) < 5 ? 1.0f : 0.0f) << x;
  DirtLayer shifted;
  build(shifted, {{"tile", {2, 1}}, {"uv_offset", {0.5, 0}}}, {0, 0, 180, 36}, half);
  for (int x = 0; x < shifted.gw; ++x) EXPECT_EQ(shifted.amount[x], (x % 10) < 5 ? 0.0f : 1.0f) << x;
}

TEST_F(DirtTest, EmptyEntryStartsFinishedWithNothing) {
  DirtLayer l;
  build(l, {{"empty", true}}, {0, 0, 90, 90});
  EXPECT_EQ(l.total, 0);
  EXPECT_EQ(l.initial_sum, 0);
  EXPECT_EQ(l.peak_sum, 0);
  EXPECT_TRUE(l.done);
  EXPECT_EQ(kept(l), 100);  // still a full surface: falling dirt can land on it
}

TEST_F(DirtTest, EllipseClearsTheCorners) {
  DirtLayer l;
  build(l, {{"shape", "ellipse"}}, {0, 0, 90, 90});
  for (int i : {0, 9, 90, 99}) {
    EXPECT_EQ(l.surface[i], 0) << i;
    EXPECT_EQ(l.amount[i], 0.0f) << i;
  }
  EXPECT_EQ(l.surface[4 * 10 + 4], 1);
  EXPECT_EQ(l.surface[4 * 10 + 1], 1);  // near the middle of a side: within the ellipse
  EXPECT_TRUE(std::get<bool>(*l.material->get("use_clip")));
  ASSERT_TRUE(l._clip_tex);
  EXPECT_EQ(l._clip_tex->width(), 30);
  EXPECT_EQ(l._clip_tex->format(), PixelFormat::R8);
}

TEST_F(DirtTest, OutlineKeepsOnlyCellsInside) {
  DirtLayer l;
  // Triangle over the lower-left half of a 90 × 90 layer at (100, 100).
  std::vector<Vec2> tri = {{100, 100}, {100, 190}, {190, 190}};
  l.setup(entry({{"id", "t"}, {"edge_fade", 0}}), {100, 100, 90, 90}, solid(), noise, nullptr, nullptr, {}, false, tri);
  EXPECT_EQ(l.surface[9 * 10 + 0], 1);   // bottom left
  EXPECT_EQ(l.surface[0 * 10 + 9], 0);   // top right
  EXPECT_EQ(l.surface[1 * 10 + 8], 0);
  EXPECT_EQ(l.surface[8 * 10 + 1], 1);
  DirtLayer two_points;
  two_points.setup(entry({{"id", "t"}, {"edge_fade", 0}}), {100, 100, 90, 90}, solid(), noise, nullptr, nullptr, {}, false,
                   {{100, 100}, {190, 190}});
  EXPECT_EQ(kept(two_points), 100);
  EXPECT_FALSE(two_points._clip_tex);
}

TEST_F(DirtTest, PropOpacityClipsCellsAndFollowsTheMirror) {
  // The prop's left third is opaque; the layer covers the whole prop.
  auto prop = picture(30, 30, [](int x, int) { return x < 10 ? 255 : 0; });
  Rect2 r{0, 0, 90, 90};
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "mirrored" : "as painted");
    DirtLayer l;
    l.setup(entry({{"id", "t"}, {"edge_fade", 0}}), r, solid(), noise, nullptr, prop, r, flip);
    for (int x = 0; x < l.gw; ++x) {
      bool inside = flip ? x >= 7 : x < 3;
      EXPECT_EQ(l.surface[5 * 10 + x], inside ? 1 : 0) << x;
      EXPECT_EQ(l.amount[5 * 10 + x], inside ? 1.0f : 0.0f) << x;
    }
  }
  // A clip rectangle without width ignores the prop.
  DirtLayer l;
  l.setup(entry({{"id", "t"}, {"edge_fade", 0}}), r, solid(), noise, nullptr, prop, {0, 0, 0, 90});
  EXPECT_EQ(kept(l), 100);
}

TEST_F(DirtTest, PropAlphaThresholdsAndTheCellMean) {
  // alpha 140 is at most 0.55: outside. 190 gives sub-cells of 142 (9 × 142 > 1262.25): kept.
  // 188 gives 136 (9 × 136 < 1262.25): dropped even though each sample is partly inside.
  struct {
    uint8_t alpha;
    int kept;
  } cases[] = {{140, 0}, {188, 0}, {190, 100}, {255, 100}};
  Rect2 r{0, 0, 90, 90};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.alpha));
    DirtLayer l;
    l.setup(entry({{"id", "t"}, {"edge_fade", 0}}), r, solid(), noise, nullptr, solid(c.alpha), r);
    EXPECT_EQ(kept(l), c.kept);
  }
}

TEST_F(DirtTest, ResidueSharesGridSurfaceAndClip) {
  DirtLayer src, res;
  build(src, {{"shape", "ellipse"}, {"tile_px", 40}}, {0, 0, 120, 80});
  Dict res_cfg = {{"id", "layer_res"}, {"empty", true}, {"tile_px", 40}};
  res.setup(entry(res_cfg), {0, 0, 120, 80}, solid(), noise, nullptr);
  res.share_grid(src);
  EXPECT_EQ(res.gw, src.gw);
  EXPECT_EQ(res.gh, src.gh);
  EXPECT_EQ(res.surface, src.surface);
  EXPECT_EQ(res._clip_tex, src._clip_tex);
  EXPECT_EQ(std::get<TexturePtr>(*res.material->get("clip_tex")), src._clip_tex);
  EXPECT_EQ(std::get<TexturePtr>(*res.material->get("mask_tex")), res._mask);
  EXPECT_EQ(param_float(res, "edge_fade"), 0.0f);
  EXPECT_EQ(param_float(res, "edge_px"), 0.0f);
  EXPECT_EQ(param_float(res, "coverage"), 1.0f);
  EXPECT_TRUE(res.done);
  EXPECT_EQ(res.total, 0);
}

TEST_F(DirtTest, MaskBytesEncodeCellsAndUploadOncePerFrame) {
  DirtLayer l;
  build(l, {{"empty", true}}, {0, 0, 90, 90});
  l.process(0.016);
  ASSERT_FALSE(l._dirty);
  l._add_cell(0, 0.5);
  l._add_cell(1, 2.0);
  l.spray(cell_centre(l, 0, 0), 4.5f, 0.3);
  EXPECT_EQ(l._bytes[0], 127);
  EXPECT_EQ(l._bytes[1], 76);  // 0.3 water
  EXPECT_EQ(l._bytes[3], 255);
  // Nothing reaches the texture until the frame's step.
  EXPECT_EQ(l._mask->pixels()[0], 0);
  EXPECT_TRUE(l._dirty);
  l.process(0.016);
  EXPECT_EQ(l._mask->pixels(), l._bytes);
  EXPECT_FALSE(l._dirty);
}

TEST_F(DirtTest, DrawsOneQuadThroughItsMaterialWhileDirty) {
  DirtLayer l;
  build(l, {}, {10, 20, 90, 90});
  DrawList dl;
  l.draw(dl);
  ASSERT_EQ(dl.cmds().size(), 1u);
  EXPECT_EQ(dl.cmds()[0].rect, l.rect);
  EXPECT_EQ(dl.cmds()[0].material, l.material);
  EXPECT_EQ(dl.cmds()[0].texture, l.tex);
  EXPECT_TRUE(l.tex->repeat);
  DirtLayer clean;
  build(clean, {{"empty", true}}, {10, 20, 90, 90});
  DrawList none;
  clean.draw(none);
  EXPECT_TRUE(none.cmds().empty());
}

}  // namespace
}  // namespace mopli::test
