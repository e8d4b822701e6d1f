#include "dirt/dirt_shape.h"

#include <algorithm>
#include <cmath>

namespace mopli {

namespace {

// Noise periods in world pixels: ragged edge (coarse, fine), then patches (coarse, fine).
constexpr double EDGE_PERIOD_A = 220, EDGE_PERIOD_B = 90;
constexpr double PATCH_PERIOD_A = 420, PATCH_PERIOD_B = 140;

int bytes_per_pixel(PixelFormat f) {
  switch (f) {
    case PixelFormat::R8: return 1;
    case PixelFormat::RGB8: return 3;
    case PixelFormat::RGBA8: return 4;
  }
  return 4;
}

int wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

double smoothstep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double frac(double x) { return x - std::floor(x); }

double pixel_channel(const Texture& pic, int x, int y, int c) {
  int bpp = bytes_per_pixel(pic.format());
  if (c == 3 && x >= 0 && y >= 0 && x < pic.width() && y < pic.height()) return pic.alpha_at(x, y) / 255.0;
  const auto& px = pic.pixels();
  size_t at = (static_cast<size_t>(y) * pic.width() + x) * bpp;
  if (at + bpp > px.size()) return 0.0;
  if (c == 3 && bpp < 4) return 1.0;
  return px[at + (c < bpp ? c : 0)] / 255.0;
}

double noise_at(const Texture* noise, double px, double py) {
  if (!noise || noise->width() <= 0 || noise->height() <= 0) return 0.5;
  int w = noise->width(), h = noise->height();
  double x = frac(px) * w - 0.5, y = frac(py) * h - 0.5;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  auto at = [&](int xi, int yi) { return pixel_channel(*noise, wrap(xi, w), wrap(yi, h), 0); };
  double top = std::lerp(at(x0, y0), at(x0 + 1, y0), fx);
  double bottom = std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
  return std::lerp(top, bottom, fy);
}

double shape_at(const ShapeInputs& in, double u, double v) {
  double s = 1.0;
  double wx = u * in.width, wy = v * in.height;
  auto n = [&](double period, double seed_scale) {
    return noise_at(in.noise, wx / period + seed_scale * in.seed_x, wy / period + seed_scale * in.seed_y);
  };
  if (in.edge_px > 0) {
    double ea = n(EDGE_PERIOD_A, 1.0);
    double eb = n(EDGE_PERIOD_B, 1.31);
    double d = std::min(std::min(u, 1 - u) * in.width, std::min(v, 1 - v) * in.height);
    s *= smoothstep(0.42, 0.58, d / in.edge_px + 1.3 * (ea - 0.5) + 0.5 * (eb - 0.5));
  }
  if (in.coverage < 0.999) {
    double c = 0.75 * n(PATCH_PERIOD_A, 1.73) + 0.25 * n(PATCH_PERIOD_B, 0.57);
    s *= smoothstep(1 - in.coverage - 0.06, 1 - in.coverage + 0.06, c);
  }
  return s;
}

}  // namespace mopli
