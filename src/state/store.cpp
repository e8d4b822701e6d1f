// The store itself: start-up, the save file, language and translation, today's date, flags.
#include <cstdio>

#include "platform/content.h"
#include "platform/user_dir.h"
#include "state/dates.h"
#include "state/dict_read.h"
#include "state/game_state.h"

namespace mopli {

namespace {

// ---- Conversion of stored values. A value of the wrong type changes nothing, so the field
// keeps its default; inside arrays and dictionaries only the elements of the wrong type are
// dropped, so one bad entry does not cost the player the rest.

bool from_value(const Dict& v, int64_t& out) {
  auto i = as_int(v);
  if (i) out = *i;
  return i.has_value();
}

bool from_value(const Dict& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool from_value(const Dict& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

bool from_value(const Dict& v, TextList& out) {
  if (!v.is_array()) return false;
  out.clear();
  for (const auto& e : v)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return true;
}

bool from_value(const Dict& v, std::vector<Dict>& out) {
  if (!v.is_array()) return false;
  out.clear();
  for (const auto& e : v)
    if (e.is_object()) out.push_back(e);
  return true;
}

bool from_value(const Dict& v, Dict& out) {
  if (!v.is_object()) return false;
  out = v;
  return true;
}

template <class Map>
  requires requires { typename Map::mapped_type; }
bool from_value(const Dict& v, Map& out) {
  if (!v.is_object()) return false;
  out.clear();
  for (const auto& [key, value] : v.items()) {
    typename Map::mapped_type m{};
    if (from_value(value, m)) out.emplace(key, std::move(m));
  }
  return true;
}

template <class T>
Dict to_value(const T& v) {
  return Dict(v);
}

template <class Map>
  requires requires { typename Map::mapped_type; }
Dict to_value(const Map& m) {
  Dict d = Dict::object();
  // The map's keys are distinct: entries are appended without the linear look-up of d[key].
  auto& entries = static_cast<Dict::object_t::Container&>(d.get_ref<Dict::object_t&>());
  entries.reserve(m.size());
  for (const auto& [key, value] : m) entries.emplace_back(key, to_value(value));
  return d;
}

// Every saved field with its section and key, in the order they are written.
template <class Fn>
void for_each_field(GameState& s, Fn&& fn) {
  fn("p", "coins", s.coins);
  fn("p", "stars", s.stars);
  fn("p", "collection", s.collection);
  fn("p", "tools", s.tool_levels);
  fn("p", "decor", s.owned_decor);
  fn("p", "skins", s.owned_skins);
  fn("p", "equipped", s.equipped_skins);
  fn("p", "visit_days", s.visit_days);
  fn("p", "visit_claimed", s.visit_claimed);
  fn("p", "daily_done", s.daily_done);
  fn("p", "week_count", s.week_count);
  fn("p", "week_claimed", s.week_claimed);
  fn("p", "event_count", s.event_count);
  fn("p", "event_claimed", s.event_claimed);
  fn("p", "tutorial_done", s.tutorial_done);
  fn("p", "hub_intro_done", s.hub_intro_done);
  fn("p", "tips_seen", s.tips_seen);
  fn("p", "orders_done", s.orders_done);
  fn("p", "cleaner_xp", s.cleaner_xp);
  fn("p", "player_name", s.player_name);
  fn("p", "order_board", s.order_board);
  fn("p", "order_serial", s.order_serial);
  fn("p", "furniture", s.furniture);
  fn("p", "studio", s.studio);
  fn("p", "owned_fskins", s.owned_fskins);
  fn("p", "fskin", s.fskin);
  fn("p", "owned_home", s.owned_home);
  fn("p", "home_wall", s.home_wall);
  fn("p", "home_floor", s.home_floor);
  fn("p", "story_seen", s.story_seen);
  fn("p", "zen_runs", s.zen_runs);
  fn("s", "sound", s.sound_on);
  fn("s", "music", s.music_on);
  fn("s", "lang", s.lang);
  fn("s", "haptics", s.haptics_on);
  fn("s", "reduced_motion", s.reduced_motion);
  fn("s", "large_text", s.large_text);
  fn("s", "left_handed", s.left_handed);
}

std::string save_path_for(const StateInputs& in) {
  const char* name = in.switches.uses_test_save() ? "save_test.cfg" : "save.cfg";
  return in.data_dir.empty() ? name : in.data_dir + "/" + name;
}

// Writes with `write` (atomically when empty), saying in the log when a write fails.
BackgroundWriter::WriteFn logged_writes(BackgroundWriter::WriteFn write) {
  if (!write) write = user_dir::write_atomic;
  return [write = std::move(write)](const std::string& path, std::string_view data) {
    const bool ok = write(path, data);
    if (!ok) std::fprintf(stderr, "[state] could not write the save file %s\n", path.c_str());
    return ok;
  };
}

bool is_vietnamese(std::string_view locale) {
  return locale.starts_with("vi") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '-');
}

// Language codes name a content file, so only plain codes ("en", "pt-BR") are looked up.
bool plain_lang_code(std::string_view l) {
  return !l.empty() && l.size() <= 16 && std::all_of(l.begin(), l.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

GameState::GameState(StateInputs in, SettingsHook settings_hook)
    : SAVE_PATH(save_path_for(in)),
      in_(std::move(in)),
      settings_hook_(std::move(settings_hook)),
      saves_(logged_writes(in_.write_file)) {
  if (auto d = in_.switches.value("--date=")) {
    if (parse_date(*d))
      date_override_ = *d;
    else
      std::fprintf(stderr, "[state] ignoring --date=%s: not a date of the form YYYY-MM-DD\n", d->c_str());
  }
  if (!in_.data_dir.empty()) user_dir::make_dir(in_.data_dir);
  _load_save();
  lang = is_vietnamese(in_.locale_language) ? "vi" : "en";
  _read_fields();
  if (in_.feature_coins99999 && !seen("coins99999")) {
    coins = std::max<int64_t>(coins, 99999);
    cfg.set("seen", "coins99999", true);
  }
  if (auto l = in_.switches.value("--lang=")) lang = *l;
  _load_lang();
  _record_visit();
  _apply_settings();
}

// A free name beside the save file for a copy kept aside: "save.cfg.<tag>-<time>[-n]".
std::string GameState::_aside_path(const char* tag) const {
  std::string stamp = std::to_string(in_.unix_time ? in_.unix_time() : 0);
  std::string base = SAVE_PATH + "." + tag + "-" + stamp;
  std::string aside = base;
  for (int i = 2; user_dir::exists(aside); ++i) aside = base + "-" + std::to_string(i);
  return aside;
}

void GameState::_load_save() {
  ConfigFile::LoadReport report;
  switch (cfg.load(SAVE_PATH, &report)) {
    case ConfigFile::Load::missing:
    case ConfigFile::Load::ok: return;
    case ConfigFile::Load::damaged: {
      constexpr size_t SHOWN = 10;  // a file of junk would otherwise flood the log
      for (size_t i = 0; i < std::min(SHOWN, report.dropped.size()); ++i)
        std::fprintf(stderr, "[state] %s line %zu cannot be read; dropped\n", SAVE_PATH.c_str(), report.dropped[i]);
      if (report.dropped.size() > SHOWN)
        std::fprintf(stderr, "[state] %s: %zu more lines dropped\n", SAVE_PATH.c_str(), report.dropped.size() - SHOWN);
      const std::string aside = _aside_path("damaged");
      if (user_dir::write_atomic(aside, report.original))
        std::fprintf(stderr, "[state] save file kept what could be read; the original is copied to %s\n", aside.c_str());
      else
        std::fprintf(stderr, "[state] save file kept what could be read; the original could not be copied aside\n");
      return;
    }
    case ConfigFile::Load::unreadable: break;
  }
  const std::string aside = _aside_path("unreadable");
  if (user_dir::rename(SAVE_PATH, aside))
    std::fprintf(stderr, "[state] save file could not be read (%s); kept as %s, starting afresh\n",
                 report.problem.c_str(), aside.c_str());
  else
    std::fprintf(stderr, "[state] save file %s could not be read (%s) nor moved aside\n", SAVE_PATH.c_str(),
                 report.problem.c_str());
}

void GameState::_read_fields() {
  for_each_field(*this, [&](const char* section, const char* key, auto& field) {
    if (const Dict* v = cfg.get(section, key)) {
      auto value = field;
      if (from_value(*v, value)) field = std::move(value);
    }
  });
  _bring_within_range();
}

void GameState::_bring_within_range() {
  coins = std::clamp<int64_t>(coins, 0, MAX_COINS);
  cleaner_xp = std::clamp<int64_t>(cleaner_xp, 0, MAX_XP);
  for (int64_t* n : {&visit_claimed, &orders_done, &order_serial, &story_seen, &zen_runs})
    *n = std::clamp<int64_t>(*n, 0, MAX_COUNT);
  for (IntMap* m : {&week_count, &week_claimed, &event_count, &event_claimed})
    for (auto& [_, n] : *m) n = std::clamp<int64_t>(n, 0, MAX_COUNT);
  for (auto& [_, level] : tool_levels) level = std::clamp<int64_t>(level, 1, TOOL_MAX);
  player_name = clean_name(player_name);  // a hand-edited save may hold anything
}

void GameState::_write_fields() {
  for_each_field(*this, [&](const char* section, const char* key, const auto& field) {
    cfg.set(section, key, to_value(field));
  });
}

void GameState::save() {
  _write_fields();
  saves_.write(SAVE_PATH, cfg.text());
  _apply_settings();
}

bool GameState::flush_saves() { return saves_.flush(); }

void GameState::set_settings_hook(SettingsHook hook) {
  settings_hook_ = std::move(hook);
  _apply_settings();
}

void GameState::_apply_settings() {
  if (settings_hook_) settings_hook_(sound_on, music_on, haptics_on);
}

namespace {
void flip_and_save(GameState& gs, bool& setting) {
  setting = !setting;
  gs.save();
}
}  // namespace

void GameState::toggle_sound() { flip_and_save(*this, sound_on); }
void GameState::toggle_music() { flip_and_save(*this, music_on); }
void GameState::toggle_haptics() { flip_and_save(*this, haptics_on); }
void GameState::toggle_reduced_motion() { flip_and_save(*this, reduced_motion); }
void GameState::toggle_large_text() { flip_and_save(*this, large_text); }
void GameState::toggle_left_handed() { flip_and_save(*this, left_handed); }

std::string GameState::T(std::string_view s) const {
  if (lang == "vi" || s.empty()) return std::string(s);
  auto it = lang_table_.find(std::string(s));
  return it == lang_table_.end() ? std::string(s) : it->second;
}

void GameState::set_lang(std::string_view l) {
  lang = l;
  _load_lang();
  save();
}

void GameState::_load_lang() {
  lang_table_.clear();
  _level_cache.clear();
  if (lang == "vi" || !plain_lang_code(lang)) return;
  const std::string path = "i18n/" + lang + ".json";
  auto text = content::read(path, MAX_LANG_TABLE_BYTES);
  if (!text) return;
  auto table = parse_lang_table(*text);
  if (!table) {
    std::fprintf(stderr, "[state] %s is not a JSON object; texts stay Vietnamese\n", path.c_str());
    return;
  }
  lang_table_ = std::move(*table);
}

std::string GameState::today() const {
  if (!date_override_.empty()) return date_override_;
  if (in_.local_date) return in_.local_date();
  return format_date(utc_date(in_.unix_time ? in_.unix_time() : 0));
}

Dict GameState::_today_dict() const {
  auto d = parse_date(today()).value_or(std::chrono::year_month_day{});
  return {{"year", static_cast<int>(d.year())},
          {"month", static_cast<unsigned>(d.month())},
          {"day", static_cast<unsigned>(d.day())}};
}

void GameState::_record_visit() {
  std::string day = today();
  if (std::find(visit_days.begin(), visit_days.end(), day) != visit_days.end()) return;
  visit_days.push_back(day);
  save();
}

// A level counts at most 3 stars, whatever a save file says.
int64_t GameState::total_stars() const {
  int64_t sum = 0;
  for (const auto& [_, n] : stars) sum += std::clamp<int64_t>(n, 0, 3);
  return sum;
}

bool GameState::seen(std::string_view flag) const {
  const Dict* v = cfg.get("seen", flag);
  return v && v->is_boolean() && v->get<bool>();
}

void GameState::set_seen(std::string_view flag) {
  cfg.set("seen", flag, true);
  saves_.write(SAVE_PATH, cfg.text());
}

bool GameState::_picture_exists(std::string_view name) const {
  return content::exists("assets/img/" + std::string(name) + ".png");
}

int64_t GameState::add_coins(int64_t n) {
  const int64_t before = coins;
  coins = add_within(coins, n, MAX_COINS);
  return coins - before;
}

bool GameState::_pay(int64_t price) {
  if (price < 0 || coins < price) return false;
  coins -= price;
  return true;
}

}  // namespace mopli
