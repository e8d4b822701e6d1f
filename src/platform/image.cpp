#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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
  // The PNG decoder is loaded once, before any two threads could race to load it.
  static const bool png_loaded = IMG_Init(IMG_INIT_PNG) != 0;
  (void)png_loaded;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return img;
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return img;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return img;
  img.w = c->w;
  img.h = c->h;
  img.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
  for (int y = 0; y < c->h; ++y)
    std::memcpy(&img.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<size_t>(c->w) * 4);
  SDL_FreeSurface(c);
  return img;
}

Image load_image_file(const std::string& content_path) {
  auto bytes = content::read(content_path);
  return bytes ? decode_image(*bytes, content_path) : Image{};
}

std::string picture_path(std::string_view name) { return "assets/img/" + std::string(name) + ".png"; }

Image load_picture(std::string_view name) { return load_image_file(picture_path(name)); }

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
