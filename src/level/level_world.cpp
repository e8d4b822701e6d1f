// Building the world of the level screen, bottom to top: the background extender, the layers
// on the room picture, each prop followed by its layers, the decorations, the wet marks, the
// finds, the items, the zone markers and the bursts of play.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/bg_extend.h"
#include "level/level_screen.h"
#include "level/zone_marker.h"
#include "state/game_state.h"
#include "startup/services.h"

namespace mopli {

namespace {

Vec2 picture_size(const Texture& t) { return {float(t.width()), float(t.height())}; }

// A picture centred at its node's position, scaled uniformly by k.
template <class S>
S& centred_sprite(Node& parent, TexturePtr tex, Vec2 at, float k) {
  auto& s = parent.add<S>(std::move(tex));
  s.centered = true;
  s.position = at;
  s.scale = {k, k};
  return s;
}

struct Decoration {
  std::string_view tex, level;
  Vec2 pos;
  float height;
};

}  // namespace

Rect2 LevelScreen::_room_rect() const {
  Vec2 size = _desc.world.x > 0 && _desc.world.y > 0 ? _desc.world : Vec2{1080, 1920};
  return {{0, 0}, size};
}

void LevelScreen::_build_world() {
  cam = &add<Camera2D>();
  cam->name = "cam";
  world = &cam->add<Node>();
  world->name = "world";
  _bg = &world->add<BgExtend>(picture_texture(_desc.background), _room_rect().size);
  _bg->name = "bg_extend";

  auto build_layers_on = [&](const std::string& on, const Sprite* prop, const LevelProp* prop_cfg) {
    for (const LevelLayer& l : _desc.layers)
      if (l.on == on) _add_layer(l, prop, prop_cfg);
  };
  build_layers_on("bg", nullptr, nullptr);
  for (const LevelProp& p : _desc.props) {
    TexturePtr tex = picture_texture(p.tex);
    if (!tex) continue;
    float k = p.displayed(picture_size(*tex)).size.x / std::max(1.0f, picture_size(*tex).x);
    auto& s = centred_sprite<Sprite>(*world, tex, p.center, k);
    s.name = p.id;
    s.mirror_x = p.flip;
    props[p.id] = &s;
    if (p.id != "bg") build_layers_on(p.id, &s, &p);  // "bg" names the room picture
  }
  _link_layers();
  _add_decorations();
  wet_fx = &world->add<WetMarks>();
  wet_fx->name = "wet_fx";
  _add_finds();
  _add_items();
  _add_zones();
  _fx_root = &world->add<Node>();
  _fx_root->name = "fx";
}

DirtLayer* LevelScreen::_add_layer(const LevelLayer& cfg, const Sprite* prop, const LevelProp* prop_cfg) {
  std::optional<Rect2> prop_rect;
  if (prop && prop->texture) prop_rect = prop_cfg->displayed(picture_size(*prop->texture));
  std::optional<Rect2> r = cfg.world_rect_on(prop_rect);
  if (!r) return nullptr;
  TexturePtr clip;
  Rect2 clip_rect;
  bool flip = false;
  if (prop && (cfg.rect || cfg.clip)) {
    clip = prop->texture;
    clip_rect = *prop_rect;
    flip = prop_cfg->flip;
  }
  auto& layer = world->add<DirtLayer>();
  layer.setup(cfg, *r, picture_texture(cfg.tex), noise_tex, shader, clip, clip_rect, flip, cfg.poly);
  layer.name = cfg.id;
  layers[cfg.id] = &layer;
  layer_notes[cfg.id] = {cfg.tex, cfg.reopen_msg};
  if (!cfg.residue) return &layer;

  const LevelLayer& res = *cfg.residue;
  auto& residue = world->add<DirtLayer>();
  residue.setup(res, *r, picture_texture(res.tex), noise_tex, shader);
  residue.share_grid(layer);
  residue.name = residue.id;
  residue.source = &layer;
  layer.residue = &residue;
  layers[residue.id] = &residue;
  layer_notes[residue.id] = {res.tex, res.reopen_msg};
  return &layer;
}

void LevelScreen::_link_layers() {
  auto built = [&](const std::string& id) -> DirtLayer* {
    auto it = layers.find(id);
    return id.empty() || it == layers.end() ? nullptr : it->second;
  };
  for (const LevelLayer& l : _desc.layers) {
    DirtLayer* layer = built(l.id);
    if (!layer) continue;
    if (DirtLayer* to = built(l.falls_to)) layer->falls_to = to;
    if (DirtLayer* over = built(l.under)) layer->blocker = over;
  }
  for (auto& [id, layer] : layers) {
    layer->finished.connect([this](DirtLayer& l) { _on_layer_finished(l); }, this);
    layer->reopened.connect([this](DirtLayer& l) { _on_layer_reopened(l); }, this);
  }
}

void LevelScreen::_add_decorations() {
  GameState& gs = game_state();
  std::string event = gs.current_event();
  std::vector<Decoration> list;
  for (const auto& id : gs.owned_decor) {
    const DecorEntry* d = find_entry(GameState::DECOR, id);
    if (!d || (!d->event.empty() && d->event != event)) continue;
    list.push_back({d->id, d->level, d->pos, d->height});
  }
  if (const EventEntry* ev = event.empty() ? nullptr : find_entry(GameState::EVENTS, event))
    for (const AmbientDecor& a : ev->ambient) list.push_back({a.tex, a.level, a.pos, a.height});
  for (const Decoration& d : list) {
    TexturePtr tex = d.level == level_id ? picture_texture(d.tex) : nullptr;
    if (!tex || tex->height() <= 0) continue;
    centred_sprite<Sprite>(*world, tex, d.pos, d.height / float(tex->height())).name = std::string(d.tex);
  }
}

void LevelScreen::_add_finds() {
  _finds_root = &world->add<Node>();
  _finds_root->name = "finds";
  const auto& owned = game_state().collection;
  for (const LevelCollectible& c : _desc.collectibles) {
    if (run_mode == "full" && std::find(owned.begin(), owned.end(), c.id) != owned.end()) continue;
    const LevelItem* host = nullptr;
    for (const LevelItem& it : _desc.items)
      if (!c.under.empty() && it.id == c.under) host = &it;
    TexturePtr tex = host ? picture_texture(c.id) : nullptr;
    if (!tex) continue;
    float k = 64.0f / std::max(1.0f, float(std::max(tex->width(), tex->height())));
    auto& f = centred_sprite<FindSprite>(*_finds_root, tex, host->pos + Vec2{0, 6}, k);
    f.name = c.id;
    f.col_id = c.id;
    pickups.push_back(&f);
  }
}

void LevelScreen::_add_items() {
  _items_root = &world->add<Node>();
  _items_root->name = "items";
  for (const LevelItem& it : _desc.items) {
    TexturePtr tex = picture_texture(it.tex);
    if (!tex) continue;
    auto& s = centred_sprite<ItemSprite>(*_items_root, tex, it.pos, it.width / std::max(1.0f, float(tex->width())));
    s.name = it.id;
    s.rotation = it.rot * std::numbers::pi_v<float> / 180;
    s.entry = &it;
    s.home = it.pos;
    items[it.id] = &s;
  }
}

void LevelScreen::_add_zones() {
  _markers_root = &world->add<Node>();
  _markers_root->name = "markers";
  for (const LevelZone& z : _desc.zones) {
    auto& m = _markers_root->add<ZoneMarker>(z.marker, z.name);
    m.name = z.id;
    zones[z.id] = ZoneState{&z, _is_job() && !_is_task_zone(z.id), &m};
  }
}

}  // namespace mopli
