#include "level/run_prep.h"

#include <algorithm>

namespace mopli {

void vary_layer(LevelLayer& layer, Rng& rng) {
  if (layer.tile_px) {
    double u = rng.next_unit(), v = rng.next_unit();
    layer.uv_offset = {static_cast<float>(u), static_cast<float>(v)};
    *layer.tile_px *= rng.range(0.8, 1.25);
    return;
  }
  if (layer.empty || !layer.locked_by.empty() || !layer.rect) return;
  auto [left, top, right, bottom] = *layer.rect;
  double w = right - left;
  double moved = left + rng.range(-0.12, 0.12);
  if (0.95 - w < 0.05) return;
  double nl = std::clamp(moved, 0.05, 0.95 - w);
  layer.rect = {nl, top, nl + w, bottom};
}

void vary_item(LevelItem& item, Rng& rng) {
  double dx = rng.range(-22, 22), dy = rng.range(-12, 12);
  item.pos = {static_cast<float>(item.pos.x + dx), static_cast<float>(item.pos.y + dy)};
  item.rot = static_cast<float>(item.rot + rng.range(-25, 25));
}

LevelDesc prepare_zen(LevelDesc level, Rng& rng) {
  for (LevelLayer& l : level.layers) vary_layer(l, rng);
  for (LevelItem& it : level.items) vary_item(it, rng);
  level.collectibles.clear();
  return level;
}

JobLevel prepare_job(LevelDesc level, const JobTask& task, Rng& rng) {
  auto in_task = [&](const std::string& zone) {
    return std::find(task.zones.begin(), task.zones.end(), zone) != task.zones.end();
  };
  for (LevelLayer& l : level.layers) {
    if (!in_task(l.zone)) {
      l.empty = true;
      continue;
    }
    if (task.hard) l.hardness *= *task.hard;
    vary_layer(l, rng);
  }
  std::erase_if(level.items, [&](const LevelItem& it) { return !in_task(it.zone); });
  for (LevelItem& it : level.items) vary_item(it, rng);
  level.collectibles.clear();
  JobLevel out{std::move(level), ""};
  const auto& kept = out.level.items;
  if (task.keepsake.empty() || kept.empty()) return out;
  const LevelItem& host = kept[rng.next_u32() % kept.size()];
  out.level.collectibles.push_back({task.keepsake, host.id});
  out.keepsake_zone = host.zone;
  return out;
}

}  // namespace mopli
