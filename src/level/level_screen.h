#pragma once
// The level screen ("scenes/game"): one room played in one run mode. On entering it reads the
// run request (`pending` of the game state), reads the level description into its typed form
// and prepares it for the run mode, builds the world under a 2D camera, builds the play
// interface over it and frames the room. Its parts live in files by concern:
//   level_screen.cpp   entering, input, the per-frame routine
//   level_prepare.cpp  the run request, the level file and the zen and job preparations
//   level_world.cpp    the world: extender, layers, props, decorations, finds, items, markers
//   level_ui.cpp       the interface: top bar, hints, banner, toolbar, targets, cursor, back
//   level_widgets.cpp  the tool button, the drop target and the cursor
//   level_camera.cpp   the camera framings, the screen modes and zone selection
//   level_progress.cpp the progress display, hints and the before picture
//
// The tutorial, the bot and the probes hold the screen and work through its public fields
// and routines (those without a leading underscore, plus the underscored ones they are
// allowed to call). Everything the screen builds is owned by its node tree.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dirt/dirt_layer.h"
#include "level/level_effects.h"
#include "level/level_format.h"
#include "level/level_framing.h"
#include "level/level_tables.h"
#include "level/result_record.h"
#include "platform/camera.h"
#include "platform/json.h"
#include "platform/rng.h"
#include "platform/safe_area.h"
#include "platform/sprite.h"
#include "platform/switches.h"
#include "platform/task.h"

namespace mopli {

class BgExtend;
struct BurstLook;
class CursorSprite;
class DropTarget;
class ResultScreen;
class Label;
class ToolButton;
class TopBar;
class Widget;
class ZoneMarker;

// Maps by id that walk in insertion order.
template <class T>
using IdMap = nlohmann::ordered_map<std::string, T>;

// A loose item of the room.
class ItemSprite : public Sprite {
 public:
  using Sprite::Sprite;
  const LevelItem* entry = nullptr;  // its item entry, in the screen's description
  Vec2 home;                  // where it was built; it springs back there
  bool removed = false;       // put away
  bool lifted = false;        // lifted at least once: base_scale is set
  Vec2 base_scale{1, 1};
  SceneTree::AnimId anim = 0;  // its running lift, spring home or flight into a target
};

// A find hidden under an item.
class FindSprite : public Sprite {
 public:
  using Sprite::Sprite;
  std::string col_id;
  bool taken = false, seen = false;
};

struct ZoneState {
  const LevelZone* entry = nullptr;  // its zone entry, in the screen's description
  bool done = false;
  ZoneMarker* marker = nullptr;
  bool counted = false;  // counted for the week
};

// What the level screen asks of an attached tutorial overlay.
class TutorialOverlay : public Node {
 public:
  // Whether a press in room mode may select the zone now.
  virtual bool allow_zone(const std::string& zone_id) = 0;
  // ---- For the development tools (the tutorial overrides both) ----
  // The id of the current step, or "" once past the last.
  virtual std::string cur() const { return ""; }
  // Ends the current step (the bot passes the button steps with it).
  virtual void _advance() {}
};

class LevelScreen : public Node, public LevelTables {
 public:
  static constexpr float TOP_H = framing::TOP_H, BOTTOM_H = framing::BOTTOM_H;  // the bars, before the insets
  static constexpr double FIT_SEC = 0.55;

  // sw: the command-line switches of the run ("--perf", "--fake-cutout=", "--bot", ...).
  explicit LevelScreen(Switches sw = {});
  ~LevelScreen() override;
  void entered() override;
  bool input(const InputEvent& ev) override;

  // ---- Set-up ----
  std::string level_id = "level01";
  std::string run_mode = "full";  // "full", "zen", "daily", "order"
  Dict task = Dict::object();     // the job run's task record (own copy)
  std::vector<std::string> task_zones;
  std::string keepsake_zone;      // a job run's zone whose item hides the task's find, or ""
  Insets safe;
  float top_h = TOP_H, bottom_h = BOTTOM_H;
  Node* world = nullptr;
  Camera2D* cam = nullptr;
  IdMap<Sprite*> props;
  IdMap<DirtLayer*> layers;  // residue layers included, in build order
  struct LayerNotes {
    std::string tex;         // the dirt picture's name, which picks crumb and foam sounds
    std::string reopen_msg;  // the hint when fallen dirt reopens its zone
  };
  IdMap<LayerNotes> layer_notes;
  IdMap<ItemSprite*> items;
  std::vector<FindSprite*> pickups;
  IdMap<ZoneState> zones;
  ShaderPtr shader;
  TexturePtr noise_tex;
  std::string mode = "room";  // "room", "focus", "busy", "done"
  std::string cur_zone;
  TutorialOverlay* tutorial = nullptr;

  // ---- Interface ----
  Node* ui = nullptr;          // screen space, drawn above the world
  Widget* root_ui = nullptr;   // full screen, lets presses through to the world
  TopBar* top = nullptr;
  Widget* hint_panel = nullptr;
  Label* hint_label = nullptr;
  Widget* room_banner = nullptr;
  Widget* toolbar = nullptr;
  IdMap<ToolButton*> tool_buttons;
  IdMap<DropTarget*> targets;
  CursorSprite* cursor = nullptr;  // on the interface; hidden while no tool is pressed
  Sprite* uv_light = nullptr;
  std::string tool = "hand";

  // ---- Play (driven by the strokes, items and progress of the run) ----
  bool pressing = false;
  Vec2 last_world;
  int rework = 0;
  int wrong_hits = 0;
  TexturePtr before_tex;
  std::vector<std::string> found;  // collectible ids picked up in this run, in order
  std::string _surface = "wood";

  // ---- Routines offered to the tutorial, the bot and the probes ----
  bool _is_job() const { return run_mode == "daily" || run_mode == "order"; }
  void _go_room(bool jump = false);
  void _go_focus(const std::string& zone_id, bool jump = false);
  void _select_tool(const std::string& t);
  void _on_press(Vec2 world_pt, Vec2 screen_pt);
  void _on_drag(Vec2 world_pt, Vec2 screen_pt, float moved_px);
  void _on_release(Vec2 world_pt, Vec2 screen_pt);
  Vec2 _to_world(Vec2 screen_pt) const;
  Vec2 _to_screen(Vec2 world_pt) const;

  // ---- Set-up (level_screen.cpp, level_prepare.cpp, level_world.cpp) ----
  void _enter();
  void _read_request(const Dict& pending);
  // Reads the level file into _desc and prints each content error on one line.
  void _read_level(const Dict& file);
  void _read_task_zones();
  void _prepare_zen();
  void _prepare_daily();
  void _apply_safe_area();
  void _build_world();
  DirtLayer* _add_layer(const LevelLayer& cfg, const Sprite* prop, const LevelProp* prop_cfg);
  void _link_layers();
  void _add_decorations();
  void _add_finds();
  void _add_items();
  void _add_zones();
  bool _tutorial_wanted() const;
  bool _single_zone_job() const { return _is_job() && task_zones.size() == 1; }
  bool _is_task_zone(const std::string& zone_id) const;

  // ---- Interface (level_ui.cpp) ----
  void _build_ui();
  std::vector<LevelDrop> _drop_defs() const;
  void _layout_targets();
  void _place_ui();
  void _on_back();
  void _leave_to_town();
  void _burst_ui(Vec2 screen_pt);
  void _highlight_targets();
  float _chip_h() const;

  // ---- Camera and modes (level_camera.cpp) ----
  void _fit(Rect2 r, float top_margin, float bottom_margin, bool jump);
  void _on_resize();
  bool _press_room(Vec2 world_pt);
  Rect2 _room_rect() const;

  // ---- Finish and result: progress, hints, pictures, scoring (level_progress.cpp,
  //      level_goal_chip.cpp, level_finish.cpp; the result screen is result_screen.*) ----
  int hints_shown = 0;       // throttled hints of this run (a "tidy" challenge allows none)
  double hint_cd = 0;        // seconds until the next throttled hint may show
  std::map<std::string, double, std::less<>> _hint_keys;  // hint key -> clock (ms) it last showed
  int64_t coins_earned = 0;  // every coin this run credited: play gains and the finish reward
  double _play_t = 0;        // seconds of play of an order run (room and focus modes only)
  Widget* _goal_chip = nullptr;  // an order bonus's goal, under the top bar
  Label* _goal_label = nullptr;
  double _goal_t = 0;
  bool _progress_dirty = false;  // the strokes ask for a refresh at most every 0.1 s
  double _progress_t = 0;
  bool _scoring = false;         // from the start of the finish until the result shows
  ResultScreen* result = nullptr;

  // The per-frame part of progress: play time, the goal chip, a due refresh, the hint cool-down.
  void _tick_progress(double dt_sec);
  void _update_progress();
  void _on_layer_finished(DirtLayer& layer);
  void _on_layer_reopened(DirtLayer& layer);
  double _zone_progress(const std::string& zone_id) const;
  bool _zone_complete(const std::string& zone_id);
  // Marks a complete zone done and pays for it; finishes the run when it was the last.
  void _check_zone(const std::string& zone_id);
  bool _all_done() const;
  // Credits coins of play at once (items put away, layers finished, zones completed).
  void _gain(int64_t n);
  // A hint counted in hints_shown, at most once per key in 4 s and none within 1.2 s of
  // another; never in a zen run. True when it showed (or the tutorial kept it back).
  bool _maybe_hint(const std::string& key, const std::string& text);
  void _show_hint(const std::string& text, double seconds);
  void _stop_tool_audio();
  // `bursts` bursts of the look at random points of a world rectangle.
  void _sparkles(Rect2 area, int bursts, const BurstLook& look);
  // Null when headless; otherwise the screen without interface and markers.
  Task _snapshot(TexturePtr* out);
  void _capture_before_then(std::function<void()> then);

  // The goal chip of an order bonus (level_goal_chip.cpp).
  bool _order_bonus_ok() const;
  void _build_goal_chip();
  void _place_goal_chip();
  void _refresh_goal_chip();

  // Scores the run for its mode, stores it with one save and shows the result (level_finish.cpp).
  void _finish();
  Task _finish_run();
  ResultRecord _score();
  void _show_result(ResultRecord rec);

  // ---- Strokes and tools (level_strokes.cpp, level_effects.cpp) ----
  // A stroke runs from a press in focus mode that lands on no find and no item to its
  // release. Each tool's stamps are laid every STAMP_STEP radii along the finger's path, at
  // most MAX_STAMPS per motion; radius and strength grow with the tool's upgrade level.
  static constexpr float STAMP_STEP = 0.42f;
  static constexpr int MAX_STAMPS = 10;
  double fx_cd = 0;                 // seconds until the next tool effect may go off
  bool _stroke_cleaned = false;     // the stroke has removed some dirt
  std::optional<Vec2> _last_dir;    // unit direction of the last motion longer than 2 world px
  float _frame_dist = 0;            // screen pixels moved during this frame
  double _speed = 0;                // smoothed finger speed, screen pixels per second
  double _swish_cd = 0;
  double _grit = 0, _bubbles = 0;   // crumb and bubble sounds due, one per 1.0
  double _spray_t = 0;              // seconds since the last spray pulse
  bool _vac_on = false;
  bool _on_dirt = false;            // the last stamp removed dirt
  std::set<std::string> _mistakes;  // "<layer id>:<tool id>" pairs counted in wrong_hits
  Vec2 _finger_screen;              // where the finger is; the humming cursor shakes about it
  IdMap<std::vector<DirtLayer*>> _zone_layer_lists;

  // The per-frame routine (level_strokes.cpp): the progress step (progress timers, goal chip,
  // hints), cool-downs, the finger's speed and, in focus mode, the tool sounds, the cursor's hum, the UV glow, the hose and the spray.
  void process(double dt_sec) override;
  // Every layer of the focused zone, residues included, in build order; kept per zone.
  const std::vector<DirtLayer*>& _zone_layers();
  float _tool_radius(const std::string& t) const;  // world pixels, upgrade included
  // The stamps of a motion from `from` to `to`: evenly spaced, none when it spans less than
  // one step, at most MAX_STAMPS, the last one on `to`.
  static std::vector<Vec2> _stamp_points(Vec2 from, Vec2 to, float step);
  void _stroke_to(Vec2 world_pt);
  void _stamp(Vec2 world_pt);
  void _spray_pulse(Vec2 world_pt);
  void _pulse_tool(const std::string& t);
  std::string _surface_here();
  void _drive_audio();
  // A burst of particles in the world (above the items); used for every burst of play.
  void _burst(Vec2 world_pt, const BurstLook& look);
  void _wet_stamp(Vec2 world_pt, float radius);
  void _wipe_wet(Vec2 world_pt, float radius);

  // ---- Items, targets and finds (level_items.cpp, found_card.cpp) ----
  ItemSprite* drag_item = nullptr;
  Vec2 drag_offset;                // from the finger to the dragged item's centre, world px

  // The item under a world point (the one drawn on top; in focus mode of the focused zone
  // only), or null. Boxes grow by 14 world pixels and ignore rotation.
  ItemSprite* _item_at(Vec2 world_pt) const;
  // The first find under a world point that no item at its home covers, or null.
  FindSprite* _pickup_at(Vec2 world_pt) const;
  void _start_drag(ItemSprite& item, Vec2 world_pt);
  void _hover_targets(Vec2 screen_pt);
  void _end_drag(Vec2 screen_pt);
  void _collect(ItemSprite& item, DropTarget& target);
  // The name of the sound an item of `material` makes landing in the target.
  std::string _landing_sound(const std::string& target_id, const std::string& material) const;
  void _collect_pickup(FindSprite& find);
  void _show_found_card(const std::string& col_id);

  // The level description, read once on entering and prepared for the run mode. Items and
  // zones point into it.
  LevelDesc _desc;
  Switches _switches;
  Rng _rng{0};  // unseeded draws of the run, seeded afresh on entering
  std::optional<uint64_t> _seed;  // the zen request's seed
  BgExtend* _bg = nullptr;
  Node* _layer_root = nullptr;  // layers and props
  WetMarks* wet_fx = nullptr;
  Node* _finds_root = nullptr;
  Node* _items_root = nullptr;
  Node* _markers_root = nullptr;
  Node* _fx_root = nullptr;  // particle bursts of play
  SceneTree::AnimId _cam_anim = 0;
  SceneTree::AnimId _hint_anim = 0;
  bool _entered = false;
};

}  // namespace mopli
