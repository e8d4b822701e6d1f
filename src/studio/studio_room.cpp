/*
 * Converts between room fractions and screen points, and between placements and their saved
 * records. Reading repairs a record value by value, while well_formed() only judges one, for ids
 * that have no table entry to take defaults from.
 */
#include "studio/studio_room.h"

#include <algorithm>
#include <cmath>

namespace mopli {

namespace {

// Gives nothing for a missing entry, a non-number or a non-finite value, so callers can fall back.
std::optional<double> finite_number(const Dict& record, size_t i) {
  if (!record.is_array() || i >= record.size() || !record[i].is_number()) return std::nullopt;
  double v = record[i].get<double>();
  return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

}  // namespace

RoomGeometry::RoomGeometry(Vec2 screen_size) : screen(screen_size) {
  // The larger ratio covers the screen. For 1080 x 2400 it is 1.25: the room becomes 1350 wide,
  // offset.x is -135, and x fractions 0.1 to 0.9 show.
  k = std::max(screen.x / ROOM.x, screen.y / ROOM.y);
  // An empty screen would give 0, and to_frac() divides by k.
  if (!(k > 0)) k = 1;
  offset = (screen - ROOM * k) * 0.5f;
}

Vec2 RoomGeometry::to_frac(Vec2 p) const {
  Vec2 r = (p - offset) * (1 / k);
  return {r.x / ROOM.x, r.y / ROOM.y};
}

Rect2 RoomGeometry::visible_fracs() const {
  Vec2 a = to_frac({0, 0}), b = to_frac(screen);
  return {a, b - a};
}

Rect2 RoomGeometry::band(float y0, float y1) const {
  Vec2 a = to_screen({0, y0 / ROOM.y}), b = to_screen({1, y1 / ROOM.y});
  return {a, b - a};
}

Vec2 RoomGeometry::keep_inside(Vec2 centre, Vec2 size) const {
  auto axis = [](float c, float half, float side) { return half * 2 >= side ? side / 2 : std::clamp(c, half, side - half); };
  return {axis(centre.x, size.x / 2, screen.x), axis(centre.y, size.y / 2, screen.y)};
}

Placement default_placement(const FurnitureEntry& f) { return {f.pos, 1, false}; }

Placement read_placement(const Dict& record, const FurnitureEntry& f) {
  Placement p = default_placement(f);
  p.frac = {clamp01(finite_number(record, 0).value_or(p.frac.x)), clamp01(finite_number(record, 1).value_or(p.frac.y))};
  p.size = static_cast<float>(std::clamp(finite_number(record, 2).value_or(1.0), double(FACTOR_MIN), double(FACTOR_MAX)));
  if (record.is_array() && record.size() > 3 && record[3].is_boolean()) p.mirror = record[3].get<bool>();
  return p;
}

bool well_formed(const Dict& record) {
  if (!record.is_array() || record.size() != 4 || !record[3].is_boolean()) return false;
  for (size_t i = 0; i < 3; ++i)
    if (!finite_number(record, i)) return false;
  double size = record[2].get<double>();
  auto in01 = [&](size_t i) { return record[i].get<double>() >= 0 && record[i].get<double>() <= 1; };
  // The slack lets a plain 0.6 pass, which lies just below the float FACTOR_MIN widened to double.
  return in01(0) && in01(1) && size >= FACTOR_MIN - 1e-6 && size <= FACTOR_MAX + 1e-6;
}

Dict placement_record(const Placement& p) {
  return Dict::array({double(p.frac.x), double(p.frac.y), double(p.size), p.mirror});
}

float step_size(float size, int steps) {
  // Rounding to whole tenths first stops errors from adding up: 1.04 one step up gives 1.1, and
  // 1.5 stays 1.5.
  float tenths = std::round(size * 10) + float(steps);
  return std::clamp(tenths / 10, FACTOR_MIN, FACTOR_MAX);
}

}  // namespace mopli
