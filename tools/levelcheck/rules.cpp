#include <algorithm>
#include <map>
#include <set>

#include "checks.h"
#include "level/level_framing.h"

namespace mopli::levelcheck {

namespace {
constexpr float MARKER_GAP = 300;  // room-mode presses pick the nearest marker within framing::MARKER_REACH
constexpr float FIND_PX = 64;      // a find's longer side; it lies 6 px below its host's centre
constexpr float FIND_DROP = 6;

// Focus mode frames a zone's view between the top bar and the toolbar of a 1080 x 1920 screen;
// the drop targets the zone needs stand in its lower corners (124 px pictures and captions).
constexpr Vec2 SCREEN{1080, 1920};
constexpr Rect2 TARGET_BOX{-10, -10, 144, 160};

// The targets the zone's items need, in drop order: the slots they are dealt when the zone
// opens with every item in place.
std::vector<std::string> targets_of(const LevelDesc& d, const LevelZone& z) {
  std::vector<std::string> shown;
  for (const auto& t : d.drops)
    if (std::any_of(d.items.begin(), d.items.end(),
                    [&](const LevelItem& it) { return it.zone == z.id && it.target == t.id; }))
      shown.push_back(t.id);
  return shown;
}

Rect2 target_box(size_t slot) {
  return {framing::target_slot(SCREEN, framing::BOTTOM_H, slot) + TARGET_BOX.pos, TARGET_BOX.size};
}

void check_items_clear_of_targets(const LevelDesc& d, const LevelZone& z, std::vector<LevelProblem>& out) {
  std::vector<std::string> shown = targets_of(d, z);
  auto cam = framing::fit(SCREEN, z.view, framing::TOP_H, framing::BOTTOM_H, d.world);
  if (!cam) return;
  for (const auto& it : d.items) {
    if (it.zone != z.id) continue;
    Vec2 s = cam->to_screen(it.pos, SCREEN);
    for (size_t k = 0; k < shown.size(); ++k)
      if (target_box(k).has_point(s))
        out.push_back({"items[" + it.id + "].pos", "behind the drop target \"" + shown[k] + "\" in focus mode"});
  }
}

using PropRects = std::map<std::string, Rect2>;

std::optional<Rect2> layer_rect(const LevelLayer& l, const PropRects& props) {
  auto prop = props.find(l.on);
  return l.world_rect_on(prop == props.end() ? std::nullopt : std::optional(prop->second));
}

// Dirt the player must clean may not lie under a target: no slot a target of the zone may
// stand in overlaps a layer's rectangle as the zone is framed. A zone reopened after some of its
// items were put away deals the targets still needed from the first slot again, so the k-th
// target of the zone may stand in any of the slots 0 to k.
void check_layers_clear_of_targets(const LevelDesc& d, const LevelZone& z, const PropRects& props,
                                   std::vector<LevelProblem>& out) {
  std::vector<std::string> shown = targets_of(d, z);
  auto cam = framing::fit(SCREEN, z.view, framing::TOP_H, framing::BOTTOM_H, d.world);
  if (!cam) return;
  for (const auto& l : d.layers) {
    auto r = l.zone == z.id ? layer_rect(l, props) : std::nullopt;
    if (!r) continue;
    Vec2 a = cam->to_screen(r->pos, SCREEN);
    Rect2 on_screen{a, cam->to_screen(r->end(), SCREEN) - a};
    size_t first = 0;  // the first slot over the layer; every target that may take it covers it
    while (first < shown.size() && !target_box(first).intersects(on_screen)) ++first;
    for (size_t k = first; k < shown.size(); ++k)
      out.push_back({"zones[" + z.id + "]",
                     "the drop target \"" + shown[k] + "\" covers layer \"" + l.id + "\" in focus mode"});
  }
}

bool has(const std::vector<Tool>& v, Tool t) { return std::find(v.begin(), v.end(), t) != v.end(); }

void check_tools(const LevelDesc& d, const LevelLayer& l, const std::string& at, std::vector<LevelProblem>& out) {
  for (Tool t : l.tools)
    if (!has(d.tools, t))
      out.push_back({at + "tools", "tool \"" + std::string(tool_id(t)) + "\" is not on the level's toolbar"});
}
}  // namespace

void check_playable(const LevelDesc& d, const ContentDir& content, std::vector<LevelProblem>& out) {
  PropRects prop_rects;
  for (const auto& p : d.props) {
    Vec2 px = content.picture_size(p.tex);
    if (px.x > 0) prop_rects[p.id] = p.displayed(px);
  }
  std::set<std::string> used_zones;
  for (const auto& l : d.layers) {
    std::string at = "layers[" + l.id + "].";
    used_zones.insert(l.zone);
    check_tools(d, l, at, out);
    if (l.residue) check_tools(d, *l.residue, at + "residue.", out);
    if (l.hidden && !has(d.tools, Tool::uv)) out.push_back({at + "hidden", "germs need \"uv\" on the toolbar"});
    if (l.needs_wet && !has(d.tools, Tool::spray)) out.push_back({at + "needs_wet", "needs \"spray\" on the toolbar"});
    if (!l.locked_by.empty()) {
      bool revealed = std::any_of(d.items.begin(), d.items.end(),
                                  [&](const LevelItem& it) { return it.reveals == l.id && it.zone == l.zone; });
      if (!revealed) out.push_back({at + "locked_by", "no item of zone \"" + l.zone + "\" reveals this layer"});
    }
    const LevelZone* z = d.zone(l.zone);
    auto r = layer_rect(l, prop_rects);
    if (z && r && !r->intersects(z->view)) out.push_back({at + "zone", "the layer lies outside the zone's view"});
  }
  for (const auto& it : d.items) {
    used_zones.insert(it.zone);
    const LevelZone* z = d.zone(it.zone);
    if (z && !z->view.has_point(it.pos)) out.push_back({"items[" + it.id + "].pos", "outside the view of its zone"});
  }
  for (const auto& c : d.collectibles) {
    const LevelItem* host = d.item(c.under);
    if (!host) continue;
    Vec2 px = content.picture_size(host->tex);
    if (px.x <= 0) continue;
    float h = px.y * host->width / px.x;
    if (host->width < FIND_PX || h < FIND_PX + 2 * FIND_DROP)
      out.push_back({"collectibles[" + c.id + "].under", "item \"" + c.under + "\" is too small to hide a find"});
  }
  for (size_t i = 0; i < d.zones.size(); ++i) {
    const LevelZone& z = d.zones[i];
    std::string at = "zones[" + z.id + "].";
    if (!used_zones.count(z.id)) out.push_back({"zones[" + z.id + "]", "the zone holds no layer and no item"});
    check_items_clear_of_targets(d, z, out);
    check_layers_clear_of_targets(d, z, prop_rects, out);
    if (!Rect2({0, 0}, d.world).has_point(z.marker)) out.push_back({at + "marker", "outside the room"});
    for (size_t j = 0; j < i; ++j) {
      if (z.marker.distance_to(d.zones[j].marker) < MARKER_GAP)
        out.push_back({at + "marker", "closer than 300 px to the marker of zone \"" + d.zones[j].id + "\""});
    }
  }
}

}  // namespace mopli::levelcheck
