// Cost of one cloth stamp on a room-sized dirt layer, against the same work done on
// full-resolution pixel masks.
//
// One iteration is one stamp; the stroke then moves on by 0.42 radii, row after row across the
// layer. When the stroke has swept the whole layer, the layers are refilled with the timer
// paused, so every sweep scrubs the same dirt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dirt/dirt_layer.h"
#include "platform/content.h"
#include "platform/image.h"
#include "platform/rng.h"

namespace mopli {
namespace {

constexpr float CLOTH_RADIUS = 48;
constexpr double CLOTH_STRENGTH = 0.34;
constexpr float STEP = 0.42f;  // of a radius, between stamps
constexpr Rect2 FLOOR{0, 0, 1080, 600};
constexpr Rect2 RUG{0, 600, 1080, 400};

class Stroke {
 public:
  explicit Stroke(Vec2 size) : size_(size) {}
  Vec2 at() const { return p_; }
  // Moves on; false once the whole layer has been swept (the stroke starts over).
  bool advance() {
    p_.x += STEP * CLOTH_RADIUS;
    if (p_.x <= size_.x) return true;
    p_.x = 0;
    p_.y += CLOTH_RADIUS;
    if (p_.y <= size_.y) return true;
    p_.y = CLOTH_RADIUS / 2;
    return false;
  }

 private:
  Vec2 size_;
  Vec2 p_{0, CLOTH_RADIUS / 2};
};

TexturePtr opaque_picture() {
  Image img;
  img.w = img.h = 64;
  img.rgba.assign(64 * 64 * 4, 255);
  return Texture::from_image(img);
}

// A layer entry at its defaults but for these.
LevelLayer layer_entry(const char* id, bool empty, std::optional<double> tile_px) {
  LevelLayer l;
  l.id = id;
  l.empty = empty;
  l.tile_px = tile_px;
  return l;
}

// A tiled floor layer with its residue and a rug below that catches falling dirt.
struct Room {
  DirtLayer floor, residue, rug;

  Room() {
    content::init();
    auto noise = Texture::from_image(load_picture("noise"));
    auto pic = opaque_picture();
    floor.setup(layer_entry("floor", false, 128), FLOOR, pic, noise, nullptr);
    residue.setup(layer_entry("floor_res", true, std::nullopt), FLOOR, pic, noise, nullptr);
    residue.share_grid(floor);
    rug.setup(layer_entry("rug", true, 128), RUG, pic, noise, nullptr);
    floor.residue = &residue;
    residue.source = &floor;
    floor.falls_to = &rug;
  }
};

void BM_DirtStamp_Cloth(benchmark::State& state) {
  auto room = std::make_unique<Room>();
  Stroke stroke(FLOOR.size);
  double removed = 0;
  for (auto _ : state) {
    removed += room->floor.apply_tool(Tool::cloth, stroke.at(), CLOTH_RADIUS, CLOTH_STRENGTH).removed;
    if (!stroke.advance()) {
      state.PauseTiming();
      room = std::make_unique<Room>();
      state.ResumeTiming();
    }
  }
  state.counters["removed_per_stamp"] = removed / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DirtStamp_Cloth);

// The usual approach: the dirt, its residue and the rug as 8-bit masks of one byte a world
// pixel. Each stamp scrubs every pixel under the disc with the same weights, leaves 0.9 of it on
// the residue mask and keeps the dirty count up to date; the removed dirt falls as the grid's
// splats do (one 5 × 5-cell splat for every 9 × 9 pixels scrubbed), painted pixel by pixel.
class PixelMasks {
 public:
  explicit PixelMasks(const DirtLayer& start)
      : w_(static_cast<int>(FLOOR.size.x)), h_(static_cast<int>(FLOOR.size.y)), rug_w_(static_cast<int>(RUG.size.x)),
        rug_h_(static_cast<int>(RUG.size.y)) {
    dirt_.resize(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        int cell = (y / 9) * start.gw + x / 9;
        dirt_[static_cast<size_t>(y) * w_ + x] = start.amount[cell] > 0 ? 255 : 0;
      }
    for (uint8_t b : dirt_) count_ += b;
    residue_.assign(dirt_.size(), 0);
    rug_.assign(static_cast<size_t>(rug_w_) * rug_h_, 0);
    blocks_.assign(static_cast<size_t>((w_ + 8) / 9) * ((h_ + 8) / 9), 0);
  }

  double stamp(Vec2 p, float radius, double strength) {
    float r2 = radius * radius;
    int x0 = std::max(0, static_cast<int>(p.x - radius)), x1 = std::min(w_, static_cast<int>(p.x + radius) + 1);
    int y0 = std::max(0, static_cast<int>(p.y - radius)), y1 = std::min(h_, static_cast<int>(p.y + radius) + 1);
    int bw = (w_ + 8) / 9;
    int64_t removed = 0;
    for (int y = y0; y < y1; ++y) {
      float dy = y + 0.5f - p.y;
      for (int x = x0; x < x1; ++x) {
        float dx = x + 0.5f - p.x, d2 = dx * dx + dy * dy;
        size_t i = static_cast<size_t>(y) * w_ + x;
        if (d2 >= r2 || dirt_[i] == 0) continue;
        int rm = std::min<int>(dirt_[i], static_cast<int>(std::lround(strength * (1 - d2 / r2) * 255)));
        if (rm <= 0) continue;
        dirt_[i] = static_cast<uint8_t>(dirt_[i] - rm);
        residue_[i] = static_cast<uint8_t>(std::min(255, residue_[i] + rm * 9 / 10));
        blocks_[static_cast<size_t>(y / 9) * bw + x / 9] += rm;
        removed += rm;
      }
    }
    count_ -= removed;
    for (int by = y0 / 9; by <= (y1 - 1) / 9; ++by)
      for (int bx = x0 / 9; bx <= (x1 - 1) / 9; ++bx) {
        int& b = blocks_[static_cast<size_t>(by) * bw + bx];
        if (b > 0) _splat(bx, b);
        b = 0;
      }
    return removed / (255.0 * 81);  // in cells of dirt, as the grid counts
  }

  int64_t count() const { return count_; }

 private:
  void _splat(int block_x, int removed) {
    constexpr int HALF = 22;  // 5 cells of 9 pixels, centred
    double u = (block_x * 9.0) / w_;
    int cx = std::clamp(static_cast<int>((0.15 + 0.7 * u) * rug_w_ + rng_.range(-27, 27)), 0, rug_w_ - 1);
    int cy = std::clamp(static_cast<int>(rng_.range(0.1, 0.9) * rug_h_), 0, rug_h_ - 1);
    double per_px = removed / 81.0 * 0.5;
    for (int dy = -HALF; dy <= HALF; ++dy) {
      int y = cy + dy;
      if (y < 0 || y >= rug_h_) continue;
      for (int dx = -HALF; dx <= HALF; ++dx) {
        int x = cx + dx;
        if (x < 0 || x >= rug_w_) continue;
        uint8_t& t = rug_[static_cast<size_t>(y) * rug_w_ + x];
        double add = per_px * (1 - 0.2 * (std::abs(dx) + std::abs(dy)) / 9.0);
        t = static_cast<uint8_t>(std::min(255.0, t + add));
      }
    }
  }

  int w_, h_, rug_w_, rug_h_;
  std::vector<uint8_t> dirt_, residue_, rug_;
  std::vector<int> blocks_;
  int64_t count_ = 0;
  Rng rng_{1};
};

void BM_PixelMaskStamp_Cloth(benchmark::State& state) {
  Room start;
  auto masks = std::make_unique<PixelMasks>(start.floor);
  Stroke stroke(FLOOR.size);
  double removed = 0;
  for (auto _ : state) {
    removed += masks->stamp(stroke.at(), CLOTH_RADIUS, CLOTH_STRENGTH);
    if (!stroke.advance()) {
      state.PauseTiming();
      masks = std::make_unique<PixelMasks>(start.floor);
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(masks->count());
  state.counters["removed_per_stamp"] = removed / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PixelMaskStamp_Cloth);

}  // namespace
}  // namespace mopli
