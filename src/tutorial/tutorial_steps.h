#pragma once
// TutorialSteps: the rules of the first-level tutorial, without a screen. It walks nine steps
// in order over one LevelRun, checks every CHECK_SEC whether the player has done what the
// current step asks, and says which demonstration the finger should give. The view (the
// speech bubble and the finger) listens to its signals; tests drive it with the run's own
// commands.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "level/tool.h"
#include "platform/signal.h"

namespace mopli {

class LevelRun;

enum class StepId { hello, zone, trash, cloth, wipe, spray, sponge, foam, done };

struct StepInfo {
  StepId id;
  std::string_view name;    // the step's id in console lines and captures
  std::string_view text;    // shown through the translation table
  std::string_view button;  // the step button's caption, "" for a step that ends by itself
};

// What the finger shows in a step.
enum class Demo { none, tap_marker, drag_item, tap_tool, swipe_crumbs, tap_stain };

struct FingerPlan {
  Demo demo = Demo::none;
  Tool tool = Tool::hand;  // of tap_tool
  std::string item;        // of drag_item: the next item to put away
};

class TutorialSteps : public Lifetime {
 public:
  static constexpr double CHECK_SEC = 0.15;
  static constexpr std::string_view ZONE = "table";
  static constexpr std::string_view CRUMBS = "table_crumbs";
  static constexpr std::string_view COFFEE = "table_coffee";
  static constexpr std::array<std::string_view, 4> ITEMS = {"can", "paper", "chips", "mug"};
  static constexpr std::string_view GREETING_NAMED = "Chào %s! Cùng giúp bà Mai dọn phòng khách nhé!";
  static const std::array<StepInfo, 9> STEPS;

  explicit TutorialSteps(const LevelRun& run);

  // The current step, or nothing once the tutorial has ended.
  std::optional<StepId> cur() const;
  std::string cur_name() const;  // "" once ended
  size_t step() const { return step_; }
  bool ended() const { return ended_; }
  // Shows the step at `index` (the tutorial probe jumps with it).
  void show(size_t index);
  // Ends the current step; past the last one the tutorial ends.
  void advance();
  // Ends the tutorial at once ("Bỏ qua").
  void skip();
  // Whether a press in room mode may choose the zone now: only the table at first.
  bool allow_zone(const std::string& zone_id) const;
  // Whether the current step's condition holds now.
  bool holds() const;
  // The first of ITEMS that the level has and that is not yet put away, or "".
  std::string next_item() const;
  FingerPlan finger() const;
  // Checks the step every CHECK_SEC: advances when it holds; in the steps that pick a tool,
  // asks for a new demonstration when the player changed tools.
  void tick(double dt_sec);

  Signal<StepId> shown;        // a step began
  Signal<> finger_changed;     // the finger should start its demonstration again
  Signal<> finished;           // ended, by the last step or by skipping

 private:
  const LevelRun& run_;
  size_t step_ = 0;
  bool ended_ = false;
  double t_ = 0;
  std::optional<Tool> last_tool_;
};

// The bubble's text for a step before translation; "hello" greets by name when there is one
// (the caller translates GREETING_NAMED and fills in the name).
std::string_view step_text(StepId id, bool has_name);

}  // namespace mopli
