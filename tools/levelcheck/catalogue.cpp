#include "checks.h"
#include "state/catalogue.h"

namespace mopli::levelcheck {

void check_catalogue(const LevelDesc& d, const std::string& level_id, std::vector<LevelProblem>& out) {
  if (!find_entry(CatalogueTables::LEVELS, level_id))
    out.push_back({"(file)", "\"" + level_id + "\" is not a level of the catalogue"});
  for (const auto& c : d.collectibles) {
    if (!c.id.empty() && !find_entry(CatalogueTables::COLLECTIBLES, c.id))
      out.push_back({"collectibles[" + c.id + "]", "unknown collectible \"" + c.id + "\""});
  }
}

}  // namespace mopli::levelcheck
