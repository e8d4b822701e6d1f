// The noise sample and the shape that decide which cells may hold dirt.
#include "dirt/dirt_shape.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dirt/dirt_fixture.h"

namespace mopli::test {
namespace {

TexturePtr grey(int w, int h, const std::function<uint8_t(int, int)>& value) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = value(x, y);
  return Texture::from_bytes(w, h, PixelFormat::R8, px.data());
}

TEST(DirtShape, NoiseIsBilinearWithPixelCentresAtHalvesAndWraps) {
  auto stripes = grey(2, 1, [](int x, int) { return x ? 255 : 0; });
  struct {
    double p, want;
  } cases[] = {{0.25, 0.0}, {0.75, 1.0}, {0.5, 0.5}, {0.0, 0.5}, {0.125, 0.25},
               {1.25, 0.0}, {-0.75, 0.0}, {-0.25, 1.0}, {3.625, 0.75}};
  for (const auto& c : cases) EXPECT_NEAR(noise_at(stripes.get(), c.p, 0.3), c.want, 1e-9) << c.p;
  EXPECT_DOUBLE_EQ(noise_at(nullptr, 0.3, 0.7), 0.5);
}

TEST(DirtShape, FlatNoiseLeavesTheRaggedEdgeAtHalfItsWidthAndGapsByCoverage) {
  auto flat = grey(4, 4, [](int, int) { return 128; });
  // With the noise at its middle, S drops below 0.5 exactly where d / edge_px < 0.5 - tiny,
  // and the gaps take everything or nothing depending on whether coverage is below 1 - 128/255.
  ShapeInputs edge{flat.get(), 400, 200, 40, 1.0, 0.3, 0.7};
  EXPECT_LT(shape_at(edge, 18.0 / 400, 0.5), 0.5);
  EXPECT_GT(shape_at(edge, 22.0 / 400, 0.5), 0.5);
  EXPECT_LT(shape_at(edge, 0.5, 1 - 18.0 / 200), 0.5);
  EXPECT_DOUBLE_EQ(shape_at(edge, 0.5, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(shape_at(edge, 24.0 / 400, 0.5), 1.0);  // 24 px in: past the smoothstep
  struct {
    double coverage, s;
  } gaps[] = {{0.40, 0.0}, {0.62, 1.0}, {0.999, 1.0}};
  for (const auto& g : gaps) {
    ShapeInputs in{flat.get(), 400, 200, 0, g.coverage, 0.3, 0.7};
    EXPECT_DOUBLE_EQ(shape_at(in, 0.5, 0.5), g.s) << g.coverage;
  }
}

TEST(DirtShape, ReadsADroppedPictureAsItWasAlphaWithoutDecodingAgain) {
  // A packaged picture keeps only its alpha once drawn; the fill and the clip read alpha, the
  // noise reads red, which makes the picture again.
  Image img{5, 3, {}};
  for (int i = 0; i < 15; ++i) img.rgba.insert(img.rgba.end(), {uint8_t(i * 17), 7, 9, uint8_t(255 - i * 13)});
  TexturePtr pic = Texture::from_image(img);
  int remade = 0;
  pic->make_droppable([&] { return ++remade, img; }, true);
  pic->drop_pixels();
  ASSERT_FALSE(pic->holds_pixels());
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) EXPECT_DOUBLE_EQ(pixel_channel(*pic, x, y, 3), img.at(x, y)[3] / 255.0) << x << y;
  EXPECT_EQ(remade, 0);
  EXPECT_DOUBLE_EQ(pixel_channel(*pic, 4, 2, 0), 14 * 17 / 255.0);
  EXPECT_DOUBLE_EQ(noise_at(pic.get(), 0.7, 0.5), 8 * 17 / 255.0);  // the centre of pixel (3, 1)
  EXPECT_EQ(remade, 1);
}

TEST_F(DirtTest, ShapeRepeatsWithTheNoisePeriods) {
  // The torn edge uses periods of 220 and 90 world pixels (together 1980), the gaps 420 and 140
  // (together 420): moving that far along a side gives the same shape, a shorter move does not.
  ShapeInputs edge{noise.get(), 5000, 400, 60, 1.0, 0.21, 0.64};
  ShapeInputs gaps{noise.get(), 5000, 5000, 0, 0.7, 0.21, 0.64};
  int differ_edge = 0, differ_gaps = 0;
  for (double x = 500; x < 1500; x += 37) {
    double u = x / 5000, v = 30.0 / 400;  // 30 px below the top side
    EXPECT_NEAR(shape_at(edge, u, v), shape_at(edge, u + 1980.0 / 5000, v), 1e-9) << x;
    EXPECT_NEAR(shape_at(gaps, u, 0.3), shape_at(gaps, u + 420.0 / 5000, 0.3), 1e-9) << x;
    EXPECT_NEAR(shape_at(gaps, u, 0.3), shape_at(gaps, u, 0.3 + 420.0 / 5000), 1e-9) << x;
    differ_edge += std::abs(shape_at(edge, u, v) - shape_at(edge, u + 990.0 / 5000, v)) > 1e-3;
    differ_gaps += std::abs(shape_at(gaps, u, 0.3) - shape_at(gaps, u + 210.0 / 5000, 0.3)) > 1e-3;
  }
  EXPECT_GT(differ_edge, 3);
  EXPECT_GT(differ_gaps, 3);
}

}  // namespace
}  // namespace mopli::test
