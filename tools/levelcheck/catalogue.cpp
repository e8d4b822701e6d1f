#include "checks.h"
#include "state/catalogue.h"

namespace mopli::levelcheck {

namespace {
// A decoration drawn height pixels tall centred at pos must stand inside the room.
void check_decor(const LevelDesc& d, std::string_view id, Vec2 pos, float height, std::vector<LevelProblem>& out) {
  Rect2 room({0, 0}, d.world);
  if (!room.has_point(pos - Vec2(0, height / 2)) || !room.has_point(pos + Vec2(0, height / 2 - 1)))
    out.push_back({"world", "decoration \"" + std::string(id) + "\" stands outside the room"});
}
}  // namespace

void check_catalogue(const LevelDesc& d, const std::string& level_id, std::vector<LevelProblem>& out) {
  if (!find_entry(CatalogueTables::LEVELS, level_id))
    out.push_back({"(file)", "\"" + level_id + "\" is not a level of the catalogue"});
  for (const auto& c : d.collectibles) {
    if (!c.id.empty() && !find_entry(CatalogueTables::COLLECTIBLES, c.id))
      out.push_back({"collectibles[" + c.id + "]", "unknown collectible \"" + c.id + "\""});
  }
  for (const auto& e : CatalogueTables::DECOR)
    if (e.level == level_id) check_decor(d, e.id, e.pos, e.height, out);
  for (const auto& ev : CatalogueTables::EVENTS)
    for (const auto& a : ev.ambient)
      if (a.level == level_id) check_decor(d, a.tex, a.pos, a.height, out);
}

}  // namespace mopli::levelcheck
