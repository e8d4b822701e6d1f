// Pictures come from content files a patch may replace: the header decides, before any
// decoding, whether a picture is small enough to load.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/content.h"

namespace mopli {
namespace {

uint32_t crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::string be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
  return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A well-formed PNG header (8-bit RGBA) for a picture of any size, without pixel data.
std::string png_header(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5)) +
         chunk("IEND", "");
}

TEST(Image, HeaderGivesTheSizeOfAPng) {
  auto size = png_size(png_header(30000, 20000));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->w, 30000);
  EXPECT_EQ(size->h, 20000);
  for (std::string bad : {std::string(), std::string("GIF89a") + std::string(40, '\0'), png_header(5, 5).substr(0, 23)})
    EXPECT_FALSE(png_size(bad));
}

TEST(Image, PictureBeyondTheLimitsIsRefusedFromItsHeaderWithOneLine) {
  struct Case {
    uint32_t w, h;
    const char* line;
  };
  const Case cases[] = {
      {30000, 30000, "[image] bomb.png is 30000 x 30000 pixels"},  // 69 bytes, 3.5 GB once decoded
      {20000, 1, "[image] bomb.png is 20000 x 1 pixels"},          // a side beyond the texture size
      {4096, 4097, "[image] bomb.png is 4096 x 4097 pixels"},      // more pixels than the budget
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    Image img = decode_image(png_header(c.w, c.h), "bomb.png");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(img.empty()) << c.w << " x " << c.h;
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
  }
  testing::internal::CaptureStderr();
  EXPECT_TRUE(decode_image("GIF89a....", "odd.png").empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[image] odd.png is not a PNG"), std::string::npos);
}

TEST(Image, ThePackagedPicturesStillLoadAndTheSideFollowsTheRenderer) {
  ASSERT_TRUE(content::init());
  Image noise = load_picture("noise");
  ASSERT_FALSE(noise.empty());
  const int before = max_picture_side();
  set_max_picture_side(noise.w - 1);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(load_picture("noise").empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("assets/img/noise.png"), std::string::npos);
  set_max_picture_side(before);
  EXPECT_FALSE(load_picture("room_attic").empty());
}

}  // namespace
}  // namespace mopli
