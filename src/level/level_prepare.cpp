// The run request, the reading of the level file and the run-mode preparations of its
// description: zen runs vary the layers and items by the request's seed; job runs (daily
// tasks and orders) keep only the task's zones in play, vary them by the task's seed and may
// hide the task's find (run_prep.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "level/level_screen.h"
#include "level/run_prep.h"
#include "state/dict_read.h"
#include "state/game_state.h"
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

}  // namespace

void LevelScreen::_read_request(const Dict& pending) {
  Dict req = pending.is_object() ? pending : Dict::object();
  level_id = text_at(req, "level", "level01");
  run_mode = text_at(req, "mode", "full");
  task = req.contains("task") && req["task"].is_object() ? req["task"] : Dict::object();
  _seed = seed_of(req, "seed");
}

void LevelScreen::_read_level(const Dict& file) {
  LevelRead read = read_level(file);
  const LevelEntry* entry = game_state().level_info(level_id);
  std::string path = entry ? std::string(entry->path) : "levels/" + level_id + ".json";
  for (const LevelProblem& p : read.problems)
    std::printf("[level] %s: %s: %s\n", path.c_str(), p.path.c_str(), p.what.c_str());
  _desc = std::move(read.level);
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
  for (const auto& z : asked) {
    bool is_zone = !z.empty() && _desc.zone(z);
    bool repeated = std::find(task_zones.begin(), task_zones.end(), z) != task_zones.end();
    if (is_zone && !repeated) task_zones.push_back(z);
  }
}

bool LevelScreen::_is_task_zone(const std::string& zone_id) const {
  return std::find(task_zones.begin(), task_zones.end(), zone_id) != task_zones.end();
}

void LevelScreen::_prepare_zen() {
  Rng rng(_seed.value_or(_rng.next_u32()));  // the unseeded draw is made even with a seed
  _desc = prepare_zen(std::move(_desc), rng);
}

void LevelScreen::_prepare_daily() {
  Rng rng(seed_of(task, "seed").value_or(1));
  JobTask job{task_zones, std::nullopt, text_at(task, "collectible")};
  if (task.contains("hard") && task["hard"].is_number()) job.hard = task["hard"].get<double>();
  const auto& owned = game_state().collection;
  if (std::find(owned.begin(), owned.end(), job.keepsake) != owned.end()) job.keepsake.clear();
  JobLevel prepared = prepare_job(std::move(_desc), job, rng);
  _desc = std::move(prepared.level);
  keepsake_zone = std::move(prepared.keepsake_zone);
}

}  // namespace mopli
