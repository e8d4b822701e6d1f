/*
 * Decides what the hub opens on entry through a chain of tests in which the first match wins.
 * Their order matters because some tests use up what they find, so an earlier match leaves those
 * for a later entry.
 */
#include "hub/hub_entry.h"

#include "hub/story_model.h"
#include "state/game_state.h"

namespace mopli {

bool hub_check_due(std::optional<double> last_check_ms, double now_ms) {
  return !last_check_ms || now_ms - *last_check_ms > HUB_CHECK_EVERY_MS;
}

AutoOpen hub_auto_open(GameState& gs, bool capture_run) {
  if (!gs.hub_intro_done && !capture_run) return AutoOpen::intro;
  if (capture_run) return AutoOpen::shots;
  if (gs.hub_open == "orders") {
    // Cleared only when acted on: an entry that returns for the intro or a capture run keeps the
    // request.
    gs.hub_open.clear();
    return AutoOpen::orders;
  }
  if (StoryModel(gs).popup_due()) return AutoOpen::story;
  if (whats_new_due(gs)) return AutoOpen::whats_new;
  if (!gs.claimable_visit_rewards().empty()) return AutoOpen::daily;
  // The day's key is spent only by an entry that gets this far with tasks left.
  if (gs.daily_left() > 0 && !gs.daily_tasks().empty() && first_hub_visit_today(gs)) return AutoOpen::daily;
  return AutoOpen::none;
}

bool whats_new_due(const GameState& gs) { return gs.total_stars() > 0 && !gs.seen(WHATS_NEW_FLAG); }

bool first_hub_visit_today(GameState& gs) {
  // The date is part of the key, so a new day starts unseen without any reset.
  const std::string key = "hub_" + gs.today();
  if (gs.seen(key)) return false;
  gs.set_seen(key);
  return true;
}

void finish_intro(GameState& gs) {
  gs.hub_intro_done = true;
  gs.save();
}

}  // namespace mopli
