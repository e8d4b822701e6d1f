// The background extender drawn by the GLES back end around the living room, framed as the
// level screen frames a room in windows shaped unlike it (600 x 800 and 800 x 600). The
// pictures go to $MOPLI_SHOT_DIR. The room rectangle shows the picture exactly. The band
// around it only carries the border outward: away from the room it holds no detail, so it
// repeats nothing the room holds, and it darkens toward the screen edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "level/bg_extend.h"
#include "level/level_framing.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/offscreen.h"

namespace mopli::test {
namespace {

float luma(const uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }

// The level's room framing for a window, in device pixels of the capture.
struct Framing {
  float device_scale;  // device pixels per logical pixel
  Vec2 visible;        // logical screen
  framing::CameraFit cam;

  Framing(int w, int h, Vec2 room) {
    device_scale = std::min(w / App::BASE_W, h / App::BASE_H);
    visible = Vec2{float(w), float(h)} / device_scale;
    cam = *framing::fit(visible, {{0, 0}, room}, framing::ROOM_TOP, framing::ROOM_BOTTOM, room);
  }
  Vec2 to_device(Vec2 world) const { return cam.to_screen(world, visible) * device_scale; }
  Vec2 to_world(Vec2 device) const { return (device / device_scale - visible * 0.5f) / cam.zoom + cam.center; }
};

// Detail along (dx, dy): the mean of |second difference| of luma over the pixels that `keep`
// selects (all three pixels of each difference selected). A smooth ramp, like the band's
// darkening, has none; edges and texture have much.
template <class Keep>
double detail(const Image& img, int dx, int dy, Keep keep) {
  double sum = 0;
  long n = 0;
  for (int y = dy; y + dy < img.h; ++y)
    for (int x = dx; x + dx < img.w; ++x)
      if (keep(x - dx, y - dy) && keep(x, y) && keep(x + dx, y + dy)) {
        sum += std::fabs(luma(img.at(x + dx, y + dy)) - 2 * luma(img.at(x, y)) + luma(img.at(x - dx, y - dy)));
        ++n;
      }
  return n ? sum / n : 0;
}

// Mean luma of the columns x0..x1 (exclusive) over rows y0..y1.
double mean_luma(const Image& img, int x0, int x1, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += luma(img.at(x, y));
  return sum / (double(x1 - x0) * (y1 - y0));
}

TEST(BgExtendShot, OutsideTheRoomOnlyItsBorderRunsOnDarkening) {
  ASSERT_TRUE(content::init());
  const Image room = load_picture("room_living");
  ASSERT_FALSE(room.empty());
  const Vec2 room_size{float(room.w), float(room.h)};
  struct Window {
    int w, h;
  };
  for (Window win : {Window{600, 800}, Window{800, 600}}) {
    const std::string name = "bg_extend_" + std::to_string(win.w) + "x" + std::to_string(win.h);
    SCOPED_TRACE(name);
    const Framing f(win.w, win.h, room_size);
    auto root = std::make_unique<Node>();
    auto& world = root->add<Node>();
    world.scale = {f.cam.zoom, f.cam.zoom};
    world.position = f.visible * 0.5f - f.cam.center * f.cam.zoom;
    world.add<BgExtend>(Texture::from_image(room), room_size);
    Image img = render_offscreen(std::move(root), win.w, win.h);
    if (img.empty()) GTEST_SKIP() << "no GL context";
    if (const char* dir = std::getenv("MOPLI_SHOT_DIR")) {
      std::filesystem::create_directories(dir);
      save_png(img, std::string(dir) + "/" + name + ".png");
    }

    const Vec2 lo = f.to_device({0, 0}), hi = f.to_device(room_size);
    const int x0 = int(std::ceil(lo.x)), y0 = int(std::ceil(lo.y)), x1 = int(hi.x), y1 = int(hi.y);
    ASSERT_GT(x0, 40);  // both windows show a wide band beside the room
    ASSERT_LT(x1, img.w - 40);

    // The room rectangle: the picture itself, sampled where each pixel's centre falls.
    int off = 0, checked = 0;
    for (int y = y0 + 2; y < y1 - 2; y += 7)
      for (int x = x0 + 2; x < x1 - 2; x += 7) {
        const Vec2 w = f.to_world({x + 0.5f, y + 0.5f});
        for (int c = 0; c < 3; ++c)
          off += std::fabs(img.at(x, y)[c] - room.sample(w.x / room_size.x, w.y / room_size.y, c) * 255) > 4;
        ++checked;
      }
    EXPECT_GT(checked, 3000);
    EXPECT_EQ(off, 0) << "room pixels that differ from the picture";

    // Away from the room the band is flat: beside the room across its columns, above and
    // below it across its rows. A copy of the room, mirrored or repeated, has the room's detail.
    auto in_room = [&](int x, int y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    auto beside = [&](int x, int) { return x < x0 - 1 || x > x1; };
    auto above_below = [&](int, int y) { return y < y0 - 1 || y > y1; };
    const double room_dx = detail(img, 1, 0, in_room), room_dy = detail(img, 0, 1, in_room);
    const double band_dx = detail(img, 1, 0, beside), band_dy = detail(img, 0, 1, above_below);
    std::printf("[bg_extend] %s: detail across the band %.2f beside, %.2f above and below; in the room %.2f, %.2f\n",
                name.c_str(), band_dx, band_dy, room_dx, room_dy);
    EXPECT_LT(band_dx, 0.15 * room_dx);
    EXPECT_LT(band_dy, 0.15 * room_dy);

    // Toward the screen edge the band darkens: the outermost columns against those at the room.
    for (bool left : {true, false}) {
      const int strip = 8;
      const int near_x = left ? x0 - 2 - strip : x1 + 2, far_x = left ? 0 : img.w - strip;
      const double near = mean_luma(img, near_x, near_x + strip, y0, y1);
      const double far = mean_luma(img, far_x, far_x + strip, y0, y1);
      std::printf("[bg_extend] %s %s: near %.1f, screen edge %.1f\n", name.c_str(), left ? "left" : "right", near,
                  far);
      EXPECT_LT(far, 0.97 * near) << (left ? "left" : "right");
    }
  }
}

}  // namespace
}  // namespace mopli::test
