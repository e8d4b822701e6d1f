// Calendar goals: visit rewards, daily tasks, the week goal and seasonal events.
#include "platform/rng.h"
#include "platform/str_hash.h"
#include "state/ceilings.h"
#include "state/dates.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/level_file.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

bool contains(const TextList& list, std::string_view v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

template <class Map>
int64_t count_of(const Map& m, std::string_view key) {
  if (key.empty()) return 0;
  auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}

struct PoolZone {
  std::string level, zone, zone_name, level_name;
};

}  // namespace

void GameState::_grant(const Reward& r) {
  add_coins(r.coins);
  if (!r.collectible.empty() && !contains(collection, r.collectible)) collection.emplace_back(r.collectible);
  if (!r.decor.empty() && !contains(owned_decor, r.decor)) owned_decor.emplace_back(r.decor);
  if (!r.skin.empty() && !contains(owned_skins, r.skin)) {
    owned_skins.emplace_back(r.skin);
    size_t cut = r.skin.find('_');
    if (cut != std::string_view::npos) equipped_skins[std::string(r.skin.substr(0, cut))] = r.skin.substr(cut + 1);
  }
}

// ---- Visits

std::vector<Claim> GameState::claimable_visit_rewards() const {
  std::vector<Claim> out;
  for (size_t i = static_cast<size_t>(std::max<int64_t>(visit_claimed, 0)); i < VISIT_REWARDS.size(); ++i) {
    const auto& v = VISIT_REWARDS[i];
    if (v.day <= visits()) out.push_back({.day = v.day, .reward = v.reward});
  }
  return out;
}

std::vector<Claim> GameState::claim_visit_rewards() {
  std::vector<Claim> claimed = claimable_visit_rewards();
  for (const Claim& c : claimed) {
    _grant(c.reward);
    visit_claimed = add_within(visit_claimed, 1, MAX_COUNT);
  }
  save();
  return claimed;
}

// ---- Daily tasks

// Draws: one Rng seeded with str_hash(today); its first three next_u32() values pick the quick,
// mystery and tidy zones. Each task's room seed is str_hash(today + "q" / "m" / "t").
std::vector<Dict> GameState::daily_tasks() {
  std::vector<PoolZone> pool;
  for (const auto& e : LEVELS) {
    auto s = stars.find(e.id);
    if (s == stars.end() || s->second < 1) continue;
    for (const auto& z : array_at(level_data(e.id), "zones")) {
      std::string zone = text_at(z, "id");
      if (!zone.empty()) pool.push_back({std::string(e.id), zone, text_at(z, "name"), T(e.name)});
    }
  }
  if (pool.empty()) return {};

  const std::string day = today();
  Rng rng(str_hash(day));
  auto pick = [&](uint64_t offset) -> const PoolZone& { return pool[(rng.next_u32() + offset) % pool.size()]; };
  const PoolZone& quick = pick(0);
  const PoolZone& mystery = pick(1);
  const PoolZone& tidy = pick(2);

  auto it = daily_done.find(day);
  const TextList no_tasks;
  const TextList& done = it == daily_done.end() ? no_tasks : it->second;
  auto record = [&](std::string_view id, const PoolZone& z, std::string title, std::string sub, int coins_reward) {
    Dict r = {{"id", id},       {"kind", id},   {"title", std::move(title)},
              {"sub", std::move(sub)}, {"level", z.level}, {"zone", z.zone},
              {"seed", str_hash(day + std::string(id.substr(0, 1)))}, {"coins", coins_reward}};
    if (id == "mystery") r["collectible"] = next_missing_collectible(day);
    r["done"] = contains(done, id);
    return r;
  };
  return {
      record("quick", quick, fill_text(T("Dọn nhanh: %s"), {quick.zone_name}),
             fill_text(T("%s · khoảng 1 phút"), {quick.level_name}), 60),
      record("mystery", mystery, fill_text(T("Bí ẩn: %s"), {mystery.zone_name}), T("Có thứ gì đó bị giấu ở đây…"),
             40),
      record("tidy", tidy, fill_text(T("Thử thách: %s"), {tidy.zone_name}), T("Dọn mà không cần gợi ý nào"), 100),
  };
}

void GameState::complete_daily(std::string_view task_id) {
  TextList& done = daily_done[today()];
  if (!contains(done, task_id)) done.emplace_back(task_id);
  save();
}

int GameState::daily_left() {
  auto tasks = daily_tasks();
  return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const Dict& t) { return !bool_at(t, "done"); }));
}

// ---- Week goal

std::string GameState::week_key() const {
  using namespace std::chrono;
  const int64_t now = in_.unix_time ? in_.unix_time() : 0;
  const sys_days day = floor<days>(sys_seconds{seconds{now}});
  const unsigned back = (weekday{day}.c_encoding() + 6) % 7;
  return format_date(year_month_day{day - days{back}});
}

void GameState::add_week_zone() {
  int64_t& week = week_count[week_key()];
  week = add_within(week, 1, MAX_COUNT);
  if (!current_event().empty()) {
    int64_t& event = event_count[event_key()];
    event = add_within(event, 1, MAX_COUNT);
  }
  save();
}

int64_t GameState::week_zones() const { return count_of(week_count, week_key()); }

int64_t GameState::week_tiers_claimed() const { return count_of(week_claimed, week_key()); }

bool GameState::week_claimable() const {
  const int64_t c = std::max<int64_t>(week_tiers_claimed(), 0);
  return c < static_cast<int64_t>(WEEK_TIERS.size()) && week_zones() >= WEEK_TIERS[c].zones;
}

std::vector<Claim> GameState::claim_week() {
  std::vector<Claim> claimed;
  const int64_t zones = week_zones();
  size_t c = static_cast<size_t>(std::max<int64_t>(week_tiers_claimed(), 0));
  for (; c < WEEK_TIERS.size() && zones >= WEEK_TIERS[c].zones; ++c) {
    _grant(WEEK_TIERS[c].reward);
    claimed.push_back({.zones = WEEK_TIERS[c].zones, .reward = WEEK_TIERS[c].reward});
  }
  week_claimed[week_key()] = static_cast<int64_t>(c);
  save();
  return claimed;
}

// ---- Seasonal events

bool GameState::_event_runs(const EventEntry& ev) const {
  auto today_date = parse_date(today());
  if (!today_date) return false;
  const auto& w = ev.when;
  if (w.lunar.empty()) {
    int md = static_cast<int>(static_cast<unsigned>(today_date->month()) * 100 + static_cast<unsigned>(today_date->day()));
    return w.from[0] * 100 + w.from[1] <= md && md <= w.to[0] * 100 + w.to[1];
  }
  const LunarTable* table = find_entry(LUNAR, w.lunar);
  if (!table) return false;
  const int year = static_cast<int>(today_date->year());
  for (const auto& d : table->days) {
    if (d.year != year) continue;
    using namespace std::chrono;
    const int64_t t0 = date_unix(year_month_day{std::chrono::year{d.year}, month{static_cast<unsigned>(d.month)},
                                                day{static_cast<unsigned>(d.day)}});
    const int64_t t = date_unix(*today_date);
    return t0 - w.before * 86400LL <= t && t <= t0 + w.after * 86400LL;
  }
  return false;
}

const EventEntry* GameState::_current_event_entry() const {
  for (const auto& ev : EVENTS)
    if (released(ev) && _event_runs(ev)) return &ev;
  return nullptr;
}

std::string GameState::current_event() const {
  if (auto forced = in_.switches.value("--event=")) return *forced;
  const EventEntry* ev = _current_event_entry();
  return ev ? std::string(ev->id) : "";
}

std::string GameState::event_key() const {
  std::string ev = current_event();
  if (ev.empty()) return "";
  return ev + "-" + std::to_string(int_at(_today_dict(), "year"));
}

int64_t GameState::event_zones() const { return count_of(event_count, event_key()); }

int64_t GameState::event_tiers_claimed() const { return count_of(event_claimed, event_key()); }

bool GameState::event_claimable() const {
  const EventEntry* ev = find_entry(EVENTS, current_event());
  const int64_t c = std::max<int64_t>(event_tiers_claimed(), 0);
  return ev && c < static_cast<int64_t>(ev->goal.size()) && event_zones() >= ev->goal[c];
}

std::vector<Claim> GameState::claim_event() {
  const EventEntry* ev = find_entry(EVENTS, current_event());
  if (!ev) return {};
  std::vector<Claim> claimed;
  const int64_t zones = event_zones();
  size_t c = static_cast<size_t>(std::max<int64_t>(event_tiers_claimed(), 0));
  for (; c < ev->goal.size() && zones >= ev->goal[c]; ++c) {
    _grant(ev->rewards[c]);
    claimed.push_back({.reward = ev->rewards[c]});
  }
  event_claimed[event_key()] = static_cast<int64_t>(c);
  save();
  return claimed;
}

}  // namespace mopli
