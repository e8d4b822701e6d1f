// Building the world of the level screen, bottom to top: the background extender, the layers
// on the room picture, each prop followed by its layers, the decorations, the wet marks, the
// finds, the items, the zone markers and the bursts of play. Layers, items and finds are
// handed to the run as they are built.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dirt/dirt_layer.h"
#include "level/bg_extend.h"
#include "level/level_pictures.h"
#include "level/level_screen.h"
#include "level/zone_marker.h"
#include "state/game_state.h"

namespace mopli {

namespace {

Vec2 picture_size(const Texture& t) { return {float(t.width()), float(t.height())}; }

// A picture centred at its node's position, scaled uniformly by k.
Sprite& centred_sprite(Node& parent, TexturePtr tex, Vec2 at, float k) {
  auto& s = parent.add<Sprite>(std::move(tex));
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
  Vec2 world = run_->desc().world;
  Vec2 size = world.x > 0 && world.y > 0 ? world : Vec2{1080, 1920};
  return {{0, 0}, size};
}

// The room's pictures and the play interface's, decoded side by side before anything is built.
void LevelScreen::_prefetch_pictures() { prefetch_pictures(level_picture_names(run_->desc(), sv_.state)); }

void LevelScreen::_build_world() {
  const LevelDesc& desc = run_->desc();
  parts_.cam = &add<Camera2D>();
  parts_.cam->name = "cam";
  parts_.world = &parts_.cam->add<Node>();
  parts_.world->name = "world";
  bg_ = &parts_.world->add<BgExtend>(picture_texture(desc.background), _room_rect().size);
  bg_->name = "bg_extend";

  _build_layers_on("bg", nullptr, nullptr);
  for (const LevelProp& p : desc.props) {
    TexturePtr tex = picture_texture(p.tex);
    if (!tex) continue;
    float k = p.displayed(picture_size(*tex)).size.x / std::max(1.0f, picture_size(*tex).x);
    auto& s = centred_sprite(*parts_.world, tex, p.center, k);
    s.name = p.id;
    s.mirror_x = p.flip;
    parts_.props[p.id] = &s;
    if (p.id != "bg") _build_layers_on(p.id, &s, &p);  // "bg" names the room picture
  }
  _add_decorations();
  parts_.wet_fx = &parts_.world->add<WetMarks>();
  parts_.wet_fx->name = "wet_fx";
  _add_finds();
  _add_items();
  _add_markers();
  fx_root_ = &parts_.world->add<Node>();
  fx_root_->name = "fx";
}

void LevelScreen::_build_layers_on(const std::string& on, const Sprite* prop, const LevelProp* prop_cfg) {
  for (const LevelLayer& l : run_->desc().layers)
    if (l.on == on) _add_layer(l, prop, prop_cfg);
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
  Node& world = *parts_.world;
  auto& layer = world.add<DirtLayer>();
  layer.setup(cfg, *r, picture_texture(cfg.tex), noise_tex_, shader_, clip, clip_rect, flip, cfg.poly);
  layer.name = cfg.id;
  run_->add_layer(layer);
  if (!cfg.residue) return &layer;

  const LevelLayer& res_cfg = *cfg.residue;
  auto& residue = world.add<DirtLayer>();
  residue.setup(res_cfg, *r, picture_texture(res_cfg.tex), noise_tex_, shader_);
  residue.share_grid(layer);
  residue.name = residue.id;
  residue.source = &layer;
  layer.residue = &residue;
  run_->add_layer(residue);
  return &layer;
}

void LevelScreen::_add_decorations() {
  GameState& gs = sv_.state;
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
    TexturePtr tex = d.level == run_->request().level_id ? picture_texture(d.tex) : nullptr;
    if (!tex || tex->height() <= 0) continue;
    centred_sprite(*parts_.world, tex, d.pos, d.height / float(tex->height())).name = std::string(d.tex);
  }
}

void LevelScreen::_add_finds() {
  finds_root_ = &parts_.world->add<Node>();
  finds_root_->name = "finds";
  const LevelDesc& desc = run_->desc();
  const auto& owned = sv_.state.collection;
  for (const LevelCollectible& c : desc.collectibles) {
    bool owned_already = std::find(owned.begin(), owned.end(), c.id) != owned.end();
    if (run_->request().mode == RunMode::full && owned_already) continue;
    const LevelItem* host = c.under.empty() ? nullptr : desc.item(c.under);
    TexturePtr tex = host ? picture_texture(c.id) : nullptr;
    if (!tex) continue;
    float k = 64.0f / std::max(1.0f, float(std::max(tex->width(), tex->height())));
    auto& f = centred_sprite(*finds_root_, tex, host->pos + Vec2{0, 6}, k);
    f.name = c.id;
    parts_.finds[c.id] = &f;
    run_->add_find(c.id, f.position, f.size * f.scale);
  }
}

void LevelScreen::_add_items() {
  items_root_ = &parts_.world->add<Node>();
  items_root_->name = "items";
  for (const LevelItem& it : run_->desc().items) {
    TexturePtr tex = picture_texture(it.tex);
    if (!tex) continue;
    auto& s = centred_sprite(*items_root_, tex, it.pos, it.width / std::max(1.0f, float(tex->width())));
    s.name = it.id;
    s.rotation = it.rot * std::numbers::pi_v<float> / 180;
    parts_.items[it.id] = &s;
    item_scale_[it.id] = s.scale;
    run_->add_item(it, s.size * s.scale);
  }
}

void LevelScreen::_add_markers() {
  markers_root_ = &parts_.world->add<Node>();
  markers_root_->name = "markers";
  for (const LevelZone& z : run_->desc().zones) {
    auto& m = markers_root_->add<ZoneMarker>(z.marker, z.name, !sv_.state.reduced_motion);
    m.name = z.id;
    parts_.markers[z.id] = &m;
  }
}

}  // namespace mopli
