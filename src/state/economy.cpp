// Spending coins and growing the collection: finds, tools and their looks, decorations,
// furniture and its looks, home finishes, and the story chapters that keepsakes open.
#include <cmath>

#include "platform/str_hash.h"
#include "state/game_state.h"

namespace mopli {

namespace {

bool contains(const TextList& list, std::string_view v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

std::string pair_id(std::string_view a, std::string_view b) { return std::string(a) + "_" + std::string(b); }

bool is_keepsake(const CollectibleEntry& c) { return c.event.empty() && !c.story_item; }

}  // namespace

bool GameState::give_collectible(std::string_view id) {
  if (id.empty() || contains(collection, id)) return false;
  collection.emplace_back(id);
  save();
  return true;
}

// The pick is the string hash of seed_str, modulo the number of keepsakes still missing.
std::string GameState::next_missing_collectible(std::string_view seed_str) const {
  std::vector<std::string_view> missing;
  for (const auto& c : COLLECTIBLES)
    if (is_keepsake(c) && !contains(collection, c.id)) missing.push_back(c.id);
  if (missing.empty()) return "";
  return std::string(missing[str_hash(seed_str) % missing.size()]);
}

int64_t GameState::tool_level(std::string_view t) const {
  auto it = tool_levels.find(t);
  return it == tool_levels.end() ? 1 : it->second;
}

double GameState::tool_mult(std::string_view t) const { return 1.0 + 0.18 * static_cast<double>(tool_level(t) - 1); }

int64_t GameState::upgrade_cost(std::string_view t) const {
  int64_t lv = tool_level(t);
  if (!find_entry(TOOL_NAMES, t) || lv < 0 || lv >= TOOL_MAX) return -1;
  return TOOL_COST[static_cast<size_t>(lv)];
}

bool GameState::upgrade_tool(std::string_view t) {
  int64_t cost = upgrade_cost(t);
  if (cost < 0 || !_pay(cost)) return false;
  tool_levels[std::string(t)] = tool_level(t) + 1;
  save();
  return true;
}

std::string GameState::tool_icon(std::string_view t) const {
  auto it = equipped_skins.find(t);
  if (it != equipped_skins.end() && !it->second.empty()) {
    std::string skin = "skin_" + pair_id(t, it->second);
    if (_picture_exists(skin)) return skin;
  }
  return "tool_" + std::string(t);
}

bool GameState::skin_available(std::string_view t, std::string_view style) const {
  return _picture_exists("skin_" + pair_id(t, style));
}

bool GameState::buy_skin(std::string_view t, std::string_view style) {
  const std::string look = pair_id(t, style);
  if (!contains(owned_skins, look)) {
    const SkinStyle* s = find_entry(SKIN_STYLES, style);
    bool tool_ok = std::find(SKIN_TOOLS.begin(), SKIN_TOOLS.end(), t) != SKIN_TOOLS.end();
    if (!s || !tool_ok || !_pay(s->price)) return false;
    owned_skins.push_back(look);
  }
  equipped_skins[std::string(t)] = style;
  save();
  return true;
}

void GameState::equip_default(std::string_view t) {
  if (auto it = equipped_skins.find(t); it != equipped_skins.end()) equipped_skins.erase(it);
  save();
}

bool GameState::buy_decor(std::string_view id) {
  const DecorEntry* d = find_entry(DECOR, id);
  if (!d || d->price < 0 || contains(owned_decor, id) || !_pay(d->price)) return false;
  owned_decor.emplace_back(id);
  save();
  return true;
}

bool GameState::buy_furniture(std::string_view id) {
  const FurnitureEntry* f = find_entry(FURNITURE, id);
  if (!f || contains(furniture, id) || !_pay(f->price)) return false;
  furniture.emplace_back(id);
  save();
  return true;
}

// Base price x size factor, rounded to the nearest 50 (halves away from zero); -1 for an
// unknown theme.
int64_t GameState::fskin_price(std::string_view id, std::string_view th) {
  const FurnTheme* theme = find_entry(FURN_THEMES, th);
  if (!theme) return -1;
  const FurnSize* size = find_entry(FURN_SIZE, id);
  double factor = size ? size->factor : 1.0;
  return std::llround(theme->price * factor / 50.0) * 50;
}

bool GameState::fskin_available(std::string_view id, std::string_view th) const {
  return _picture_exists(pair_id(id, th));
}

bool GameState::fskin_owned(std::string_view id, std::string_view th) const {
  return th.empty() || contains(owned_fskins, pair_id(id, th));
}

std::string GameState::fskin_tex(std::string_view id) const {
  auto it = fskin.find(id);
  if (it != fskin.end() && !it->second.empty() && fskin_owned(id, it->second)) {
    std::string look = pair_id(id, it->second);
    if (_picture_exists(look)) return look;
  }
  return std::string(id);
}

bool GameState::use_fskin(std::string_view id, std::string_view th) {
  if (!find_entry(FURNITURE, id)) return false;
  if (!fskin_owned(id, th)) {
    int64_t price = fskin_price(id, th);
    if (price < 0 || coins < price || !fskin_available(id, th)) return false;
    _pay(price);
    owned_fskins.push_back(pair_id(id, th));
    if (!contains(furniture, id)) furniture.emplace_back(id);  // a look of a missing piece brings the piece
  }
  fskin[std::string(id)] = th;
  save();
  return true;
}

int GameState::fskin_theme_count(std::string_view th) const {
  if (th.empty()) return static_cast<int>(FURNITURE.size());
  return static_cast<int>(std::count_if(FURNITURE.begin(), FURNITURE.end(),
                                        [&](const FurnitureEntry& f) { return fskin_owned(f.id, th); }));
}

std::span<const HomeFinish> GameState::home_table(std::string_view kind) {
  if (kind == "wall") return HOME_WALLS;
  return HOME_FLOORS;
}

bool GameState::home_owned(std::string_view kind, std::string_view id) const {
  return id == "base" || contains(owned_home, pair_id(kind, id));
}

// A finish the save names but the player does not own (an edited file) is not in use.
const std::string& GameState::home_current(std::string_view kind) const {
  static const std::string base = "base";
  const std::string& id = kind == "wall" ? home_wall : home_floor;
  return home_owned(kind, id) ? id : base;
}

bool GameState::use_home(std::string_view kind, std::string_view id) {
  if (!home_owned(kind, id)) {
    auto table = home_table(kind);
    auto it = std::find_if(table.begin(), table.end(), [&](const HomeFinish& f) { return f.id == id; });
    if (it == table.end() || coins < it->price || !_picture_exists("home_" + pair_id(kind, id))) return false;
    _pay(it->price);
    owned_home.push_back(pair_id(kind, id));
  }
  (kind == "wall" ? home_wall : home_floor) = id;
  save();
  return true;
}

int GameState::story_keepsakes() const {
  return static_cast<int>(std::count_if(COLLECTIBLES.begin(), COLLECTIBLES.end(), [&](const CollectibleEntry& c) {
    return is_keepsake(c) && contains(collection, c.id);
  }));
}

int GameState::story_unlocked() const {
  const int k = story_keepsakes();
  int n = static_cast<int>(std::count_if(STORY.begin(), STORY.end(),
                                         [&](const StoryChapter& c) { return c.need >= 0 && c.need <= k; }));
  const int all_but_last = static_cast<int>(STORY.size()) - 1;
  auto last = stars.find("level17");
  if (n >= all_but_last && last != stars.end() && last->second >= 1) n = static_cast<int>(STORY.size());
  return n;
}

}  // namespace mopli
