#pragma once
// Pictures on the processor: RGBA8 pixels, rows top-down. Dirt layers read the alpha of their
// pictures to decide which cells start dirty, so pixels must be readable without any GPU.
#include <cstdint>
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

// Decodes a PNG (or any format SDL_image reads) from memory; empty on failure.
Image decode_image(const std::string& bytes);
// Reads any content path ("assets/img/x.png"); empty when missing.
Image load_image_file(const std::string& content_path);
// A packaged picture by name: "assets/img/<name>.png"; empty when missing (no error).
Image load_picture(std::string_view name);
// Writes RGBA pixels as a PNG file on disk; false on failure.
bool save_png(const Image& img, const std::string& path);

}  // namespace mopli
