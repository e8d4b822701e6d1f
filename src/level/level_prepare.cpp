// The run request and the run-mode preparations of the level description: zen runs vary the
// layers and items by the request's seed; job runs (daily tasks and orders) keep only the
// task's zones in play, vary them by the task's seed and may hide the task's find.
#include <algorithm>
#include <cmath>
#include <optional>

#include "level/level_screen.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/level_file.h"
#include "startup/services.h"

namespace mopli {

namespace {

// An integer seed from a record value: integers as they are, reals cut to whole numbers.
std::optional<uint64_t> seed_of(const Dict& rec, const char* key) {
  if (!rec.is_object() || !rec.contains(key)) return std::nullopt;
  const Dict& v = rec[key];
  if (v.is_number_integer()) return static_cast<uint64_t>(v.get<int64_t>());
  if (v.is_number_float() && std::isfinite(v.get<double>())) return static_cast<uint64_t>(static_cast<int64_t>(v.get<double>()));
  return std::nullopt;
}

bool non_empty_text(const Dict& e, const char* key) { return !text_at(e, key).empty(); }

// Moves an item by up to 22 × 12 world pixels and turns it by up to 25 degrees.
void vary_item(Dict& item, Rng& rng) {
  if (!item.is_object()) return;
  const Dict& pos = array_at(item, "pos");
  double dx = rng.range(-22, 22), dy = rng.range(-12, 12);
  if (pos.size() >= 2 && pos[0].is_number() && pos[1].is_number())
    item["pos"] = Dict::array({pos[0].get<double>() + dx, pos[1].get<double>() + dy});
  item["rot"] = num_at(item, "rot", 0) + rng.range(-25, 25);
}

Dict& array_or_empty(Dict& d, const char* key) {
  if (!d.contains(key) || !d[key].is_array()) d[key] = Dict::array();
  return d[key];
}

}  // namespace

void LevelScreen::_read_request(const Dict& pending) {
  Dict req = pending.is_object() ? pending : Dict::object();
  level_id = text_at(req, "level", "level01");
  run_mode = text_at(req, "mode", "full");
  task = req.contains("task") && req["task"].is_object() ? req["task"] : Dict::object();
  _seed = seed_of(req, "seed");
}

void LevelScreen::_read_task_zones() {
  task_zones.clear();
  std::vector<std::string> asked;
  const Dict& list = array_at(task, "zones");
  if (!list.empty()) {
    for (const Dict& z : list)
      if (z.is_string()) asked.push_back(z.get<std::string>());
  } else if (non_empty_text(task, "zone")) {
    asked.push_back(text_at(task, "zone"));
  }
  std::vector<std::string> known = zone_ids(data);
  for (const auto& z : asked) {
    bool is_zone = std::find(known.begin(), known.end(), z) != known.end();
    bool repeated = std::find(task_zones.begin(), task_zones.end(), z) != task_zones.end();
    if (is_zone && !repeated) task_zones.push_back(z);
  }
}

bool LevelScreen::_is_task_zone(const std::string& zone_id) const {
  return std::find(task_zones.begin(), task_zones.end(), zone_id) != task_zones.end();
}

void LevelScreen::_vary_layer(Dict& layer, Rng& rng) {
  if (!layer.is_object()) return;
  if (layer.contains("tile_px")) {
    double u = rng.next_unit(), v = rng.next_unit();
    layer["uv_offset"] = Dict::array({u, v});
    layer["tile_px"] = num_at(layer, "tile_px", 0) * rng.range(0.8, 1.25);
    return;
  }
  const Dict& r = array_at(layer, "rect");
  bool has_rect = r.size() == 4 && std::all_of(r.begin(), r.end(), [](const Dict& v) { return v.is_number(); });
  if (bool_at(layer, "empty") || non_empty_text(layer, "locked_by") || !has_rect) return;
  double left = r[0].get<double>(), top = r[1].get<double>(), right = r[2].get<double>(), bottom = r[3].get<double>();
  double w = right - left;
  double moved = left + rng.range(-0.12, 0.12);
  // A layer wider than the margins allow stays where it is rather than leave its prop.
  if (0.95 - w < 0.05) return;
  double nl = std::clamp(moved, 0.05, 0.95 - w);
  layer["rect"] = Dict::array({nl, top, nl + w, bottom});
}

void LevelScreen::_prepare_zen() {
  Rng rng(_seed.value_or(_rng.next_u32()));
  for (Dict& layer : array_or_empty(data, "layers")) _vary_layer(layer, rng);
  for (Dict& item : array_or_empty(data, "items")) vary_item(item, rng);
  data["collectibles"] = Dict::array();
}

void LevelScreen::_prepare_daily() {
  Rng rng(seed_of(task, "seed").value_or(1));
  bool hard = task.contains("hard") && task["hard"].is_number();
  double hard_k = num_at(task, "hard", 1.0);
  for (Dict& layer : array_or_empty(data, "layers")) {
    if (!layer.is_object()) continue;
    if (!_is_task_zone(text_at(layer, "zone"))) {
      layer["empty"] = true;
      continue;
    }
    if (hard) layer["hardness"] = num_at(layer, "hardness", 1.0) * hard_k;
    _vary_layer(layer, rng);
  }
  Dict kept = Dict::array();
  for (Dict& item : array_or_empty(data, "items")) {
    if (!item.is_object() || !_is_task_zone(text_at(item, "zone"))) continue;
    vary_item(item, rng);
    kept.push_back(item);
  }
  data["items"] = kept;
  data["collectibles"] = Dict::array();
  std::string col = text_at(task, "collectible");
  const auto& owned = game_state().collection;
  bool has_it = std::find(owned.begin(), owned.end(), col) != owned.end();
  if (col.empty() || has_it || kept.empty()) return;
  const Dict& host = kept[rng.next_u32() % kept.size()];
  data["collectibles"].push_back(Dict{{"id", col}, {"under", text_at(host, "id")}});
  task["_col_zone"] = text_at(host, "zone");
}

}  // namespace mopli
