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

// A zlib stream of stored (uncompressed) blocks: pixel rows without a compressor.
std::string zlib_stored(const std::string& raw) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  const auto n = static_cast<uint16_t>(raw.size());
  std::string out = "\x78\x01";
  out += {'\x01', static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(~n), static_cast<char>(~n >> 8)};
  return out + raw + be32((b << 16) | a);
}

// A 2 x 2 PNG of the given colour type, bit depth and interlace from its filtered rows.
std::string png_2x2(char type, char depth, char interlace, const std::string& rows, const std::string& extra = "") {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         chunk("IHDR", be32(2) + be32(2) + std::string{depth, type, '\0', '\0', interlace}) + extra +
         chunk("IDAT", zlib_stored(rows)) + chunk("IEND", "");
}

TEST(Image, EveryKindOfPngDecodesToRgba) {
  using std::string;
  struct Case {
    const char* what;
    string png;
    string rgba;  // the four pixels, rows top-down
  };
  const string red_blue = chunk("PLTE", string("\xff\0\0\0\0\xff", 6));
  const Case cases[] = {
      {"palette with transparency", png_2x2(3, 8, 0, string("\0\0\1\0\1\0", 6), red_blue + chunk("tRNS", "\x80")),
       string("\xff\0\0\x80\0\0\xff\xff\0\0\xff\xff\xff\0\0\x80", 16)},
      {"grey, 1 bit", png_2x2(0, 1, 0, string("\0\x40\0\x80", 4)),
       string("\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff\xff\0\0\0\xff", 16)},
      {"grey, 16 bits", png_2x2(0, 16, 0, string("\0\x12\x34\x56\x78\0\x9a\xbc\xde\xf0", 10)),
       string("\x12\x12\x12\xff\x56\x56\x56\xff\x9a\x9a\x9a\xff\xde\xde\xde\xff", 16)},
      {"grey and alpha", png_2x2(4, 8, 0, string("\0\x10\x20\x30\x40\0\x50\x60\x70\x80", 10)),
       string("\x10\x10\x10\x20\x30\x30\x30\x40\x50\x50\x50\x60\x70\x70\x70\x80", 16)},
      {"colour", png_2x2(2, 8, 0, string("\0\1\2\3\4\5\6\0\7\x08\x09\x0a\x0b\x0c", 14)),
       string("\1\2\3\xff\4\5\6\xff\7\x08\x09\xff\x0a\x0b\x0c\xff", 16)},
      // Adam7 passes of a 2 x 2 picture: the top left pixel, the top right, then the lower row.
      {"interlaced colour and alpha", png_2x2(6, 8, 1, string("\0\1\2\3\4\0\5\6\7\x08\0\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 19)),
       string("\1\2\3\4\5\6\7\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16)},
  };
  for (const Case& c : cases) {
    Image img = decode_image(c.png, c.what);
    ASSERT_EQ(img.w, 2) << c.what;
    ASSERT_EQ(img.h, 2) << c.what;
    EXPECT_EQ(string(img.rgba.begin(), img.rgba.end()), c.rgba) << c.what;
  }
}

// A chunk claiming a gigabyte of a 60-byte file once sent the decoder round and round: past
// the end it read on into its stale buffer, met the same chunk again and checksummed another
// gigabyte each time, for ever. A file that ends inside a chunk is refused where it ends.
TEST(Image, AChunkLongerThanTheFileIsRefusedWhereTheFileEnds) {
  const std::string ihdr = png_header(100, 90).substr(0, 33);
  const std::string cases[] = {
      ihdr + be32(0x40000006) + "bKGD" + std::string(6, '\0'),
      ihdr + chunk("IDAT", "x").substr(0, 10),
      png_header(4, 4).substr(0, 33),
  };
  for (const std::string& bytes : cases) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(decode_image(bytes, "long.png").empty());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[image] long.png cannot be decoded (the file ends early); not loaded"), std::string::npos)
        << err;
  }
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
