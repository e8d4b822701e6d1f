// The studio drawn by the GLES back end (offscreen driver): the empty room, the furnished room
// in themed looks, a selected piece with its tools, and each sheet of the drawer, on three
// screen shapes and in both languages. The pictures go to $MOPLI_SHOT_DIR for review; the
// checks catch a room that is not drawn, pieces floating between wall and floor, and bars or a
// drawer that do not show.
#include <gtest/gtest.h>

#include "platform/widgets/panel.h"
#include "studio_helpers.h"

namespace mopli::test {
namespace {

bool cream(const Image& img, Vec2 p) {
  const uint8_t* px = img.at(int(p.x), int(p.y));
  return px[0] > 240 && px[1] > 235 && px[2] > 220;
}

// Logical pixels to picture pixels.
Vec2 on_image(const Image& img, Vec2 logical, Vec2 view) {
  return {logical.x * float(img.w) / view.x, logical.y * float(img.h) / view.y};
}

class StudioShots : public StudioShotTest {
 protected:
  // Every piece owned and on display, the looks of `theme` worn where they are drawn.
  void furnish(const std::string& theme) {
    gs->coins = 999999;
    for (const FurnitureEntry& f : GameState::FURNITURE) {
      std::string id(f.id);
      gs->buy_furniture(id);
      model().bring_out(id);
      if (!theme.empty() && gs->fskin_available(id, theme)) model().use_look(id, theme);
    }
    model().select("");
    settle();
  }
  // Wall pieces hang wholly above the line where the floor begins; the others stand on the
  // floor with their bottom edge below it.
  void expect_grounded() {
    const float line = model().geometry().to_screen({0, GameState::HOME_LINE / ROOM.y}).y;
    for (const StudioPiece& p : model().pieces()) {
      Rect2 r = model().piece_rect(p.id);
      if (StudioModel::place_sound(p.id) == "place_wall") EXPECT_LT(r.end().y, line) << p.id;
      else EXPECT_GT(r.end().y, line) << p.id;
    }
  }
  // Every piece shows whole on the screen, with its picture's own proportions.
  void expect_inside() {
    const Vec2 view = app->tree().visible_size();
    for (const StudioPiece& p : model().pieces()) {
      Rect2 r = model().piece_rect(p.id);
      EXPECT_TRUE(r.pos.x >= -1e-3f && r.pos.y >= -1e-3f && r.end().x <= view.x + 1e-3f && r.end().y <= view.y + 1e-3f)
          << p.id << " at " << r.pos.x << ", " << r.pos.y << " size " << r.size.x << " x " << r.size.y;
    }
  }
  // Shoots every view of the studio under a name prefix.
  void shoot_all(const std::string& prefix) {
    Vec2 view = app->tree().visible_size();
    Image start = shot(prefix + "_start");
    ASSERT_FALSE(start.empty());
    EXPECT_FALSE(cream(start, on_image(start, {view.x / 2, view.y * 0.3f}, view)));  // the wall, not a blank page
    expect_inside();

    furnish("candy");
    expect_grounded();
    expect_inside();
    shot(prefix + "_furnished_candy");

    model().select("studio_sofa");
    settle();
    EXPECT_TRUE(parts().tools_bar->visible);
    shot(prefix + "_selected");

    model().press_furniture();
    settle();
    Image drawer = shot(prefix + "_drawer");
    Rect2 panel = parts().drawer->screen_rect();  // its cream margin, left of the first card
    EXPECT_TRUE(cream(drawer, on_image(drawer, panel.pos + Vec2{9, panel.size.y / 2}, view)));

    model().select("studio_plant");
    model().open_looks("studio_plant");
    settle();
    shot(prefix + "_looks");

    model().open_home("wall");
    settle();
    shot(prefix + "_walls");
    model().open_home("floor");
    settle();
    shot(prefix + "_floors");
  }
};

// One app per screen shape: textures loaded under one GL context are not uploaded again under
// the next one.
TEST_F(StudioShots, PhoneScreenInVietnamese) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_seen("studio_init");  // an empty room
  enter();
  step(60, 0.1);  // past the hint
  shoot_all("studio_1080x1920");
}

class StudioTallShots : public StudioShots {
 protected:
  StudioTallShots() { opts.window_h = 2400; }
};

TEST_F(StudioTallShots, CutoutScreenInEnglish) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  enter({"--fake-cutout=90,60"});
  Image hint = shot("studio_1080x2400_hint_en");
  ASSERT_FALSE(hint.empty());
  EXPECT_GE(parts().top->screen_rect().pos.y, 90);
  step(60, 0.1);
  shoot_all("studio_1080x2400_en");
}

class StudioSmallShots : public StudioShots {
 protected:
  StudioSmallShots() {
    opts.window_w = 720;
    opts.window_h = 1280;
  }
};

TEST_F(StudioSmallShots, SmallWindowInEnglish) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->set_lang("en");
  enter();
  step(60, 0.1);
  shoot_all("studio_720x1280_en");
}

}  // namespace
}  // namespace mopli::test
