#pragma once
// The level screen ("scenes/game"): the view and the controller over one LevelRun. On
// entering it reads the run request, parses the level description once and prepares it for
// the run mode, builds the world under a 2D camera and hands its layers, items and finds to
// the run, builds the play interface over it and frames the room. Pointer input becomes the
// run's commands; the run's signals become camera moves, pictures, particles and sounds.
//
// Its parts live in files by concern:
//   level_screen.cpp    entering, input, the per-frame routine
//   level_world.cpp     the world: extender, layers, props, decorations, finds, items, markers
//   level_ui.cpp        the interface: top bar, hints, banner, toolbar, targets, cursor
//   level_widgets.cpp   the tool button, the drop target and the cursor
//   level_camera.cpp    the camera framings that follow the run's mode
//   level_feedback.cpp  the run's events as sounds, particles and animations; tool sounds
//   level_progress.cpp  the progress display, the hint panel and the before picture
//   level_goal_chip.cpp the order bonus's goal chip
//   level_finish.cpp    the closing pictures, the score and the result screen
//
// Tests, the bot and the tutorial drive run() and read parts(); the rest is private.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "level/level_effects.h"
#include "level/level_run.h"
#include "platform/camera.h"
#include "platform/rng.h"
#include "platform/safe_area.h"
#include "platform/sprite.h"
#include "platform/switches.h"
#include "platform/task.h"
#include "ui/screen_services.h"

namespace mopli {

class BgExtend;
class CursorSprite;
class DropTarget;
class Label;
class ResultScreen;
struct ResultContext;
class ToolButton;
class TopBar;
class Widget;
class ZoneMarker;

// What the level screen asks of an attached tutorial overlay.
class TutorialOverlay : public Node {
 public:
  // Whether a press in room mode may select the zone now.
  virtual bool allow_zone(const std::string& zone_id) = 0;
  // ---- For the development tools (the tutorial overrides both) ----
  // The id of the current step, or "" once past the last.
  virtual std::string cur() const { return ""; }
  // Ends the current step (the bot passes the button steps with it).
  virtual void advance() {}
};

class LevelScreen : public Node {
 public:
  // Called once the screen has entered, with the run built (development tools attach here).
  using EnteredHook = std::function<void(LevelScreen&)>;
  // Makes the tutorial overlay when the run wants one (tutorial_wanted), before the run greets.
  using TutorialFactory = std::function<std::unique_ptr<TutorialOverlay>(LevelScreen&)>;

  // sw: the command-line switches of the run ("--perf", "--fake-cutout=", "--bot", ...).
  LevelScreen(ScreenServices sv, Switches sw = {}, EnteredHook on_entered = {}, TutorialFactory make_tutorial = {});
  ~LevelScreen() override;
  void entered() override;
  bool input(const InputEvent& ev) override;
  void process(double dt_sec) override;

  // The run; null before entering and when the level has no description.
  LevelRun* run() { return run_.get(); }
  const ScreenServices& services() const { return sv_; }
  const Switches& switches() const { return switches_; }
  Vec2 to_screen(Vec2 world_pt) const;
  Vec2 to_world(Vec2 screen_pt) const;
  // Attaches a tutorial overlay over the interface; the screen owns it.
  void attach_tutorial(std::unique_ptr<TutorialOverlay> overlay);
  TutorialOverlay* tutorial() const { return tutorial_; }
  // The tutorial has ended: hints and tips come back, every zone may be chosen, the overlay goes.
  void end_tutorial();
  bool tutorial_wanted() const;

  // What the screen shows, for tests, captures and the tutorial; owned by the node tree.
  struct Parts {
    Camera2D* cam = nullptr;
    Node* world = nullptr;
    Node* ui = nullptr;           // screen space, drawn above the world
    Widget* root_ui = nullptr;    // full screen, lets presses through to the world
    TopBar* top = nullptr;
    Widget* hint_panel = nullptr;
    Label* hint_label = nullptr;
    Widget* room_banner = nullptr;
    Widget* toolbar = nullptr;
    IdMap<ToolButton*> tool_buttons;
    IdMap<DropTarget*> targets;
    IdMap<ZoneMarker*> markers;
    IdMap<Sprite*> props;
    IdMap<Sprite*> items;
    IdMap<Sprite*> finds;
    CursorSprite* cursor = nullptr;  // hidden while no tool is pressed
    Sprite* uv_light = nullptr;
    WetMarks* wet_fx = nullptr;
    Widget* goal_chip = nullptr;     // an order bonus's goal, under the top bar
    Label* goal_label = nullptr;
    ResultScreen* result = nullptr;
    TexturePtr before;               // the room before cleaning; null headless
  };
  const Parts& parts() const { return parts_; }
  // The tool sounds' state: the vacuum's motor, crumb and bubble sounds still due.
  struct ToolSounds {
    bool vacuum_on = false;
    double crumbs_due = 0, bubbles_due = 0;  // one sound per 1.0
  };
  const ToolSounds& tool_sounds() const { return sounds_; }
  // The sound an item of `material` makes landing in a drop target of the level: the
  // target's "drop_<kind>_<material>", else "drop_<kind>", else the item's pick-up sound.
  static std::string landing_sound(const LevelDesc& desc, const std::string& target_id, const std::string& material);
  const Insets& safe() const { return safe_; }
  float top_h() const { return top_h_; }
  float bottom_h() const { return bottom_h_; }

 private:
  // ---- Entering (level_screen.cpp) ----
  void _enter();
  bool _make_run();
  void _apply_safe_area();
  void _connect_run();

  // ---- World (level_world.cpp) ----
  void _prefetch_pictures();
  void _build_world();
  void _build_layers_on(const std::string& on, const Sprite* prop, const LevelProp* prop_cfg);
  DirtLayer* _add_layer(const LevelLayer& cfg, const Sprite* prop, const LevelProp* prop_cfg);
  void _add_decorations();
  void _add_finds();
  void _add_items();
  void _add_markers();
  Rect2 _room_rect() const;

  // ---- Interface (level_ui.cpp) ----
  void _build_ui();
  void _build_toolbar();
  void _place_ui();
  void _show_tool(Tool t);
  void _burst_ui(Vec2 screen_pt);
  void _show_targets();
  void _deal_target_slots();
  void _layout_targets();
  std::string _target_at(Vec2 world_pt) const;
  float _chip_h() const;
  void _on_back();
  void _leave_to_town();

  // ---- Camera (level_camera.cpp) ----
  void _fit(Rect2 r, float top_margin, float bottom_margin, bool jump);
  void _frame(bool jump);
  void _on_resize();

  // ---- Feedback (level_feedback.cpp) ----
  void _on_stroke_start(Vec2 world_pt);
  void _on_stroke_end();
  void _on_moved(Vec2 from, Vec2 to);
  void _on_stamped(const StampReport& s);
  void _on_sprayed(Vec2 world_pt, float radius);
  void _on_item_lifted(RunItem& it);
  void _on_item_returned(RunItem& it);
  void _on_item_placed(RunItem& it, const std::string& target);
  void _on_find_taken(RunFind& f);
  void _on_layer_finished(DirtLayer& l);
  void _on_zone_done(const std::string& zone_id);
  void _point_at_tool(Tool t);
  void _hover_targets(Vec2 screen_pt);
  void _show_found_card(const std::string& col_id);
  void _stop_tool_audio();
  void _drive_audio(double dt_sec);
  void _tool_looks(double dt_sec);
  void _point_at_specks(double dt_sec);
  std::string _surface_here();
  void _burst(Vec2 world_pt, const BurstLook& look);
  void _sparkles(Rect2 area, int bursts, const BurstLook& look);

  // ---- Progress (level_progress.cpp) ----
  void _tick_progress(double dt_sec);
  void _update_progress();
  void _show_hint(const std::string& text, double seconds);
  Task _snapshot(TexturePtr* out);
  void _capture_before_then(std::function<void()> then);

  // ---- Goal chip (level_goal_chip.cpp) ----
  void _build_goal_chip();
  void _place_goal_chip();
  void _refresh_goal_chip();

  // ---- Finish (level_finish.cpp) ----
  Task _finish_run();
  void _prepare_result();
  ResultRecord _result_guess() const;
  ResultContext _result_context();
  void _show_result(ResultRecord rec);

  ScreenServices sv_;
  Switches switches_;
  EnteredHook on_entered_;
  TutorialFactory make_tutorial_;
  std::unique_ptr<LevelRun> run_;
  Parts parts_;
  TutorialOverlay* tutorial_ = nullptr;
  Insets safe_;
  float top_h_ = 0, bottom_h_ = 0;
  ShaderPtr shader_;
  TexturePtr noise_tex_;
  Rng rng_{0};  // draws of the looks, seeded afresh on entering
  BgExtend* bg_ = nullptr;
  Node* finds_root_ = nullptr;
  Node* items_root_ = nullptr;
  Node* markers_root_ = nullptr;
  Node* fx_root_ = nullptr;  // particle bursts of play
  SceneTree::AnimId cam_anim_ = 0;
  SceneTree::AnimId hint_anim_ = 0;
  IdMap<SceneTree::AnimId> item_anims_;
  IdMap<Vec2> item_scale_;  // each item's scale as built
  IdMap<size_t> target_slots_;      // slots dealt when the zone opened
  std::set<std::string> landing_;   // targets with an item still landing in them

  // Feedback state: the finger's speed, cool-downs and sounds due.
  double fx_cd_ = 0;
  double pulse_cd_ = 0;           // until a tool button may swell again
  double swish_cd_ = 0;
  float frame_dist_ = 0;          // screen pixels moved during this frame
  double speed_ = 0;              // smoothed finger speed, screen pixels per second
  std::optional<Vec2> last_dir_;  // unit direction of the last motion longer than 2 world px
  ToolSounds sounds_;
  bool on_dirt_ = false;          // the last stamp removed dirt
  Vec2 finger_screen_;
  std::string surface_ = "wood";
  double specks_t_ = 0;           // since the last glint over the last specks

  bool progress_dirty_ = false;   // a refresh is due, at most every 0.1 s
  double progress_t_ = 0;
  double goal_t_ = 0;
  bool scoring_ = false;          // from the start of the finish until the result shows
  bool entered_ = false;
};

}  // namespace mopli
