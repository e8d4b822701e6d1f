// Customer orders, experience and cleaner levels, titles and the player's name.
#include <cmath>
#include <set>

#include "platform/rng.h"
#include "platform/str_hash.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/level_file.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

// Experience needed in all to reach cleaner level L: 60(L-1) + 15(L-1)L = 15(L-1)(L+4).
__int128 xp_needed(int64_t level) { return static_cast<__int128>(15) * (level - 1) * (level + 4); }

}  // namespace

// Draws, in this order, from one Rng seeded with str_hash("order-<serial>"): the level; one
// next_u32() per step of the zone shuffle (from the last index down to 1); the zone count; the
// bonus; the customer's line; the thanks; then a next_unit() for the hidden keepsake.
Dict GameState::make_order(int64_t serial) {
  const TextList pool = played_levels();
  if (pool.empty()) return Dict::object();
  const int64_t lv = cleaner_level();
  const std::string seed_text = "order-" + std::to_string(serial);
  Rng rng(str_hash(seed_text));

  const std::string level = pool[rng.next_u32() % pool.size()];
  TextList zones = zone_ids(level_data(level));
  for (size_t i = zones.size() > 1 ? zones.size() - 1 : 0; i >= 1; --i)
    std::swap(zones[i], zones[rng.next_u32() % (i + 1)]);

  const int64_t maxz = lv < 3 ? 1 : lv < 7 ? 2 : 3;
  int64_t n = 1 + static_cast<int64_t>(rng.next_u32() % static_cast<uint32_t>(maxz));
  n = std::clamp<int64_t>(n, 1, std::max<int64_t>(static_cast<int64_t>(zones.size()), 1));
  zones.resize(std::min(zones.size(), static_cast<size_t>(n)));

  std::vector<const OrderBonus*> allowed;
  for (const auto& b : ORDER_BONUS)
    if (b.lv <= lv) allowed.push_back(&b);
  const OrderBonus& bonus = *allowed[rng.next_u32() % allowed.size()];
  const bool has_bonus = !bonus.id.empty();

  const HouseEntry* house = house_of(level);
  const int64_t line = rng.next_u32() % 2;
  const int64_t thanks = rng.next_u32() % 3;
  const int64_t reward = 40 * n + 5 * std::min<int64_t>(lv, 20);
  const double hard = std::min(1.0 + 0.03 * static_cast<double>(lv - 1), 1.45);

  Dict o = {
      {"id", "o" + std::to_string(serial)},
      {"seed", str_hash("order-seed-" + std::to_string(serial))},
      {"level", level},
      {"zones", zones},
      {"customer", house ? house->owner : "npc_mai"},
      {"cname", house ? house->owner_name : ""},
      {"line", line},
      {"thanks", thanks},
      {"bonus", bonus.id},
      {"limit", 70 * n + std::max<int64_t>(0, 30 - 2 * lv)},
      {"hard", std::round(hard * 100) / 100},
      {"coins", reward},
      {"bonus_coins", has_bonus ? reward / 2 : 0},
      {"xp", 25 * n + (has_bonus ? 10 : 0)},
  };
  if (rng.next_unit() < 0.18) {
    std::string keepsake = next_missing_collectible(seed_text);
    if (!keepsake.empty()) o["collectible"] = keepsake;
  }
  return o;
}

bool GameState::order_deliverable(const Dict& o) {
  if (!o.is_object() || text_at(o, "id").empty()) return false;
  const Dict& desc = level_data(text_at(o, "level"));
  if (desc.empty()) return false;
  const auto in_level = [&](const Dict& z) { return z.is_string() && find_zone(desc, z.get<std::string>()); };
  const Dict& zones = array_at(o, "zones");
  if (std::none_of(zones.begin(), zones.end(), in_level)) return false;
  for (const char* key : {"coins", "xp"})
    if (!o.contains(key) || !as_int(o[key]) || *as_int(o[key]) < 0) return false;
  const std::string bonus = text_at(o, "bonus");
  const auto known = std::find_if(ORDER_BONUS.begin(), ORDER_BONUS.end(), [&](const OrderBonus& b) { return b.id == bonus; });
  return known != ORDER_BONUS.end() && (bonus != "speed" || int_at(o, "limit") > 0);
}

std::string GameState::order_keepsake(const Dict& o) const {
  const std::string id = text_at(o, "collectible");
  const CollectibleEntry* c = find_entry(COLLECTIBLES, id);
  const bool owned = std::find(collection.begin(), collection.end(), id) != collection.end();
  return c && c->event.empty() && !c->story_item && !owned ? id : "";
}

// Drops, besides undeliverable orders, a second order under an id already on the board: a
// delivery removes every order of its id.
const std::vector<Dict>& GameState::orders() {
  std::set<std::string> ids;
  bool changed = std::erase_if(order_board, [&](const Dict& o) {
                   return !order_deliverable(o) || !ids.insert(text_at(o, "id")).second;
                 }) > 0;
  while (order_board.size() < 3) {
    Dict o = make_order(order_serial);
    if (o.empty()) break;
    order_serial = add_within(order_serial, 1, MAX_COUNT);
    order_board.push_back(std::move(o));
    changed = true;
  }
  if (changed) save();
  return order_board;
}

void GameState::swap_order(std::string_view oid) {
  auto it = std::find_if(order_board.begin(), order_board.end(),
                         [&](const Dict& o) { return text_at(o, "id") == oid; });
  if (it == order_board.end()) return;
  Dict fresh = make_order(order_serial);
  if (fresh.empty()) return;
  *it = std::move(fresh);
  order_serial = add_within(order_serial, 1, MAX_COUNT);
  save();
}

OrderPay GameState::complete_order(const Dict& o, bool bonus_ok) {
  const bool has_bonus = !text_at(o, "bonus").empty();
  const int64_t paid = add_within(int_at(o, "coins"), bonus_ok ? int_at(o, "bonus_coins") : 0, MAX_COINS);
  const int64_t xp = std::clamp<int64_t>(int_at(o, "xp"), 0, MAX_XP) - (bonus_ok || !has_bonus ? 0 : 10);
  orders_done = add_within(orders_done, 1, MAX_COUNT);
  add_coins(paid);
  const XpGain gain = gain_xp(xp);
  const std::string id = text_at(o, "id");
  std::erase_if(order_board, [&](const Dict& b) { return text_at(b, "id") == id; });
  save();
  return {.coins = paid + gain.level_coins, .order_coins = paid, .gain = gain};
}

// Both draws come from the unseeded source: a zen run need not repeat.
Dict GameState::zen_pending(std::string_view avoid) {
  TextList pool = played_levels();
  if (pool.size() > 1) std::erase(pool, avoid);
  if (pool.empty()) pool.emplace_back("level01");
  Rng rng = Rng::unseeded();
  const std::string level = pool[rng.next_u32() % pool.size()];
  return {{"level", level}, {"mode", "zen"}, {"seed", rng.next_u32()}};
}

std::string GameState::order_line(const Dict& o) const {
  const OrderLines* lines = nullptr;
  for (const auto& l : ORDER_LINES)
    if (l.customer == text_at(o, "customer")) lines = &l;
  if (!lines) lines = &ORDER_LINES[0];
  const int64_t n = static_cast<int64_t>(lines->lines.size());
  return T(lines->lines[static_cast<size_t>(((int_at(o, "line") % n) + n) % n)]);
}

std::string GameState::order_bonus_text(const Dict& o) const {
  const std::string id = text_at(o, "bonus");
  if (id.empty()) return "";
  for (const auto& b : ORDER_BONUS)
    if (b.id == id) return id == "speed" ? fill_text(T(b.text), {std::to_string(int_at(o, "limit"))}) : T(b.text);
  return "";
}

std::string GameState::order_zone_names(const Dict& o) {
  const Dict& wanted = array_at(o, "zones");
  std::string out;
  for (const auto& z : array_at(level_data(text_at(o, "level")), "zones")) {
    std::string id = text_at(z, "id");
    if (id.empty() || std::find(wanted.begin(), wanted.end(), Dict(id)) == wanted.end()) continue;
    if (!out.empty()) out += ", ";
    out += text_at(z, "name");
  }
  return out;
}

int64_t GameState::cleaner_level() const {
  if (cleaner_xp < xp_needed(2)) return 1;
  auto level = static_cast<int64_t>((std::sqrt(25.0 + 4.0 * static_cast<double>(cleaner_xp) / 15.0) - 3.0) / 2.0);
  level = std::max<int64_t>(level, 1);
  while (xp_needed(level + 1) <= cleaner_xp) ++level;
  while (level > 1 && xp_needed(level) > cleaner_xp) --level;
  return level;
}

std::array<int64_t, 2> GameState::cleaner_progress() const {
  const int64_t lv = cleaner_level();
  return {static_cast<int64_t>(cleaner_xp - xp_needed(lv)), xp_to_next(lv)};
}

XpGain GameState::gain_xp(int64_t xp) {
  const int64_t before = cleaner_level();
  cleaner_xp = add_within(cleaner_xp, xp, MAX_XP);
  const int64_t after = cleaner_level();
  // Levels before+1 .. after each pay 80 + 20 L.
  const int64_t count = std::max<int64_t>(after - before, 0);
  const int64_t level_coins = 80 * count + 10 * (before + 1 + after) * count;
  add_coins(level_coins);
  return {.xp = xp, .level = after, .leveled = after > before, .level_coins = level_coins};
}

std::string_view GameState::player_title(int64_t lv) const {
  if (lv < 0) lv = cleaner_level();
  std::string_view title = TITLES[0].title;
  for (const auto& t : TITLES)
    if (t.from_level <= lv) title = t.title;
  return title;
}

std::string GameState::display_name() const { return player_name.empty() ? T("Bạn") : player_name; }

}  // namespace mopli
