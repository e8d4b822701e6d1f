// How a dirt layer changes: tool stamps, the UV lamp, water and drying, residue and falling
// dirt, finishing and reopening.
#include <algorithm>
#include <array>
#include <cmath>

#include "dirt/dirt_layer.h"

namespace mopli {

namespace {

// Compared with the cells' 32-bit values in their own precision, so that 0.05 counts as 0.05.
constexpr float VISIBLE_DIRT = 0.05f;     // a wrong tool is reported only over more dirt than this
constexpr float SEEN = 0.5f;              // reveal from which germ cells can be seen and cleaned
constexpr double REPORT_BELOW = 0.02;     // "needs_wet" / "hidden" only when a stamp took less
constexpr double WET_FULL = 0.5;          // water from which a cell counts as fully wet
constexpr double DRY_BELOW = 0.3;         // wetness (0..1) below which a cell counts as dry
constexpr double DRY_RATE = 0.05;         // share of a tool's effect on a dry cell
constexpr double WATER_USE = 0.25;        // water used per unit of effect
constexpr double RESIDUE_SHARE = 0.9;     // share of scrubbed dirt left on the residue layer
constexpr double DRY_STEP_SEC = 0.15;
constexpr double DRY_PER_SEC = 0.025;
constexpr double RECHECK_EMPTY = 0.0001;
constexpr int SPLAT = 2;                  // falling dirt lands as a (2 SPLAT + 1)² splat
constexpr double SPLAT_FALLOFF = 0.2;     // per step of Manhattan distance from its centre
constexpr auto SPLAT_WEIGHT = [] {
  std::array<std::array<float, 2 * SPLAT + 1>, 2 * SPLAT + 1> w{};
  for (int dy = -SPLAT; dy <= SPLAT; ++dy)
    for (int dx = -SPLAT; dx <= SPLAT; ++dx)
      w[dy + SPLAT][dx + SPLAT] = static_cast<float>(1 - SPLAT_FALLOFF * ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)));
  return w;
}();
constexpr int FALL_JITTER = 3;            // cells of random shift of a splat's column

// First cell and one past the last along one axis for a disc at c with radius r (cell units).
// Clamped in floating point first so that far-away points cannot overflow the conversion.
std::pair<int, int> span(double c, double r, int n) {
  double lo = std::clamp(c - r, -1.0, n + 1.0), hi = std::clamp(c + r, -1.0, n + 1.0);
  return {std::max(0, static_cast<int>(lo)), std::min(n, static_cast<int>(hi) + 1)};
}

}  // namespace

template <class Fn>
void DirtLayer::_for_cells(Vec2 p, float radius, Fn&& fn) const {
  double cx = (p.x - rect.pos.x) / CELL, cy = (p.y - rect.pos.y) / CELL, r = radius / CELL;
  double r2 = r * r;
  auto [y0, y1] = span(cy, r, gh);
  auto [x0, x1] = span(cx, r, gw);
  for (int y = y0; y < y1; ++y) {
    double dy = y + 0.5 - cy;
    for (int x = x0; x < x1; ++x) {
      double dx = x + 0.5 - cx, d2 = dx * dx + dy * dy;
      if (d2 < r2) fn(y * gw + x, 1 - d2 / r2);
    }
  }
}

bool DirtLayer::contains(Vec2 p, float margin) const { return rect.grow(margin).has_point(p); }

std::vector<Vec2> DirtLayer::dirty_spots(int max) const {
  std::vector<int> cells;
  for (int i = 0; i < gw * gh; ++i)
    if (amount[i] > VISIBLE_DIRT && (!is_hidden || revealed[i] > SEEN)) cells.push_back(i);
  std::vector<Vec2> out;
  if (max <= 0 || cells.empty()) return out;
  size_t n = std::min(cells.size(), static_cast<size_t>(max));
  for (size_t k = 0; k < n; ++k) {
    int i = cells[k * cells.size() / n];
    out.push_back(rect.pos + Vec2{float(i % gw) + 0.5f, float(i / gw) + 0.5f} * CELL);
  }
  return out;
}

bool DirtLayer::is_locked() const { return !locked_by.empty() || (blocker && !blocker->done); }

double DirtLayer::remaining() const {
  double base = std::max(peak_sum, initial_sum);
  return base <= 0 ? 0.0 : std::max(total, 0.0) / base;
}

bool DirtLayer::_wrong_tool_hit(Vec2 p, float radius) const {
  bool hit = false;
  _for_cells(p, radius, [&](int i, double) {
    hit = hit || (amount[i] > VISIBLE_DIRT && (!is_hidden || revealed[i] > SEEN));
  });
  return hit;
}

StampResult DirtLayer::apply_tool(Tool tool, Vec2 p, float radius, double strength) {
  if (done || !contains(p, radius)) return {};
  if (!locked_by.empty()) return {0, Refusal::locked};
  if (blocker && !blocker->done) return {0, Refusal::under};
  if (std::find(tools.begin(), tools.end(), tool) == tools.end())
    return {0, _wrong_tool_hit(p, radius) ? Refusal::wrong_tool : Refusal::none};

  double k = strength / hardness, removed = 0;
  bool dry = false, unseen = false;
  _for_cells(p, radius, [&](int i, double w) {
    float a = amount[i];
    if (a <= 0) return;
    if (is_hidden && revealed[i] < SEEN) {
      unseen = true;
      return;
    }
    double eff = k * w;
    if (needs_wet) {
      double wv = std::clamp(wet[i] / WET_FULL, 0.0, 1.0);
      if (wv < DRY_BELOW) dry = true;
      eff *= DRY_RATE + (1 - DRY_RATE) * wv;
      wet[i] = static_cast<float>(std::max(0.0, wet[i] - WATER_USE * eff));
    }
    float rm = static_cast<float>(std::min<double>(a, eff));
    if (!(rm > 0)) return;
    amount[i] = a - rm;
    removed += rm;
    _write_cell(i);
    if (residue) residue->_add_cell(i, RESIDUE_SHARE * rm);
    if (falls_to) _fall(i, rm);
  });
  total -= removed;
  if (removed > 0) _check_done();

  Refusal nearly = Refusal::none;
  if (removed < REPORT_BELOW) nearly = dry ? Refusal::needs_wet : unseen ? Refusal::hidden : Refusal::none;
  return {removed, nearly};
}

int DirtLayer::reveal(Vec2 p, float radius) {
  if (!is_hidden || done || !contains(p, radius)) return 0;
  int count = 0;
  _for_cells(p, radius, [&](int i, double) {
    if (revealed[i] >= 1) return;
    revealed[i] = 1;
    _write_cell(i);
    if (amount[i] > 0) ++count;
  });
  return count;
}

bool DirtLayer::spray(Vec2 p, float radius, double amt) {
  if (done || is_locked() || !contains(p, radius)) return false;
  bool any = false;
  _for_cells(p, radius, [&](int i, double w) {
    if (amount[i] <= 0) return;
    wet[i] = static_cast<float>(std::clamp(wet[i] + amt * w, 0.0, 1.0));
    _wet_cells.insert(i);
    _write_cell(i);
    any = true;
  });
  return any;
}

void DirtLayer::_add_cell(int i, double v) {
  if (i < 0 || i >= gw * gh || !(v > 0) || !surface[i]) return;
  float before = amount[i];
  amount[i] = static_cast<float>(std::min(1.0, before + v));
  total += amount[i] - before;
  peak_sum = std::max(peak_sum, total);
  _write_cell(i);
  if (done) {
    done = false;
    reopened.emit(*this);
  }
}

// _add_cell on every cell of the splat around (tx, ty) that lies on the grid, with v times the
// cell's weight. Falling dirt makes one splat per cell scrubbed, so the loop stays tight (a cell
// off the surface gets 0 instead of a test) and the sums and the reopening are settled once per
// splat; the outcome is that of adding cell by cell.
void DirtLayer::_add_splat(int tx, int ty, double v) {
  if (!(v > 0)) return;
  auto vf = static_cast<float>(v);
  float added = 0;
  int landed = 0;
  int x0 = std::max(0, tx - SPLAT), x1 = std::min(gw - 1, tx + SPLAT);
  for (int y = std::max(0, ty - SPLAT); y <= std::min(gh - 1, ty + SPLAT); ++y) {
    const float* weight = SPLAT_WEIGHT[y - ty + SPLAT].data();
    float* a = &amount[static_cast<size_t>(y) * gw];
    const uint8_t* s = &surface[static_cast<size_t>(y) * gw];
    uint8_t* red = &_bytes[static_cast<size_t>(y) * gw * 3];
    for (int x = x0; x <= x1; ++x) {
      float before = a[x];
      float after = std::min(1.0f, before + vf * weight[x - tx + SPLAT] * s[x]);
      a[x] = after;
      added += after - before;
      landed |= s[x];
      red[x * 3] = static_cast<uint8_t>(after * 255.0f);
    }
  }
  if (!landed) return;
  _dirty = true;
  total += added;
  peak_sum = std::max(peak_sum, total);
  if (done) {
    done = false;
    reopened.emit(*this);
  }
}

void DirtLayer::_fall(int i, double v) {
  DirtLayer& t = *falls_to;
  double u = static_cast<double>(i % gw) / gw;
  int tx = std::clamp(static_cast<int>((0.15 + 0.7 * u) * t.gw + _rng.range(-FALL_JITTER, FALL_JITTER)), 0, t.gw - 1);
  int ty = std::clamp(static_cast<int>(_rng.range(0.1, 0.9) * t.gh), 0, t.gh - 1);
  t._add_splat(tx, ty, v * fall_gain);
}

void DirtLayer::_check_done() {
  if (done || (source && !source->done)) return;
  if (remaining() < DONE_RATIO) _finish();
}

void DirtLayer::_finish() {
  done = true;
  auto still = Texture::from_bytes(gw, gh, PixelFormat::RGB8, _bytes.data());
  std::fill(amount.begin(), amount.end(), 0.0f);
  std::fill(wet.begin(), wet.end(), 0.0f);
  total = 0;
  _wet_cells.clear();
  _write_all();
  material->set("mask_tex", still);
  material->set("opacity", 1.0f);
  _fade_left = FADE_SEC;
  finished.emit(*this);
}

void DirtLayer::recheck() {
  if (done || (source && !source->done)) return;
  if (remaining() < DONE_RATIO) {
    _finish();
  } else if (total <= RECHECK_EMPTY) {
    done = true;
    finished.emit(*this);
  }
}

void DirtLayer::process(double dt_sec) {
  if (!_wet_cells.empty()) {
    _wet_timer += dt_sec;
    if (_wet_timer > DRY_STEP_SEC) {
      float loss = static_cast<float>(DRY_PER_SEC * _wet_timer);
      for (auto it = _wet_cells.begin(); it != _wet_cells.end();) {
        wet[*it] = std::max(0.0f, wet[*it] - loss);
        _write_cell(*it);
        it = wet[*it] <= 0 ? _wet_cells.erase(it) : std::next(it);
      }
      _wet_timer = 0;
    }
  }
  if (_fade_left > 0) {
    _fade_left = std::max(0.0, _fade_left - dt_sec);
    material->set("opacity", static_cast<float>(_fade_left / FADE_SEC));
    if (_fade_left <= 0) {
      material->set("mask_tex", _mask);
      material->set("opacity", 1.0f);
    }
  }
  if (_dirty && _mask) {
    _dirty = false;
    _mask->update(_bytes.data());
  }
}

}  // namespace mopli
