// The scoring of a finished level run, by run mode.
#include <algorithm>

#include "state/ceilings.h"
#include "state/dict_read.h"
#include "state/game_state.h"

namespace mopli {

namespace {

constexpr int64_t DAILY_COINS = 50;  // a daily task that names no coins
constexpr int64_t DAILY_FAILED_COINS = 20, DAILY_FAILED_XP = 10;

int full_run_stars(int rework, int wrong_hits) {
  const auto lit = full_run_criteria(rework, wrong_hits);
  return static_cast<int>(std::count(lit.begin(), lit.end(), true));
}

}  // namespace

RunScore GameState::score_run(const RunFacts& run) {
  RunScore s;
  switch (run.mode) {
    case RunMode::daily: {
      s.ok = !(text_at(run.task, "kind") == "tidy" && run.hints_shown > 0);
      const int64_t pay = s.ok ? std::clamp<int64_t>(int_at(run.task, "coins", DAILY_COINS), 0, MAX_COINS)
                               : DAILY_FAILED_COINS;
      if (s.ok) complete_daily(text_at(run.task, "id"));  // a failed challenge stays open
      add_coins(pay);
      s.gain = gain_xp(s.ok ? XP_DAILY : DAILY_FAILED_XP);
      s.reward = pay + s.gain.level_coins;
      break;
    }
    case RunMode::order: {
      s.ok = true;
      s.bonus_ok = run.bonus_ok;
      const OrderPay pay = complete_order(run.task, run.bonus_ok);
      s.gain = pay.gain;
      s.reward = pay.coins;
      break;
    }
    case RunMode::zen:
      s.ok = true;
      zen_runs = add_within(zen_runs, 1, MAX_COUNT);
      s.gain = gain_xp(XP_ZEN);
      s.reward = s.gain.level_coins;
      break;
    case RunMode::full: {
      s.stars = full_run_stars(run.rework, run.wrong_hits);
      const int64_t pay = 50 + 50 * s.stars;
      auto stored = stars.find(run.level_id);
      const int64_t prev = stored == stars.end() ? 0 : stored->second;
      add_coins(pay);
      stars[run.level_id] = std::max<int64_t>(s.stars, prev);
      s.gain = gain_xp(xp_for_room(s.stars - prev));
      s.reward = pay + s.gain.level_coins;
      break;
    }
  }
  return s;
}

}  // namespace mopli
