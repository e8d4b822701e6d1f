#include "level/level_pictures.h"

#include "state/game_state.h"

namespace mopli {

std::vector<std::string> level_picture_names(const LevelDesc& desc, const GameState& gs) {
  std::vector<std::string> names{desc.background, "fx_soft", "fx_sparkle", "noise"};
  auto add = [&names](const std::string& name) {
    if (!name.empty()) names.push_back(name);
  };
  for (const LevelProp& p : desc.props) add(p.tex);
  for (const LevelLayer& l : desc.layers) {
    add(l.tex);
    if (l.residue) add(l.residue->tex);
  }
  for (const LevelItem& it : desc.items) add(it.tex);
  for (const LevelCollectible& c : desc.collectibles)
    if (!c.under.empty()) add(c.id);
  for (const LevelDrop& d : desc.drops) add(d.tex);
  for (const LevelZone& z : desc.zones) add(z.icon.empty() ? "ui_ring" : z.icon);
  for (Tool t : desc.tools) add(gs.tool_icon(std::string(tool_id(t))));
  return names;
}

}  // namespace mopli
