#pragma once
// Pictures on the processor: RGBA8 pixels, rows top-down. Dirt layers read the alpha of their
// pictures to decide which cells start dirty, so pixels must be readable without any GPU.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mopli {

struct Image {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4 bytes

  bool empty() const { return w <= 0 || h <= 0; }
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  // Channel c (0 red .. 3 alpha) at a pixel, clamped to the picture, as 0..1.
  float channel(int x, int y, int c) const;
  // Bilinear sample of channel c at fractions u, v of the picture; wraps when repeat is set.
  float sample(float u, float v, int c, bool repeat = false) const;
};

// Pictures come from content files, which a content patch may replace: a picture is refused
// from its header, before anything is decoded, when a side is longer than max_picture_side()
// or it has more than MAX_PICTURE_PIXELS in all (a room is 1080 x 1920, some 2 million).
inline constexpr int64_t MAX_PICTURE_PIXELS = int64_t{16} << 20;
int max_picture_side();
// The GL back end sets its maximum texture size; without one the side is 16384.
void set_max_picture_side(int px);

struct PictureSize {
  int64_t w = 0, h = 0;
};
// The size a PNG's header gives, or nothing when the bytes do not begin as a PNG does.
std::optional<PictureSize> png_size(std::string_view bytes);

// Decodes a PNG from memory; empty when the bytes are not a PNG, cannot be decoded or are
// refused by the limits above, each of which prints one line naming the picture by `name`.
// Its work is bounded by the bytes and the picture's size: it never reads past the bytes, and
// skips every ancillary chunk but transparency without decompressing it.
Image decode_image(const std::string& bytes, std::string_view name = "picture");
// Reads any content path ("assets/img/x.png"); empty when missing.
Image load_image_file(const std::string& content_path);
// A packaged picture by name: "assets/img/<name>.png"; empty when missing (no error).
Image load_picture(std::string_view name);
// Writes RGBA pixels as a PNG file on disk; false on failure.
bool save_png(const Image& img, const std::string& path);

}  // namespace mopli
