// Draws through the real GLES back end (offscreen driver) and checks pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/content.h"
#include "platform/offscreen.h"
#include "platform/sprite.h"
#include "platform/text.h"

using namespace mopli;

namespace {

// A shader mixing two textures: the left half shows the first, the right half the second.
constexpr const char* TWO_TEXTURES = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D tex_a;
uniform sampler2D tex_b;
uniform float split;
out vec4 frag_color;
void main() {
  vec4 a = texture(tex_a, v_uv);
  vec4 b = texture(tex_b, v_uv);
  frag_color = (v_uv.x < split ? a : b) * v_color;
}
)";

TexturePtr solid(uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t px[12] = {r, g, b, r, g, b, r, g, b, r, g, b};
  return Texture::from_bytes(2, 2, PixelFormat::RGB8, px);
}

const uint8_t* px(const Image& img, int x, int y) { return img.at(x, y); }

void save_for_review(const Image& img, const char* name) {
  if (const char* dir = std::getenv("MOPLI_SHOT_DIR")) {
    std::filesystem::create_directories(dir);
    save_png(img, std::string(dir) + "/" + name);
  }
}

}  // namespace

TEST(DrawShot, ShaderWithTwoTexturesAndVietnameseLabel) {
  auto root = std::make_unique<Node>();
  root->add<ColorRect>(Vec2{1080, 1920}, Color::hex(0xFBF6EC));

  auto mat = std::make_shared<Material>();
  mat->shader = Shader::from_source("two_textures", TWO_TEXTURES);
  mat->set("tex_a", solid(230, 40, 40));
  mat->set("tex_b", solid(40, 40, 230));
  mat->set("split", 0.5f);
  auto& quad = root->add<Sprite>();
  quad.material = mat;
  quad.size = {800, 400};
  quad.position = {140, 200};

  TextStyle style;
  style.size = 96;
  style.weight = FontWeight::Bold;
  style.color = Color::hex(0x4A3F37);
  auto& label = root->add<Sprite>(text_texture("Dọn dẹp nhà cửa", style));
  label.position = {140, 800};

  Image img = render_offscreen(std::move(root), 1080, 1920);
  ASSERT_FALSE(img.empty()) << "no GL context";
  save_for_review(img, "draw_two_textures.png");
  EXPECT_EQ(img.w, 1080);
  EXPECT_GT(px(img, 300, 400)[0], 200);  // left half: first texture (red)
  EXPECT_LT(px(img, 300, 400)[2], 80);
  EXPECT_GT(px(img, 800, 400)[2], 200);  // right half: second texture (blue)
  EXPECT_LT(px(img, 800, 400)[0], 80);
  EXPECT_GT(px(img, 100, 100)[0], 240);  // background cream

  // The label left dark ink pixels inside its box, and none outside it.
  Vec2 sz = text_size("Dọn dẹp nhà cửa", style);
  ASSERT_GT(sz.x, 300);
  int ink = 0, stray = 0;
  for (int y = 700; y < 1100; ++y)
    for (int x = 0; x < 1080; ++x) {
      bool dark = px(img, x, y)[0] < 120;
      bool inside = x >= 140 && x < 140 + sz.x && y >= 800 && y < 800 + sz.y;
      (inside ? ink : stray) += dark ? 1 : 0;
    }
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(stray, 0);
}

TEST(DrawShot, CachedTexturesSurviveANewContext) {
  // The text and picture caches keep their textures across apps, without their CPU copies once
  // uploaded; each new GL context must upload them again, made again from the text or the
  // file, or a stale id draws an empty (black) texture where the glyphs should be.
  ASSERT_TRUE(content::init());
  TextStyle style;
  style.size = 120;
  style.weight = FontWeight::Black;
  const Image noise = load_picture("noise");
  TexturePtr picture = picture_texture("noise");
  ASSERT_TRUE(picture && !noise.empty());
  for (int run = 0; run < 2; ++run) {
    auto root = std::make_unique<Node>();
    root->add<ColorRect>(Vec2{1080, 1920}, Color::hex(0xFFFFFF));
    if (run == 0) root->add<Sprite>(text_texture("first", style)).position = {100, 600};
    auto& word = root->add<Sprite>(text_texture("Mopli", style));
    word.position = {100, 100};
    root->add<Sprite>(picture).position = {600, 1000};
    const Vec2 size = word.size;  // the tree is gone after rendering
    Image img = render_offscreen(std::move(root), 1080, 1920);
    ASSERT_FALSE(img.empty());
    EXPECT_FALSE(picture->holds_pixels()) << "run " << run << ": the CPU copy outlived the upload";
    EXPECT_FALSE(text_texture("Mopli", style)->holds_pixels()) << "run " << run;
    int ink = 0, area = 0;
    for (int y = 100; y < 100 + int(size.y); ++y)
      for (int x = 100; x < 100 + int(size.x); ++x, ++area) ink += px(img, x, y)[0] < 128 ? 1 : 0;
    EXPECT_GT(ink, area / 10) << "run " << run;
    EXPECT_LT(ink, area * 6 / 10) << "run " << run << ": a solid box, not glyphs";
    int off = 0;
    for (int y = 0; y < noise.h; y += 5)
      for (int x = 0; x < noise.w; x += 5) off += std::abs(px(img, 600 + x, 1000 + y)[0] - noise.at(x, y)[0]) > 2;
    EXPECT_EQ(off, 0) << "run " << run << ": the picture is not drawn as its file";
  }
}
