#pragma once
// LevelRun: the rules of one run of a room, without a screen. It holds the prepared level
// description, the room's dirt layers (their grids only; it never draws them), its items,
// finds and zones, the tool held and the screen mode, the counts a run is scored by, and it
// scores the finished run into the game state.
//
// The shape, for every screen of the game: commands come in as world points and plain
// values (press, drag, release, select a tool, focus a zone, go to the room, tick); what
// happens goes out as synchronous signals with typed arguments, which the screen turns into
// pictures, sounds and camera moves. The bot, the tests and the tutorial drive these
// commands and read this state; nothing here knows a widget, a node or a sound.
//
// Parts in files by concern:
//   run_setup.cpp        the request and the description prepared for its mode
//   level_run.cpp        building, modes, tools, the tick
//   run_strokes.cpp      presses, motions and releases; stamps, the spray and the hose
//   run_items.cpp        items, drop targets and finds
//   run_progress.cpp     zone progress and completion, coins of play, hints, the score
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "level/level_format.h"
#include "level/level_tables.h"
#include "level/result_record.h"
#include "level/tool.h"
#include "platform/json.h"
#include "platform/math2d.h"
#include "platform/rng.h"
#include "platform/signal.h"
#include "state/run_mode.h"

namespace mopli {

class DirtLayer;
class GameState;

// Maps by id that walk in insertion order.
template <class T>
using IdMap = nlohmann::ordered_map<std::string, T>;

enum class ScreenMode { room, focus, busy, done };

// What the level screen asks for: which room, in which mode, with which task or seed.
struct RunRequest {
  std::string level_id = "level01";
  RunMode mode = RunMode::full;
  Dict task = Dict::object();     // a job run's task record (own copy)
  std::optional<uint64_t> seed;   // a zen run's seed
  // Reads the stored run request ({"level", "mode", "task" | "seed"}); anything else is ignored.
  static RunRequest read(const Dict& pending);
  bool is_job() const { return mopli::is_job(mode); }
};

// The description a run plays, prepared for its mode, and a job run's zones.
struct PreparedLevel {
  LevelDesc desc;
  std::vector<std::string> task_zones;  // the task's zones that the level has, in order
  std::string find_zone;                // where a job run hides its keepsake, or ""
};

// Prepares the file's description for the request: a zen run varies it by the request's seed
// (or one unseeded draw), a job run keeps its task's zones in play and varies them by the
// task's seed; `owned` are the collectibles the player has (an owned keepsake stays home).
PreparedLevel prepare_level(LevelDesc desc, const RunRequest& req, const std::vector<std::string>& owned, Rng& unseeded);

// A loose item: where it is, where it goes home, and the box a press lifts it by.
struct RunItem {
  const LevelItem* desc = nullptr;
  Vec2 pos, home;        // world centre
  Vec2 size;             // world size as built
  float scale = 1;       // over its built size: grown while held
  bool removed = false;  // put away
  bool lifted = false;   // lifted at least once
  Rect2 box() const { return {pos - size * scale * 0.5f, size * scale}; }
  const std::string& id() const { return desc->id; }
};

// A find hidden under an item.
struct RunFind {
  std::string id;  // the collectible
  Vec2 pos, size;
  bool taken = false, seen = false;
  Rect2 box() const { return {pos - size * 0.5f, size}; }
};

struct RunZone {
  const LevelZone* desc = nullptr;
  bool in_play = true;   // a job run plays only its task's zones
  bool done = false;
  bool counted = false;  // counted for the week
};

// What one layer gave to one stamp.
struct LayerTake {
  DirtLayer* layer = nullptr;
  double removed = 0;
};

// One stamp of a tool: where, how wide, and what each layer of the zone gave. `takes` lives
// until the next stamp.
struct StampReport {
  Vec2 at;
  Tool tool = Tool::hand;
  float radius = 0;
  double removed = 0;
  std::span<const LayerTake> takes;
};

// What a press of the back button does.
enum class BackAction { none, room, leave };

class LevelRun : public Lifetime, public LevelTables {
 public:
  static constexpr double ZONE_PAUSE_SEC = 1.3;  // mode busy after a focused zone completes
  static constexpr float STAMP_STEP = 0.42f;     // stamps every this many tool radii
  static constexpr int MAX_STAMPS = 10;          // ... and at most this many a motion

  // The description is the prepared one (prepare_level); gs is the player's state,
  // which the run credits as it goes and scores into at the end.
  LevelRun(GameState& gs, RunRequest req, PreparedLevel level);

  // ---- Building: the screen hands over what it built, in build order ----
  void add_layer(DirtLayer& layer);  // residues right after their source
  void add_item(const LevelItem& item, Vec2 size);
  void add_find(const std::string& col_id, Vec2 pos, Vec2 size);
  // Links the layers (falls, blockers, their signals) and makes the zones; call once.
  void start();

  // ---- Hooks the screen installs ----
  // The drop target under a world point, or "" (the screen knows where its targets stand).
  std::function<std::string(Vec2 world_pt)> target_at;
  // Whether a press in room mode may choose the zone now (the tutorial narrows it).
  std::function<bool(const std::string& zone_id)> zone_gate;
  bool coached = false;  // a tutorial speaks instead of the first-use tips

  // ---- Commands ----
  void press(Vec2 world_pt);
  void drag(Vec2 world_pt);
  void release(Vec2 world_pt);
  void select_tool(Tool t);
  // Frames a zone or the room; `jump` asks for no camera move and no zone tip.
  void focus(const std::string& zone_id, bool jump = false);
  void go_room(bool jump = false);
  BackAction back();
  void tick(double dt_sec);
  // Says the run's opening line: the order, the daily task, the zen note or the room's intro.
  void greet();
  // Puts an item into its own target at once, as a drop there does (tests and the tutorial's
  // demonstrations; a player carries it there).
  void put_away(const std::string& item_id);
  // Marks a zone done and pays for it if it has come clean by a change made outside these
  // commands (a layer emptied or unlocked directly); finishes the run when it was the last.
  void check_zone(const std::string& zone_id);
  // Scores the finished run into the game state (without saving) once the closing
  // pictures are taken; the record has no pictures yet.
  ResultRecord score();

  // ---- State ----
  const RunRequest& request() const { return req_; }
  const LevelDesc& desc() const { return level_.desc; }
  const std::vector<std::string>& task_zones() const { return level_.task_zones; }
  const std::string& find_zone() const { return level_.find_zone; }  // where a job run hides its keepsake, or ""
  bool single_zone_job() const { return req_.is_job() && level_.task_zones.size() == 1; }
  bool in_play(const std::string& zone_id) const;
  ScreenMode mode() const { return mode_; }
  const std::string& cur_zone() const { return cur_zone_; }
  Tool tool() const { return tool_; }
  bool pressing() const { return pressing_; }
  Vec2 last_world() const { return last_world_; }
  RunItem* held() const { return held_; }
  const IdMap<DirtLayer*>& layers() const { return layers_; }
  const IdMap<RunItem>& items() const { return items_; }
  const std::vector<RunFind>& finds() const { return finds_; }
  const IdMap<RunZone>& zones() const { return zones_; }
  // Every layer of a zone, residues included, in build order.
  const std::vector<DirtLayer*>& zone_layers(const std::string& zone_id);
  float tool_radius(Tool t) const;  // world pixels, upgrade included
  double zone_progress(const std::string& zone_id) const;
  double room_progress() const;  // mean over the zones in play
  bool all_done() const;
  // Drop targets the focused zone's items still need, in the description's order.
  std::vector<std::string> needed_targets() const;
  bool order_bonus_ok() const;
  // The focused zone is nearly clean (above SPECKS_FROM) and no stroke has taken dirt for
  // SPECKS_IDLE_SEC: the screen points at what is left, until the next stroke.
  bool specks_due() const;
  static constexpr double SPECKS_FROM = 0.9, SPECKS_IDLE_SEC = 4;
  int rework = 0;
  int wrong_hits = 0;
  int hints_shown = 0;  // throttled hints of this run (a "tidy" challenge allows none)
  int64_t coins_earned = 0;
  double play_sec = 0;  // of an order run, in room and focus modes only
  std::vector<std::string> found;  // collectibles picked up in this run, in order

  // The stamps of a motion from `from` to `to`: evenly spaced, none when it spans less than
  // one step, at most MAX_STAMPS, the last one on `to`. Kept in place: a motion allocates
  // nothing.
  struct StampPoints {
    std::array<Vec2, MAX_STAMPS> at{};
    size_t n = 0;
    size_t size() const { return n; }
    bool empty() const { return n == 0; }
    const Vec2& operator[](size_t i) const { return at[i]; }
    const Vec2& back() const { return at[n - 1]; }
    const Vec2* begin() const { return at.data(); }
    const Vec2* end() const { return at.data() + n; }
  };
  static StampPoints stamp_points(Vec2 from, Vec2 to, float step);

  // ---- Events ----
  Signal<const std::string&> zone_chosen; // a press in room mode chose the zone, just before focusing it
  Signal<bool> framing_changed;           // mode or zone changed; true: without moving the camera
  Signal<Tool> tool_selected;
  Signal<const std::string&, double> hint;  // translated text, seconds
  Signal<Vec2> stroke_started;            // a press in focus mode that holds a tool
  Signal<> stroke_ended;
  Signal<Vec2, Vec2> moved;               // the finger's motion while pressed: from, to
  Signal<const StampReport&> stamped;
  Signal<Vec2, float> sprayed;            // a pulse of the spray: where, radius
  Signal<Tool> wrong_tool;                // the tool the refused layer wants
  Signal<RunItem&> item_lifted;
  Signal<RunItem&> item_returned;         // dropped elsewhere: it goes home
  Signal<RunItem&, const std::string&> item_placed;  // into that target
  Signal<DirtLayer&> layer_unlocked;
  Signal<RunFind&> find_seen;
  Signal<RunFind&> find_taken;
  Signal<DirtLayer&> layer_finished;
  Signal<DirtLayer&, bool> layer_reopened;  // true: its zone was done and is open again
  Signal<const std::string&> zone_done;
  Signal<int64_t> coins_gained;
  Signal<> progress_changed;
  Signal<> finishing;  // every zone is done: the screen takes its pictures, then score()

 private:
  // run_strokes.cpp
  void _stroke_to(Vec2 world_pt);
  void _stamp(Vec2 world_pt);
  void _refuse(const std::array<DirtLayer*, 5>& refused);
  void _spray_pulse(Vec2 world_pt);
  // run_items.cpp
  RunItem* _item_at(Vec2 world_pt);
  RunFind* _find_at(Vec2 world_pt);
  void _lift(RunItem& item, Vec2 world_pt);
  void _drop(Vec2 world_pt);
  void _place(RunItem& item, const std::string& target);
  void _take(RunFind& find);
  // run_progress.cpp
  bool _press_room(Vec2 world_pt);
  bool _zone_complete(const std::string& zone_id);
  void _gain(int64_t n);
  void _on_layer_finished(DirtLayer& layer);
  void _on_layer_reopened(DirtLayer& layer);
  // A throttled hint: at most once per key in 4 s, none within 1.2 s of another, none over a
  // direct message, never in a zen run. True when it showed.
  bool _maybe_hint(const std::string& key, const std::string& text);
  bool _hint_ready(std::string_view key) const;
  // A direct message: it keeps the panel for its time, throttled hints wait.
  void _say(const std::string& text, double seconds);
  void _finish();
  void _end_stroke();

  GameState& gs_;
  RunRequest req_;
  PreparedLevel level_;
  IdMap<DirtLayer*> layers_;
  IdMap<RunItem> items_;
  std::vector<RunFind> finds_;
  IdMap<RunZone> zones_;
  IdMap<std::vector<DirtLayer*>> zone_layer_lists_;
  std::vector<LayerTake> takes_;  // reused by every stamp

  ScreenMode mode_ = ScreenMode::room;
  std::string cur_zone_;
  Tool tool_ = Tool::hand;
  bool pressing_ = false;
  Vec2 last_world_;  // the last stamp of the stroke
  Vec2 finger_;      // the last point of the press or its motions
  RunItem* held_ = nullptr;
  Vec2 held_offset_;  // from the finger to the held item's centre
  bool stroke_cleaned_ = false;
  double spray_t_ = 0;
  double idle_sec_ = 0;  // since a stamp last took dirt in the focused zone
  double germ_cd_ = 0;
  std::set<std::pair<const DirtLayer*, Tool>> mistakes_;  // counted in wrong_hits

  double clock_ms_ = 0;
  double hint_cd_ = 0;
  std::map<std::string, double, std::less<>> hint_keys_;  // key -> clock it last showed
  double direct_until_ms_ = 0;  // the clock until which a direct message keeps the panel
  double pause_left_ = -1;  // of the busy pause after a zone, when running
  std::string left_zone_;   // the zone the camera is leaving after it came clean
  double leaving_sec_ = 0;  // ... for this much longer: presses do not choose it again
  bool finished_ = false;
};

}  // namespace mopli
