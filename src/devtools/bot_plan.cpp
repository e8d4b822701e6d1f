#include "devtools/bot_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace mopli::bot_plan {

namespace {

std::vector<std::string> split_ids(const std::string& list) {
  std::vector<std::string> ids;
  std::stringstream in(list);
  for (std::string id; std::getline(in, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

}  // namespace

std::vector<std::string> zone_order(const LevelDesc& level, const Switches& sw, bool job,
                                    const std::vector<std::string>& task_zones) {
  if (auto listed = sw.value("--bot-order=")) {
    std::vector<std::string> ids = split_ids(*listed);
    if (!ids.empty()) return ids;
  }
  std::vector<std::string> order;
  for (const LevelZone& z : level.zones) {
    bool wanted = !job || std::find(task_zones.begin(), task_zones.end(), z.id) != task_zones.end();
    if (!z.id.empty() && wanted) order.push_back(z.id);
  }
  return order;
}

void put_first(std::vector<std::string>& order, const std::string& first) {
  order.erase(std::remove(order.begin(), order.end(), first), order.end());
  order.insert(order.begin(), first);
}

ScrubPass scrub_pass(Rect2 r, float radius) {
  float step = 0.9f * radius;
  int rows = std::max(1, static_cast<int>(std::ceil(r.size.y / step)));
  int segments = static_cast<int>(r.size.x / (0.6f * radius)) + 1;
  ScrubPass pass{{r.pos.x, r.pos.y + 0.5f * step}, {}};
  pass.rows.resize(rows);
  for (int k = 0; k < rows; ++k) {
    float y = r.pos.y + (k + 0.5f) * r.size.y / rows;
    for (int s = 0; s <= segments; ++s) {
      float along = static_cast<float>(s) / segments * r.size.x;
      pass.rows[k].push_back({k % 2 == 0 ? r.pos.x + along : r.end().x - along, y});
    }
  }
  return pass;
}

std::vector<Vec2> spray_points(Rect2 r) {
  std::vector<Vec2> pts;
  for (float y = r.pos.y + 0.5f * std::min(SPRAY_STEP, r.size.y); y <= r.end().y + 1; y += SPRAY_STEP)
    for (float x = r.pos.x + 0.5f * std::min(SPRAY_STEP, r.size.x); x <= r.end().x + 1; x += SPRAY_STEP)
      pts.push_back({x, y});
  return pts;
}

std::string shot_file(int n, const std::string& name) {
  char num[16];
  std::snprintf(num, sizeof num, "%02d_", n);
  return num + name + ".png";
}

namespace {

// The value at index floor(0.95 × count) of a sorted, non-empty list.
float p95_of_sorted(const std::vector<float>& v) {
  return v[std::min(v.size() - 1, static_cast<size_t>(std::floor(0.95 * static_cast<double>(v.size()))))];
}

}  // namespace

std::string perf_report(std::vector<float> ms) {
  if (ms.empty()) return "no frames";
  std::sort(ms.begin(), ms.end());
  size_t n = ms.size();
  double avg = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(n);
  float p95 = p95_of_sorted(ms);
  long hitches = std::count_if(ms.begin(), ms.end(), [](float v) { return v > HITCH_MS; });
  char line[160];
  std::snprintf(line, sizeof line, "frames=%zu avg=%.1fms p95=%.1fms max=%.1fms hitches(>25ms)=%ld", n, avg,
                static_cast<double>(p95), static_cast<double>(ms.back()), hitches);
  return line;
}

void FrameLog::begin_stage(std::string stage) { stages_.push_back(std::move(stage)); }

void FrameLog::add(float ms) {
  if (stages_.empty()) stages_.emplace_back();
  ms_.push_back(ms);
  stage_of_.push_back(stages_.size() - 1);
}

std::string FrameLog::summary() const {
  std::string line = perf_report(ms_);
  if (ms_.empty()) return line;
  size_t worst = static_cast<size_t>(std::max_element(ms_.begin(), ms_.end()) - ms_.begin());
  size_t stage = stage_of_[worst];
  size_t into = worst - static_cast<size_t>(std::find(stage_of_.begin(), stage_of_.end(), stage) - stage_of_.begin());
  return line + " worst=frame " + std::to_string(worst) + " (" + stages_[stage] + " +" + std::to_string(into) + ")";
}

std::string FrameLog::stage_report(const std::string& stage, size_t n) const {
  auto named = std::find(stages_.begin(), stages_.end(), stage);
  auto first = std::find(stage_of_.begin(), stage_of_.end(), static_cast<size_t>(named - stages_.begin()));
  if (named == stages_.end() || first == stage_of_.end()) return stage + ": no frames";
  std::string line = stage + ":";
  char v[32];
  for (size_t i = static_cast<size_t>(first - stage_of_.begin()), end = std::min(ms_.size(), i + n); i < end; ++i) {
    std::snprintf(v, sizeof v, " %.1f", static_cast<double>(ms_[i]));
    line += v;
  }
  return line + " ms";
}

std::string overdraw_report(std::vector<float> ratios) {
  if (ratios.empty()) return "no frames";
  std::sort(ratios.begin(), ratios.end());
  char line[96];
  std::snprintf(line, sizeof line, "overdraw p95=%.2f max=%.2f", static_cast<double>(p95_of_sorted(ratios)),
                static_cast<double>(ratios.back()));
  return line;
}

std::string capture_report(const std::vector<float>& ms) {
  if (ms.empty()) return "captures=0";
  double avg = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  char line[96];
  std::snprintf(line, sizeof line, "captures=%zu avg=%.1fms max=%.1fms", ms.size(), avg,
                static_cast<double>(*std::max_element(ms.begin(), ms.end())));
  return line;
}

}  // namespace mopli::bot_plan
