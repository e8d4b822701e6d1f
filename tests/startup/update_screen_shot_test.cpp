// The update screen mid-download, drawn by the GLES back end: the pack drips after 42 % of it,
// so the ribbon and the percentage hold still for the picture. It goes to $MOPLI_SHOT_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/image.h"
#include "platform/sha256.h"
#include "startup_fixture.h"

namespace mopli::test {
namespace {

class UpdateScreenShot : public StartupFixture {
 protected:
  UpdateScreenShot() {
    opts.window_w = 1080;
    opts.window_h = 1920;
    opts.paced = false;
  }
};

// How far a drawn pixel is from a colour, summed over red, green and blue.
int distance(const uint8_t* p, Color c) {
  return std::abs(p[0] - int(c.r * 255)) + std::abs(p[1] - int(c.g * 255)) + std::abs(p[2] - int(c.b * 255));
}

TEST_F(UpdateScreenShot, RibbonAndPercentageMidDownload) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  const std::string pack = zip_of({{"update_marker.txt", std::string(10000 - 140, 'm')}});
  const size_t head = pack.size() * 42 / 100 + 1;
  server.answer(base_path("manifest.json"), Answer::of(manifest_json(2, "patch_2.zip", sha256_hex(pack))));
  server.answer(base_path("patch_2.zip"), Answer::of(pack).dripping_after(head));
  enter(config());
  ASSERT_TRUE(step_until([&] { return updater->progress() * 100 >= 42; }));
  for (int i = 0; i < 90; ++i) app->step(App::FRAME_SEC);  // the ribbon eases to its value

  UpdateScreen& us = *screen->update_screen;
  EXPECT_EQ(us.percent->shown_text(), "42%");
  EXPECT_NEAR(us.ribbon->shown(), 0.42f, 0.01f);
  Image img = app->capture();
  ASSERT_FALSE(img.empty());
  if (const char* d = std::getenv("MOPLI_SHOT_DIR")) {
    std::filesystem::create_directories(d);
    save_png(img, std::string(d) + "/update_mid_download.png");
  }
  // The ribbon is filled a little past a third of its length and empty towards its end.
  Rect2 r = us.ribbon->screen_rect();
  auto at = [&](float fx) { return img.at(int(r.pos.x + r.size.x * fx), int(r.pos.y + r.size.y * 0.6f)); };
  EXPECT_LT(distance(at(0.2f), ProgressRibbon::FILL), 90);
  EXPECT_LT(distance(at(0.8f), ProgressRibbon::TRACK), 40);
  // The card stands over the town map, its top 150 px above the middle of the screen.
  Rect2 card = us.card->screen_rect();
  EXPECT_NEAR(card.pos.y, 1920 / 2 - UpdateScreen::CARD_TOP_ABOVE_MIDDLE, 1);
  EXPECT_NEAR(card.size.x, UpdateScreen::CARD_W, 1);
  EXPECT_LT(distance(img.at(int(card.pos.x + 20), int(card.pos.y + card.size.y - 12)), UIKit::CARD), 12);
  EXPECT_GT(distance(img.at(40, 1800), UIKit::CREAM), 30);
}

}  // namespace
}  // namespace mopli::test
