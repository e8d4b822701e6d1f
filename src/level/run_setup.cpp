// The run request and the description a run plays: the file's description prepared for the
// request's mode (run_prep.h) with the task's zones of a job run.
#include <algorithm>
#include <cmath>

#include "level/level_run.h"
#include "level/run_prep.h"
#include "state/dict_read.h"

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

// The task's zones that the level has, each once, in the task's order: its "zones", or else
// its one "zone".
std::vector<std::string> task_zones_of(const Dict& task, const LevelDesc& desc) {
  std::vector<std::string> asked, out;
  const Dict& list = array_at(task, "zones");
  if (!list.empty()) {
    for (const Dict& z : list)
      if (z.is_string()) asked.push_back(z.get<std::string>());
  } else if (!text_at(task, "zone").empty()) {
    asked.push_back(text_at(task, "zone"));
  }
  for (const auto& z : asked)
    if (!z.empty() && desc.zone(z) && std::find(out.begin(), out.end(), z) == out.end()) out.push_back(z);
  return out;
}

}  // namespace

RunRequest RunRequest::read(const Dict& pending) {
  RunRequest r;
  if (!pending.is_object()) return r;
  r.level_id = text_at(pending, "level", "level01");
  r.mode = parse_run_mode(text_at(pending, "mode", "full"));
  if (pending.contains("task") && pending["task"].is_object()) r.task = pending["task"];
  r.seed = seed_of(pending, "seed");
  return r;
}

PreparedLevel prepare_level(LevelDesc desc, const RunRequest& req, const std::vector<std::string>& owned, Rng& unseeded) {
  PreparedLevel out;
  if (req.is_job()) {
    out.task_zones = task_zones_of(req.task, desc);
    Rng rng(seed_of(req.task, "seed").value_or(1));
    JobTask job{out.task_zones, std::nullopt, text_at(req.task, "collectible")};
    if (req.task.contains("hard") && req.task["hard"].is_number()) job.hard = req.task["hard"].get<double>();
    if (std::find(owned.begin(), owned.end(), job.keepsake) != owned.end()) job.keepsake.clear();
    JobLevel prepared = prepare_job(std::move(desc), job, rng);
    out.desc = std::move(prepared.level);
    out.find_zone = std::move(prepared.keepsake_zone);
  } else if (req.mode == RunMode::zen) {
    Rng rng(req.seed.value_or(unseeded.next_u32()));  // the unseeded draw is made even with a seed
    out.desc = prepare_zen(std::move(desc), rng);
  } else {
    out.desc = std::move(desc);
  }
  return out;
}

}  // namespace mopli
