#pragma once
// GameState: everything the player keeps between runs, the content catalogue, and every rule
// that changes the player's progress. One instance lives for the whole run of the application.
//
// Fields are public: screens read them by name and may change them directly, then call save().
// Every operation below that changes a persistent field saves the whole state, except gain_xp
// and score_run, whose callers save (score_run saves on its own only through complete_daily and
// complete_order). Failures are values: false, -1, an empty text or an empty record.
//
// Random draws: daily tasks, orders and the pick of a missing keepsake use str_hash
// (platform/str_hash.h, FNV-1a 32) and Rng (platform/rng.h, PCG32), so the same inputs give
// the same results on every device. Each routine names where its draws come from.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/background_writer.h"
#include "platform/config_file.h"
#include "platform/json.h"
#include "platform/switches.h"
#include "state/calendar_tables.h"
#include "state/catalogue.h"
#include "state/ceilings.h"
#include "state/economy_tables.h"
#include "state/lang_table.h"
#include "state/order_tables.h"
#include "state/rule_results.h"
#include "state/run_score.h"

namespace mopli {

// What the store needs from the device; the application passes the real ones, tests their own.
struct StateInputs {
  Switches switches;
  std::string data_dir;                     // the per-user data directory
  std::string locale_language = "en";       // the system locale's language ("vi", "en"...)
  std::function<std::string()> local_date;  // the device's local date, "YYYY-MM-DD"
  std::function<int64_t()> unix_time;       // the system clock, seconds
  BackgroundWriter::WriteFn write_file = {};  // how the save file is written; empty: atomically
#ifdef MOPLI_FEATURE_COINS99999
  bool feature_coins99999 = true;  // build feature: grant 99999 coins once
#else
  bool feature_coins99999 = false;
#endif
};

// Hands the sound, music and vibration settings to the sound engine.
using SettingsHook = std::function<void(bool sound_on, bool music_on, bool haptics_on)>;

using TextList = std::vector<std::string>;
using IntMap = std::map<std::string, int64_t, std::less<>>;
using TextMap = std::map<std::string, std::string, std::less<>>;

// A translation table is refused beyond this size (the English one has some 60 kB).
inline constexpr size_t MAX_LANG_TABLE_BYTES = size_t{4} << 20;

class GameState : public CatalogueTables, public EconomyTables, public CalendarTables, public OrderTables {
 public:
  // Loads the save file, records today's visit and applies the settings. Lines of the save
  // file that cannot be read are dropped and the rest is kept, the original being copied
  // aside first; a file of which nothing can be read is renamed aside (never overwritten) and
  // the store starts from the defaults. Values are brought within their ceilings.
  explicit GameState(StateInputs in, SettingsHook settings_hook = {});

  // ---- Persistent fields: section "p" of the save file ----
  int64_t coins = 0;
  IntMap stars;  // level id -> best stars 1..3
  TextList collection;
  IntMap tool_levels = {{"cloth", 1}, {"sponge", 1}, {"spray", 1}, {"squeegee", 1}, {"vacuum", 1}};
  TextList owned_decor;
  TextList owned_skins;    // "<tool>_<style>"
  TextMap equipped_skins;  // tool -> style
  TextList visit_days;
  int64_t visit_claimed = 0;
  std::map<std::string, TextList, std::less<>> daily_done;  // date -> task ids
  IntMap week_count;
  IntMap week_claimed;
  IntMap event_count;
  IntMap event_claimed;
  bool tutorial_done = false;
  bool hub_intro_done = false;
  TextList tips_seen;
  int64_t orders_done = 0;
  int64_t cleaner_xp = 0;
  std::string player_name;
  std::vector<Dict> order_board;
  int64_t order_serial = 0;
  TextList furniture = {"studio_sofa", "studio_plant"};
  Dict studio = Dict::object();  // furniture id -> placement record
  TextList owned_fskins;         // "<furniture>_<theme>"
  TextMap fskin;                 // furniture id -> theme id
  TextList owned_home;           // "wall_<id>" / "floor_<id>"
  std::string home_wall = "base";
  std::string home_floor = "base";
  int64_t story_seen = 0;
  int64_t zen_runs = 0;
  // ---- Section "s": settings ----
  bool sound_on = true;
  bool music_on = true;
  std::string lang;  // default: "vi" for a Vietnamese system locale, else "en"
  bool haptics_on = true;
  // Comfort settings, off unless the player turns them on: no bursts or pulsing, and fades for
  // slides; every text at least UIKit::LARGE_TEXT; the level's drop spots on the right first
  // (the toolbar spans the screen, so it has no side to change).
  bool reduced_motion = false;
  bool large_text = false;
  bool left_handed = false;

  // ---- Not saved ----
  ConfigFile cfg;          // the in-memory image of the save file
  const std::string SAVE_PATH;
  Dict pending = Dict::object();  // the run request: {"level", "mode", "task" | "seed"}
  std::string hub_open;           // a sheet the hub opens when next entered ("orders")

  // ---- Store ----
  // Writes the fields into cfg, hands a snapshot of cfg to the background writer of SAVE_PATH,
  // then applies the settings. Returns at once; a failed write is reported in the log.
  void save();
  // Waits until every save asked for so far is on the disk; false when one since the last
  // flush could not be written. Destroying the store does the same.
  bool flush_saves();
  void set_settings_hook(SettingsHook hook);
  void toggle_sound();
  void toggle_music();
  void toggle_haptics();
  void toggle_reduced_motion();
  void toggle_large_text();
  void toggle_left_handed();
  // The text in the current language: s itself for "vi", an empty s or a missing entry.
  std::string T(std::string_view s) const;
  void set_lang(std::string_view l);
  // The first valid "--date=" value, else the device's local date.
  std::string today() const;
  Dict _today_dict() const;  // {"year", "month", "day"}
  bool is_first_run() const { return stars.empty(); }
  int64_t total_stars() const;
  // One-shot flags of section "seen": set_seen hands the file to the writer at once, with the
  // other values as of the last save.
  bool seen(std::string_view flag) const;
  void set_seen(std::string_view flag);

  // ---- Catalogue and level loading ----
  const LevelEntry* level_info(std::string_view id) const;
  // The translated description, cached per language; an empty object when the level is not in
  // LEVELS or its file is missing or broken. The cached object itself: copy it before changing
  // it, and do not keep the reference across set_lang.
  const Dict& level_data(std::string_view id);
  bool level_unlocked(std::string_view id) const;
  bool region_unlocked(std::string_view rid) const;
  bool house_unlocked(const HouseEntry& h) const;
  const HouseEntry* house_of(std::string_view level_id) const;
  // Levels with a star whose description loads, in LEVELS order.
  TextList played_levels();
  // Release rules over an entry's "release" date (levels, houses, events).
  bool released(std::string_view release) const;
  bool is_new(std::string_view release) const;
  std::string release_label(std::string_view release) const;
  template <class Entry>
    requires requires(const Entry& e) { e.release; }
  bool released(const Entry& e) const { return released(e.release); }
  template <class Entry>
    requires requires(const Entry& e) { e.release; }
  bool is_new(const Entry& e) const { return is_new(e.release); }
  template <class Entry>
    requires requires(const Entry& e) { e.release; }
  std::string release_label(const Entry& e) const { return release_label(e.release); }
  // Days from a to b (b - a), cut toward zero; 0 when either is not a date.
  static int64_t _days_between(std::string_view a, std::string_view b);

  // ---- Economy, tools and collection ----
  bool give_collectible(std::string_view id);
  std::string next_missing_collectible(std::string_view seed_str) const;
  int64_t tool_level(std::string_view t) const;
  // Credits n coins (a negative n takes them away), the balance staying within 0..MAX_COINS;
  // the change made. Every gain of coins goes through here. Does not save.
  int64_t add_coins(int64_t n);
  double tool_mult(std::string_view t) const;
  int64_t upgrade_cost(std::string_view t) const;
  bool upgrade_tool(std::string_view t);
  std::string tool_icon(std::string_view t) const;
  bool skin_available(std::string_view t, std::string_view style) const;
  bool buy_skin(std::string_view t, std::string_view style);
  void equip_default(std::string_view t);
  bool buy_decor(std::string_view id);
  bool buy_furniture(std::string_view id);
  static int64_t fskin_price(std::string_view id, std::string_view th);
  bool fskin_available(std::string_view id, std::string_view th) const;
  bool fskin_owned(std::string_view id, std::string_view th) const;
  // The picture of the piece's look: its theme's when that look is owned and drawn, else its own.
  std::string fskin_tex(std::string_view id) const;
  bool use_fskin(std::string_view id, std::string_view th);
  int fskin_theme_count(std::string_view th) const;
  static std::span<const HomeFinish> home_table(std::string_view kind);
  bool home_owned(std::string_view kind, std::string_view id) const;
  // The finish in use: home_wall / home_floor when owned, else "base".
  const std::string& home_current(std::string_view kind) const;
  bool use_home(std::string_view kind, std::string_view id);
  int story_keepsakes() const;
  int story_unlocked() const;

  // ---- Calendar goals ----
  int64_t visits() const { return static_cast<int64_t>(visit_days.size()); }
  // The visit rewards reached and not yet claimed. Each claim gives what is due and answers
  // what it gave, in tier order.
  std::vector<Claim> claimable_visit_rewards() const;
  std::vector<Claim> claim_visit_rewards();
  // Three task records ("quick", "mystery", "tidy"), or none while no level has a star.
  std::vector<Dict> daily_tasks();
  void complete_daily(std::string_view task_id);
  int daily_left();
  // The Monday of the current UTC week, from the system clock (not moved by "--date=").
  std::string week_key() const;
  void add_week_zone();
  int64_t week_zones() const;
  int64_t week_tiers_claimed() const;
  std::vector<Claim> claim_week();
  // Whether claim_week / claim_event would claim at least one tier now.
  bool week_claimable() const;
  std::string current_event() const;
  std::string event_key() const;
  int64_t event_zones() const;
  int64_t event_tiers_claimed() const;
  std::vector<Claim> claim_event();
  bool event_claimable() const;

  // ---- Orders, experience and titles ----
  Dict make_order(int64_t serial);
  // The board, topped up to 3 orders; orders that cannot be delivered are dropped.
  const std::vector<Dict>& orders();
  // Whether a run can deliver the record: a text "id", a level that loads, at least one of
  // its "zones" in that level, whole "coins" and "xp" of 0 or more, and "bonus" empty or a
  // bonus of ORDER_BONUS ("speed" with a positive "limit").
  bool order_deliverable(const Dict& o);
  // The keepsake the order can still give: its "collectible" when that is a keepsake the
  // player lacks, else "".
  std::string order_keepsake(const Dict& o) const;
  void swap_order(std::string_view oid);
  OrderPay complete_order(const Dict& o, bool bonus_ok);
  Dict zen_pending(std::string_view avoid = "");
  std::string order_line(const Dict& o) const;
  std::string order_bonus_text(const Dict& o) const;
  std::string order_zone_names(const Dict& o);
  static int64_t xp_to_next(int64_t lv) { return 60 + 30 * lv; }
  // The coins paid on reaching cleaner level lv.
  static int64_t level_up_coins(int64_t lv) { return 80 + 20 * lv; }
  int64_t cleaner_level() const;
  std::array<int64_t, 2> cleaner_progress() const;
  XpGain gain_xp(int64_t xp);
  static int64_t xp_for_room(int64_t new_stars) { return 30 + 15 * std::max<int64_t>(new_stars, 0); }
  // Credits a finished run by the rules of its mode (run_score.h).
  RunScore score_run(const RunFacts& run);
  // Untranslated; callers show it through T.
  std::string_view player_title(int64_t lv = -1) const;
  static std::string clean_name(std::string_view raw);
  std::string display_name() const;

 private:
  void _load_save();
  void _read_fields();
  void _write_fields();
  void _apply_settings();
  void _load_lang();
  void _record_visit();
  void _bring_within_range();
  bool _picture_exists(std::string_view name) const;
  bool _pay(int64_t price);
  std::string _aside_path(const char* tag) const;
  const EventEntry* _current_event_entry() const;
  bool _event_runs(const EventEntry& ev) const;
  void _grant(const Reward& r);

  StateInputs in_;
  SettingsHook settings_hook_;
  std::string date_override_;
  LangTable lang_table_;
  std::map<std::string, Dict, std::less<>> _level_cache;
  std::set<std::string, std::less<>> _bad_level_files;  // reported once each
  BackgroundWriter saves_;
};

}  // namespace mopli
