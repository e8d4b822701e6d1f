// The catalogue's answers: level lookup and loading, unlock rules, release and novelty.
#include <cstdio>

#include "level/level_format.h"
#include "platform/content.h"
#include "state/dates.h"
#include "state/game_state.h"
#include "state/level_file.h"
#include "state/text_fill.h"

namespace mopli {

const LevelEntry* GameState::level_info(std::string_view id) const { return find_entry(LEVELS, id); }

const Dict& GameState::level_data(std::string_view id) {
  static const Dict empty = Dict::object();
  if (auto it = _level_cache.find(id); it != _level_cache.end()) return it->second;
  const LevelEntry* e = level_info(id);
  if (!e) return empty;
  const std::string path(e->path);
  auto text = content::read(path, LevelLimits::file_bytes);
  if (!text) return empty;  // not cached: a later call tries the file again
  auto desc = parse_level(*text);
  if (!desc) {
    if (_bad_level_files.emplace(e->path).second)
      std::fprintf(stderr, "[state] %s is not a JSON object; the room is left out\n", path.c_str());
    return empty;
  }
  // A room beyond the limits would cost unbounded memory or time to build: it is left out.
  if (auto over = limit_problems(*desc); !over.empty()) {
    if (_bad_level_files.emplace(e->path).second)
      for (const auto& p : over)
        std::fprintf(stderr, "[level] %s: %s: %s; the room is left out\n", path.c_str(), p.path.c_str(), p.what.c_str());
    return empty;
  }
  if (lang != "vi") translate_level(*desc, [this](const std::string& s) { return T(s); });
  return _level_cache.emplace(std::string(id), std::move(*desc)).first->second;
}

bool GameState::level_unlocked(std::string_view id) const {
  const LevelEntry* e = level_info(id);
  if (!e || !released(*e)) return false;
  if (e->need_story && story_unlocked() < static_cast<int>(STORY.size()) - 1) return false;
  return total_stars() >= e->need_stars;
}

bool GameState::region_unlocked(std::string_view rid) const {
  const RegionEntry* r = find_entry(REGIONS, rid);
  return r && total_stars() >= r->need_stars;
}

bool GameState::house_unlocked(const HouseEntry& h) const { return released(h) && total_stars() >= h.need_stars; }

const HouseEntry* GameState::house_of(std::string_view level_id) const {
  const LevelEntry* e = level_info(level_id);
  return e ? find_entry(HOUSES, e->house) : nullptr;
}

TextList GameState::played_levels() {
  TextList out;
  for (const auto& e : LEVELS) {
    auto s = stars.find(e.id);
    if (s != stars.end() && s->second >= 1 && !level_data(e.id).empty()) out.emplace_back(e.id);
  }
  return out;
}

bool GameState::released(std::string_view release) const { return release.empty() || today() >= release; }

bool GameState::is_new(std::string_view release) const {
  return !release.empty() && released(release) && _days_between(release, today()) < 14;
}

std::string GameState::release_label(std::string_view release) const {
  size_t a = release.find('-');
  size_t b = a == std::string_view::npos ? a : release.find('-', a + 1);
  if (b == std::string_view::npos || release.find('-', b + 1) != std::string_view::npos) return "";
  return fill_text(T("Ra mắt ngày %s/%s"), {release.substr(b + 1), release.substr(a + 1, b - a - 1)});
}

int64_t GameState::_days_between(std::string_view a, std::string_view b) {
  auto da = parse_date(a), db = parse_date(b);
  if (!da || !db) return 0;
  return (date_unix(*db) - date_unix(*da)) / 86400;
}

}  // namespace mopli
