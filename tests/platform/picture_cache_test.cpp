// The picture cache: its byte budget and least-recently-used eviction, which never drops a
// picture still held; and packaged pictures' CPU copies, dropped once used, with the alpha and
// the pixels still readable.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/renderer.h"
#include "test_folder.h"

namespace mopli {
namespace {

namespace fs = std::filesystem;

// A folder of pictures mounted over the content for the test.
class PictureCache : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content::init());
    dir_ = test::fresh_test_folder("picture_cache");
    fs::create_directories(fs::path(dir_) / "assets" / "img");
    clear_picture_cache();
  }
  void TearDown() override {
    clear_picture_cache();
    content::unmount_pack(dir_);
  }
  void write(const std::string& name, const Image& img) {
    ASSERT_TRUE(save_png(img, (fs::path(dir_) / picture_path(name)).string()));
  }
  void mount() { ASSERT_TRUE(content::mount_pack(dir_)); }
  std::string dir_;
};

Image picture(int w, int h, auto rgba) {
  Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto p = rgba(x, y);
      std::copy(p.begin(), p.end(), &img.rgba[(static_cast<size_t>(y) * w + x) * 4]);
    }
  return img;
}

TEST_F(PictureCache, KeepsUnheldPicturesWithinItsBudgetDroppingTheLeastRecentlyUsedNeverAHeldOne) {
  // Eight pictures fill the budget exactly.
  const int side = static_cast<int>(std::sqrt(PICTURE_CACHE_BUDGET / 8 / 4));
  ASSERT_EQ(size_t(side) * side * 4 * 8, PICTURE_CACHE_BUDGET);
  const int n = 12;
  for (int i = 0; i < n; ++i)
    write("p" + std::to_string(i), picture(side, side, [i](int, int) { return std::array<uint8_t, 4>{uint8_t(i), 0, 0, 255}; }));
  mount();
  auto name = [](int i) { return "p" + std::to_string(i); };
  std::vector<std::weak_ptr<Texture>> seen(n);
  auto load = [&](int i) {
    TexturePtr t = picture_texture(name(i));
    EXPECT_TRUE(t) << name(i);
    seen[i] = t;
    return t;
  };
  auto alive = [&] {
    std::string s;
    for (int i = 0; i < n; ++i) s += seen[i].expired() ? '-' : '0' + char(i % 10);
    return s;
  };

  TexturePtr held = load(0);
  for (int i = 1; i < 8; ++i) load(i);
  EXPECT_EQ(picture_cache_bytes(), PICTURE_CACHE_BUDGET);
  EXPECT_EQ(alive(), "01234567----");
  load(1);  // asked for again: now the most recent
  load(8);
  EXPECT_EQ(alive(), "01-345678---") << "the oldest unheld picture goes, not the held one nor the one just used";
  load(9);
  load(10);
  EXPECT_EQ(alive(), "01---567890-");
  EXPECT_EQ(picture_cache_bytes(), PICTURE_CACHE_BUDGET);
  EXPECT_EQ(picture_texture(name(0)), held) << "a held picture stays cached";

  // Held pictures are never dropped, even past the budget; once let go they are.
  std::vector<TexturePtr> all;
  for (int i = 0; i < n; ++i) all.push_back(load(i));
  EXPECT_EQ(picture_cache_bytes(), PICTURE_CACHE_BUDGET / 8 * n);
  EXPECT_EQ(alive(), "012345678901");
  all.clear();
  held.reset();
  prefetch_pictures({"no_such_picture"});  // any new entry trims the cache
  EXPECT_EQ(picture_cache_bytes(), PICTURE_CACHE_BUDGET);
  EXPECT_EQ(alive(), "----45678901") << "the least recently used go first";
}

TEST_F(PictureCache, DropsCopiesOnceUsedAndStillGivesTheirAlphaAndPixels) {
  const Image see_through = picture(37, 21, [](int x, int y) {
    return std::array<uint8_t, 4>{uint8_t(x * 7), uint8_t(y * 11), 90, uint8_t((x * 13 + y * 29) % 256)};
  });
  const Image opaque = picture(16, 9, [](int x, int y) { return std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), 3, 255}; });
  write("see_through", see_through);
  write("opaque", opaque);
  mount();
  auto same_alpha = [](const Texture& t, const Image& img) {
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (t.alpha_at(x, y) != img.at(x, y)[3]) return false;
    return true;
  };

  // Prefetched: dropped at once, as after an upload.
  prefetch_pictures({"see_through"});
  TexturePtr a = picture_texture("see_through");
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->holds_pixels());
  EXPECT_TRUE(same_alpha(*a, see_through));
  EXPECT_FALSE(a->holds_pixels()) << "the alpha is read without decoding again";
  EXPECT_EQ(a->pixels(), see_through.rgba) << "decoded again from its file";

  // Loaded on demand: kept until a frame draws it.
  TexturePtr b = picture_texture("opaque");
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->holds_pixels());
  DrawList dl;
  dl.quad({{0, 0}, {10, 10}}, b);
  auto m = std::make_shared<Material>();
  m->set("tex", a);
  dl.quad({{0, 0}, {10, 10}}, nullptr, Color{}, {0, 0, 1, 1}, m);
  make_null_renderer()->draw(dl, {100, 100}, 100, 100, Color{});
  EXPECT_FALSE(a->holds_pixels()) << "a material's texture is dropped too";
  EXPECT_FALSE(b->holds_pixels());
  EXPECT_TRUE(same_alpha(*b, opaque));
  EXPECT_EQ(b->pixels(), opaque.rgba);

  // Textures made from bytes are the caller's: they keep their pixels.
  TexturePtr own = Texture::from_image(opaque);
  own->drop_pixels();
  EXPECT_EQ(own->pixels(), opaque.rgba);
}

}  // namespace
}  // namespace mopli
