// Draws dirt layers through the real GL back end and checks that the picture agrees with the
// grid: dirt is drawn only over cells that hold it, and clean cells show what lies beneath.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dirt/dirt_fixture.h"
#include "dirt/dirt_layer.h"
#include "platform/offscreen.h"
#include "platform/sprite.h"

namespace mopli::test {
namespace {

constexpr Color BENEATH = Color::hex(0x285ADC);  // a blue no dirt picture uses
constexpr int SCREEN_W = 1080, SCREEN_H = 1920;

void save_for_review(const Image& img, const char* name) {
  if (const char* dir = std::getenv("MOPLI_SHOT_DIR")) {
    std::filesystem::create_directories(dir);
    save_png(img, std::string(dir) + "/" + name);
  }
}

// What the grid held when the frame was drawn.
struct GridCopy {
  Rect2 rect;
  int gw = 0, gh = 0;
  std::vector<float> amount;
  explicit GridCopy(const DirtLayer& l) : rect(l.rect), gw(l.gw), gh(l.gh), amount(l.amount) {}
  bool dirty(int x, int y) const { return x >= 0 && y >= 0 && x < gw && y < gh && amount[y * gw + x] > 0; }
  bool dirty_near(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dirty(x + dx, y + dy)) return true;
    return false;
  }
  bool dirty_all_around(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!dirty(x + dx, y + dy)) return false;
    return true;
  }
};

bool shows_beneath(const uint8_t* px) {
  auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 4; };
  return near(px[0], BENEATH.r) && near(px[1], BENEATH.g) && near(px[2], BENEATH.b);
}
// Mostly dirt: the brown picture covers at least half of the blue beneath.
bool mostly_dirt(const uint8_t* px) { return px[2] < (BENEATH.b * 255 + 60) / 2; }

// Checks every screen pixel over the layer against the cells it lies in.
void expect_agrees(const Image& img, const GridCopy& g, int min_dirty_cells) {
  int stray = 0, hidden_dirt = 0, interior = 0, clean_checked = 0;
  for (int y = 0; y < g.gh; ++y)
    for (int x = 0; x < g.gw; ++x) {
      int cx = static_cast<int>(g.rect.pos.x + (x + 0.5f) * DirtLayer::CELL);
      int cy = static_cast<int>(g.rect.pos.y + (y + 0.5f) * DirtLayer::CELL);
      if (g.dirty_all_around(x, y)) {
        ++interior;
        hidden_dirt += !mostly_dirt(img.at(cx, cy));
      }
      if (!g.dirty_near(x, y)) {
        ++clean_checked;
        EXPECT_TRUE(shows_beneath(img.at(cx, cy))) << "clean cell " << x << "," << y;
      }
    }
  for (int py = static_cast<int>(g.rect.pos.y); py < g.rect.end().y; ++py)
    for (int px = static_cast<int>(g.rect.pos.x); px < g.rect.end().x; ++px) {
      int x = static_cast<int>((px + 0.5f - g.rect.pos.x) / DirtLayer::CELL);
      int y = static_cast<int>((py + 0.5f - g.rect.pos.y) / DirtLayer::CELL);
      if (mostly_dirt(img.at(px, py)) && !g.dirty_near(x, y)) ++stray;
    }
  EXPECT_EQ(stray, 0) << "dirt drawn farther than a cell from any dirty cell";
  EXPECT_GT(interior, min_dirty_cells);
  // The torn edge and the gaps may thin a cell whose centre lies right at their border.
  EXPECT_LT(hidden_dirt, interior / 50) << "dirty cells drawn clean";
  EXPECT_GT(clean_checked, 100);
}

class DirtShot : public DirtTest {
 protected:
  std::unique_ptr<Node> scene() {
    auto root = std::make_unique<Node>();
    root->add<ColorRect>(Vec2(SCREEN_W, SCREEN_H), BENEATH);
    return root;
  }
  ShaderPtr shader = Shader::load("dirt");
  // A plain brown picture, fully opaque.
  TexturePtr dirt_pic = picture(128, 128, [](int, int) { return 255; });
};

TEST_F(DirtShot, TiledLayerHalfScrubbedShowsDirtOnlyWhereCellsHoldIt) {
  ASSERT_TRUE(shader);
  auto root = scene();
  auto& layer = root->add<DirtLayer>();
  // A rectangle of whole cells, so the drawn mask and the tool cells line up exactly.
  layer.setup(entry({{"id", "shot_dust"}, {"tile_px", 128}}), {54, 300, 963, 540}, dirt_pic, noise, shader);
  // Scrub the left half clean with a zigzag of strong cloth stamps.
  for (float y = 300; y <= 840; y += 30)
    for (float x = 54; x <= 54 + 963 / 2.0f; x += 15) layer.apply_tool(Tool::cloth, {x, y}, 48, 1.0);
  GridCopy grid(layer);
  ASSERT_FALSE(layer.done);

  Image img = render_offscreen(std::move(root), SCREEN_W, SCREEN_H);
  ASSERT_FALSE(img.empty()) << "no GL context";
  save_for_review(img, "dirt_half_scrubbed.png");
  expect_agrees(img, grid, 1200);
  EXPECT_TRUE(shows_beneath(img.at(54 + 200, 300 + 270)));  // in the scrubbed half
  EXPECT_TRUE(shows_beneath(img.at(20, 1200)));             // outside the layer
}

TEST_F(DirtShot, GermsShowOnlyWhereTheLampPassed) {
  ASSERT_TRUE(shader);
  auto root = scene();
  auto& germs = root->add<DirtLayer>();
  germs.setup(entry({{"id", "shot_germs"}, {"hidden", true}, {"edge_fade", 0}}), {54, 300, 963, 540}, dirt_pic, noise,
              shader);
  germs.reveal({54 + 300, 300 + 270}, 95);
  GridCopy grid(germs);
  for (int i = 0; i < grid.gw * grid.gh; ++i) grid.amount[i] *= germs.revealed[i];  // unrevealed: not shown

  Image img = render_offscreen(std::move(root), SCREEN_W, SCREEN_H);
  ASSERT_FALSE(img.empty()) << "no GL context";
  save_for_review(img, "dirt_germs_revealed.png");
  expect_agrees(img, grid, 250);
}

}  // namespace
}  // namespace mopli::test
