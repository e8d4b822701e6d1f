#pragma once
// Tables of the calendar goals: rewards for days of play and the tiers of the week goal.
#include <array>

#include "state/catalogue.h"

namespace mopli {

struct VisitReward {
  int day;  // distinct days of play needed, not a streak
  Reward reward;
};

struct WeekTier {
  int zones;
  Reward reward;
};

struct CalendarTables {
  static constexpr std::array VISIT_REWARDS = {
      VisitReward{1, {.coins = 50}},
      VisitReward{2, {.coins = 80}},
      VisitReward{3, {.collectible = "col_button"}},
      VisitReward{5, {.coins = 150}},
      VisitReward{7, {.decor = "decor_frame"}},
      VisitReward{10, {.skin = "spray_sakura"}},
      VisitReward{14, {.collectible = "col_ticket"}},
      VisitReward{21, {.coins = 400}},
      VisitReward{30, {.decor = "decor_lamp"}},
  };

  static constexpr std::array WEEK_TIERS = {
      WeekTier{5, {.coins = 120}},
      WeekTier{12, {.coins = 250, .collectible = "col_letter"}},
      WeekTier{20, {.coins = 500}},
  };
};

}  // namespace mopli
