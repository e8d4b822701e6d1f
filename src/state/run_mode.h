#pragma once
// The kind of a level run, shared by the state's scoring and the level and result screens.
// The stored run request names it by its id ("full", "zen", "daily", "order").
#include <array>
#include <cstddef>
#include <string_view>

namespace mopli {

enum class RunMode { full, zen, daily, order };

inline constexpr std::array<std::string_view, 4> RUN_MODE_IDS = {"full", "zen", "daily", "order"};

constexpr std::string_view run_mode_id(RunMode m) { return RUN_MODE_IDS[static_cast<size_t>(m)]; }

// The mode a request's "mode" string names; an unknown or empty one is a full run.
constexpr RunMode parse_run_mode(std::string_view id) {
  for (size_t i = 0; i < RUN_MODE_IDS.size(); ++i)
    if (RUN_MODE_IDS[i] == id) return static_cast<RunMode>(i);
  return RunMode::full;
}

// Daily tasks and orders are jobs: a set of zones with a task record.
constexpr bool is_job(RunMode m) { return m == RunMode::daily || m == RunMode::order; }

}  // namespace mopli
