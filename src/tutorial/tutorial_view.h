#pragma once
// The first-level tutorial over the level screen: the mascot beside a speech bubble at the top,
// the step's text and button, "Bỏ qua", and the finger that shows where to tap, drag or
// swipe. Its rules are TutorialSteps; this view places the finger every frame on the real
// screen points of its targets (the zone marker, a tool button's icon, the dirt, an item and
// its drop target), so it stays on them through camera moves and window resizes. Ending
// (skipped or done) saves `tutorial_done` and detaches the overlay from the level screen.
#include <memory>

#include "level/level_screen.h"
#include "tutorial/tutorial_finger.h"
#include "tutorial/tutorial_steps.h"

namespace mopli {

class Button;
class Label;
class Panel;
class Picture;

class TutorialView : public TutorialOverlay {
 public:
  static constexpr Vec2 TIP{100, 4};         // the fingertip inside the finger picture
  static constexpr float FINGER_SIZE = 120;
  static constexpr float BUBBLE_W = 680, BUBBLE_GAP = 6, MASCOT_ROOM = 150, MASCOT_SIZE = 130;
  static constexpr float TEXT_MIN_W = 470;
  static constexpr int TEXT_SIZE = 24;
  static constexpr Vec2 SKIP_SIZE{130, 52};

  explicit TutorialView(LevelScreen& g);

  bool allow_zone(const std::string& zone_id) override { return steps_.allow_zone(zone_id); }
  std::string cur() const override { return steps_.cur_name(); }
  void advance() override { steps_.advance(); }
  void process(double dt_sec) override;

  // Shows the step at `index` (the tutorial probe).
  void show_step(size_t index) { steps_.show(index); }
  const TutorialSteps& steps() const { return steps_; }
  // The screen point of a tool button's icon centre, or nothing when the level lacks the tool.
  std::optional<Vec2> tool_point(Tool t) const;
  // Where the finger points now, on the screen, while a demonstration runs.
  std::optional<Vec2> pointing_at() const;

  struct Parts {
    Panel* bubble = nullptr;
    Label* text = nullptr;
    Button* next_btn = nullptr;
    Button* skip_btn = nullptr;
    Picture* mascot = nullptr;
    Sprite* finger = nullptr;
  };
  const Parts& parts() const { return parts_; }

 private:
  void _build();
  void _place_bubble();
  void _show_step(StepId id);
  void _start_finger();
  void _place_finger();
  std::optional<finger::Pose> _pose() const;
  void _finish();

  LevelScreen& g_;
  TutorialSteps steps_;
  Parts parts_;
  double finger_t_ = 0;  // since the demonstration began
  float bubble_top_h_ = -1;  // the top bar's height the bubble was placed under
};

// The factory the game hands to the level screen.
std::unique_ptr<TutorialOverlay> make_tutorial(LevelScreen& g);

}  // namespace mopli
