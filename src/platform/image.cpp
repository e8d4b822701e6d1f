#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/content.h"

namespace mopli {

float Image::channel(int x, int y, int c) const {
  if (empty()) return 0.0f;
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  return at(x, y)[c] / 255.0f;
}

float Image::sample(float u, float v, int c, bool repeat) const {
  if (empty()) return 0.0f;
  float fx = u * w - 0.5f, fy = v * h - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto px = [&](int x, int y) {
    if (repeat) {
      x = ((x % w) + w) % w;
      y = ((y % h) + h) % h;
    }
    return channel(x, y, c);
  };
  float a = px(x0, y0) + (px(x0 + 1, y0) - px(x0, y0)) * tx;
  float b = px(x0, y0 + 1) + (px(x0 + 1, y0 + 1) - px(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}

namespace {
int g_max_side = 16384;

// Big-endian 32 bits at p.
int64_t be32(const char* p) {
  int64_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}
}  // namespace

int max_picture_side() { return g_max_side; }
void set_max_picture_side(int px) { g_max_side = std::max(1, px); }

std::optional<PictureSize> png_size(std::string_view bytes) {
  // The signature, then the first chunk, which must be IHDR: length, type, width, height.
  constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || !bytes.starts_with(SIGNATURE) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return PictureSize{be32(bytes.data() + 16), be32(bytes.data() + 20)};
}

namespace {
// The bytes libpng reads from: a read past their end is an error, so a chunk that claims more
// bytes than the file holds ends the decoding there instead of reading on, again and again,
// whatever was left in libpng's buffers.
struct PngSource {
  const char* at;
  size_t left;
};

void read_png_bytes(png_structp png, png_bytep out, size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > src->left) png_error(png, "the file ends early");
  std::memcpy(out, src->at, n);
  src->at += n;
  src->left -= n;
}

void png_failed(png_structp png, png_const_charp why) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = why;
  png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

// Decodes into img as RGBA8; false with the reason in why. Only trivially destructible locals
// live here, as libpng's errors leave through longjmp.
bool read_png_rgba(png_structp png, png_infop info, Image& img, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  // Only the pixels and their transparency are read: every other ancillary chunk is skipped
  // unread, so none of them (compressed text, colour profiles) costs any decompression.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_user_limits(png, static_cast<uint32_t>(max_picture_side()), static_cast<uint32_t>(max_picture_side()));
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (int64_t{w} * h > MAX_PICTURE_PIXELS || png_get_rowbytes(png, info) != size_t{w} * 4)
    png_error(png, "unexpected pixel layout");
  img.rgba.resize(size_t{w} * h * 4);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = &img.rgba[size_t{y} * w * 4];
  png_read_image(png, rows.data());
  img.w = static_cast<int>(w);
  img.h = static_cast<int>(h);
  return true;
}
}  // namespace

Image decode_image(const std::string& bytes, std::string_view name) {
  Image img;
  auto size = png_size(bytes);
  if (!size) {
    std::fprintf(stderr, "[image] %.*s is not a PNG; not loaded\n", static_cast<int>(name.size()), name.data());
    return img;
  }
  if (size->w > max_picture_side() || size->h > max_picture_side() || size->w * size->h > MAX_PICTURE_PIXELS) {
    std::fprintf(stderr, "[image] %.*s is %lld x %lld pixels, more than %d a side or %lld in all; not loaded\n",
                 static_cast<int>(name.size()), name.data(), static_cast<long long>(size->w),
                 static_cast<long long>(size->h), max_picture_side(), static_cast<long long>(MAX_PICTURE_PIXELS));
    return img;
  }
  std::string why;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, png_failed, png_warned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return img;
  }
  PngSource src{bytes.data(), bytes.size()};
  png_set_read_fn(png, &src, read_png_bytes);
  std::vector<png_bytep> rows;
  if (!read_png_rgba(png, info, img, rows)) {
    std::fprintf(stderr, "[image] %.*s cannot be decoded (%s); not loaded\n", static_cast<int>(name.size()),
                 name.data(), why.c_str());
    img = Image{};
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return img;
}

Image load_image_file(const std::string& content_path) {
  auto bytes = content::read(content_path);
  return bytes ? decode_image(*bytes, content_path) : Image{};
}

Image load_picture(std::string_view name) {
  return load_image_file("assets/img/" + std::string(name) + ".png");
}

bool save_png(const Image& img, const std::string& path) {
  if (img.empty()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.w, img.h, 32,
                                                      img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace mopli
