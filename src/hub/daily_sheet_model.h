#pragma once
// DailySheetModel: the daily sheet ("Một ngày mới!") without a screen. It turns the game state
// into what the sheet shows, from top to bottom: the visit rewards and their cells, the running
// event's goal, the week goal and today's tasks; and its commands are the sheet's buttons. Which
// rewards exist, when they can be claimed and what a claim gives are asked of GameState; nothing
// here knows a widget, a node or a sound.
//
// The sheet keeps nothing between openings: sheet() reads the state afresh every time. Every
// command first checks that it can act now, so a press that comes too late (a second tap, a tap
// on the sheet being rebuilt, a tap after a task has been started) changes nothing and says so.
// Shown texts come out translated, with their placeholders filled.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hub/hub_model.h"
#include "platform/json.h"
#include "platform/math2d.h"
#include "platform/signal.h"
#include "state/rule_results.h"

namespace mopli {

class GameState;

enum class VisitCellState { claimed, ready, waiting };

struct VisitCell {
  std::string day;    // "N3"
  std::string icon;   // picture name
  std::string value;  // "✓", the coins, or "Quà"
  VisitCellState state = VisitCellState::waiting;
};

struct VisitPanel {
  std::string heading;
  std::vector<VisitCell> cells;  // one per visit reward, in table order
  std::string button;
  bool can_claim = false;
};

struct EventTierView {
  std::string icon, label;
  bool claimed = false;
};

struct EventPanel {
  std::string id, title;
  std::string banner;  // picture name; may be missing
  Color fill, border;
  float progress = 0;  // zones counted over the last tier's goal, 0..1
  std::vector<EventTierView> tiers;
  std::string button;
  bool can_claim = false;
};

struct WeekTierView {
  std::string label;
  bool claimed = false;
};

struct WeekPanel {
  std::string heading;
  float progress = 0;  // zones counted over the last tier's zones, 0..1
  std::vector<WeekTierView> tiers;
  bool can_claim = false;  // the claim button exists only then
  std::string button;
};

struct TaskCard {
  std::string id, title, sub, reward;
  std::string icon;  // the zone's picture name (may be missing), or "star"
  std::string button;
  bool done = false;
};

struct DailySheet {
  std::string title;
  VisitPanel visit;
  std::optional<EventPanel> event;  // only while a known event runs
  WeekPanel week;
  // With tasks: a heading, the cards and a note below them. Without (no room has a star yet):
  // one card that says how to get them, and the sheet ends there.
  std::string tasks_heading, note;
  std::vector<TaskCard> tasks;
  std::string no_tasks_title, no_tasks_sub;
};

// What a claim did. Nothing changed when made is false.
struct DailyClaim {
  bool made = false;
  int64_t coins = 0;  // the claimed rewards' coins, for the counter's gain effect
  std::vector<Claim> claims;
};

class DailySheetModel : public Lifetime {
 public:
  // `picture_exists` answers whether a picture of that name can be loaded (the cells fall back
  // to "star" and the event tiers to "coin" without it).
  DailySheetModel(GameState& gs, std::function<bool(const std::string&)> picture_exists = {});

  DailySheet sheet();

  // ---- Commands ----
  // Claims every visit reward that can be claimed, every event tier reached, every week tier
  // reached; each saves.
  DailyClaim claim_visits();
  DailyClaim claim_event();
  DailyClaim claim_week();
  // Writes the daily run request of one of today's tasks not yet done and leaves for the level
  // screen; false (and nothing changes) otherwise, or once a task has been started.
  bool play(const std::string& task_id);

  // ---- Signals ----
  Signal<HubExit> leave;

 private:
  VisitPanel _visit_panel() const;
  std::optional<EventPanel> _event_panel() const;
  WeekPanel _week_panel() const;
  TaskCard _task_card(const Dict& task);
  std::string _zone_icon(const std::string& level_id, const std::string& zone_id);
  std::string _picture_or(std::string_view name, const char* fallback) const;

  GameState& gs_;
  std::function<bool(const std::string&)> picture_exists_;
  bool left_ = false;  // a task has been started: the hub is leaving
};

}  // namespace mopli
