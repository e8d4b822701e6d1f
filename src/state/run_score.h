#pragma once
// The facts of a finished level run and what it scored. GameState::score_run (run_score.cpp)
// applies the rules of each run mode:
//   full:  1 to 3 stars (see full_run_criteria), 50 + 50 per star, the best stars kept, and
//          experience for the stars above the stored ones (xp_for_room);
//   daily: the task's coins (50 when it names none) and XP_DAILY, or 20 coins and 10
//          experience when a "tidy" challenge saw a hint; only a met task is marked done;
//   order: complete_order, with or without its bonus;
//   zen:   one more zen run and XP_ZEN.
#include <array>
#include <cstdint>
#include <string>

#include "platform/json.h"
#include "state/rule_results.h"
#include "state/run_mode.h"

namespace mopli {

struct RunFacts {
  RunMode mode = RunMode::full;
  std::string level_id{};
  int rework = 0, wrong_hits = 0, hints_shown = 0;
  Dict task = Dict::object();  // the job's task record: a daily task or an order
  bool bonus_ok = false;       // orders: the bonus goal was met
};

struct RunScore {
  int stars = 0;          // full runs: 1 to 3
  bool ok = false;        // daily: its condition was met; order and zen: true
  bool bonus_ok = false;  // orders: the bonus goal was met
  int64_t reward = 0;     // coins credited, level-up coins included
  XpGain gain;
};

// The criteria of a full run, one star each: finished, no rework, at most 3 wrong hits.
constexpr std::array<bool, 3> full_run_criteria(int rework, int wrong_hits) {
  return {true, rework == 0, wrong_hits <= 3};
}

}  // namespace mopli
