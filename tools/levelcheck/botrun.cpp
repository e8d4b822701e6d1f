// Plays a level the way the auto-play bot does, on real dirt layers without a screen, and
// reports the zones it cannot finish. The bot drags every item of a zone away, then for each
// source layer in build order shines the UV lamp once over hidden germs, sprays taps 90 px
// apart where water is needed, scrubs the layer in rows with its first tool (up to 8 passes)
// and its residue with the residue's first tool, and ends with one more sweep over whatever is
// still dirty. Stamps fall along each motion 0.42 radii apart, as the level screen lays them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "checks.h"
#include "dirt/dirt_layer.h"
#include "platform/content.h"
#include "platform/gfx.h"

namespace mopli::levelcheck {

namespace {

struct ToolReach {
  float radius;
  double strength;
};
// Base reach of the tools that stamp (no upgrades); the spray wets over 95 px with 0.7.
const std::map<Tool, ToolReach> REACH = {
    {Tool::cloth, {48, 0.34}}, {Tool::sponge, {36, 0.3}}, {Tool::squeegee, {58, 0.45}}, {Tool::vacuum, {46, 0.42}},
    {Tool::hose, {70, 0.5}},   {Tool::uv, {95, 0}},
};
constexpr float UV_SCRUB_RADIUS = 80;
constexpr float SPRAY_RADIUS = 95, SPRAY_AMOUNT = 0.7f, SPRAY_STEP = 90;
constexpr int PASSES = 8;

struct World {
  std::vector<std::unique_ptr<DirtLayer>> layers;  // build order, residues after their parents
  DirtLayer* find(const std::string& id) {
    for (auto& l : layers)
      if (l->id == id) return l.get();
    return nullptr;
  }
};

void add_layer(World& w, const LevelLayer& l, Rect2 rect, TexturePtr clip, Rect2 clip_rect, bool flip, TexturePtr noise) {
  auto layer = std::make_unique<DirtLayer>();
  layer->setup(l, rect, picture_texture(l.tex), noise, nullptr, clip, clip_rect, flip, l.poly);
  DirtLayer* parent = layer.get();
  w.layers.push_back(std::move(layer));
  if (!l.residue) return;
  auto res = std::make_unique<DirtLayer>();
  res->setup(*l.residue, rect, picture_texture(l.residue->tex), noise, nullptr);
  res->share_grid(*parent);
  res->source = parent;
  parent->residue = res.get();
  w.layers.push_back(std::move(res));
}

// The layers of the level, built and linked as the level screen builds them.
World build(const LevelDesc& d) {
  World w;
  TexturePtr noise = picture_texture("noise");
  auto build_on = [&](const std::string& on, TexturePtr clip, std::optional<Rect2> prop_rect, bool flip) {
    for (const auto& l : d.layers) {
      auto rect = l.world_rect_on(prop_rect);
      if (l.on != on || !rect || !picture_texture(l.tex)) continue;
      bool clipped = prop_rect && (l.rect || l.clip);
      add_layer(w, l, *rect, clipped ? clip : nullptr, clipped ? *prop_rect : Rect2{}, flip, noise);
    }
  };
  build_on("bg", nullptr, std::nullopt, false);
  for (const auto& p : d.props) {
    TexturePtr pic = picture_texture(p.tex);
    if (!pic) continue;
    build_on(p.id, pic, p.displayed({static_cast<float>(pic->width()), static_cast<float>(pic->height())}), p.flip);
  }
  for (const auto& l : d.layers) {
    DirtLayer* layer = w.find(l.id);
    if (!layer) continue;
    layer->falls_to = w.find(l.falls_to);
    layer->blocker = w.find(l.under);
  }
  for (auto& l : w.layers) {
    DirtLayer* layer = l.get();
    layer->finished.connect([layer](DirtLayer&) {
      if (layer->residue) layer->residue->recheck();
    });
  }
  return w;
}

// One zone's share of the level screen: the stamps, the spray and the lamp over its layers.
class Hand {
 public:
  explicit Hand(std::vector<DirtLayer*> layers) : layers_(std::move(layers)) {}

  void press(Tool tool, Vec2 p) {
    tool_ = tool;
    last_ = p;
    stamp(p);
  }
  void drag(Vec2 p) {
    float step = 0.42f * reach().radius;
    float d = p.distance_to(last_);
    int n = std::min(static_cast<int>(std::floor(d / step)), 10);
    if (n == 0) return;
    Vec2 from = last_;
    for (int i = 1; i <= n; ++i) stamp(from + (p - from) * (static_cast<float>(i) / n));
    last_ = p;
  }
  void spray_taps(Rect2 r) {
    for (float y = r.pos.y + 0.5f * std::min(SPRAY_STEP, r.size.y); y <= r.end().y + 1; y += SPRAY_STEP)
      for (float x = r.pos.x + 0.5f * std::min(SPRAY_STEP, r.size.x); x <= r.end().x + 1; x += SPRAY_STEP)
        for (DirtLayer* l : layers_) l->spray({x, y}, SPRAY_RADIUS, SPRAY_AMOUNT);
  }
  // Rows across r, back and forth, up to passes times, until done() holds before a pass.
  template <class Done>
  void scrub(Tool tool, Rect2 r, float radius, int passes, Done done) {
    float step = 0.9f * radius;
    int rows = std::max(1, static_cast<int>(std::ceil(r.size.y / step)));
    int segments = static_cast<int>(r.size.x / (0.6f * radius)) + 1;
    for (int pass = 0; pass < passes && !done(); ++pass) {
      press(tool, {r.pos.x, r.pos.y + 0.5f * step});
      for (int k = 0; k < rows; ++k) {
        float y = r.pos.y + (k + 0.5f) * r.size.y / rows;
        for (int s = 0; s <= segments; ++s) {
          float t = static_cast<float>(s) / segments;
          drag({k % 2 ? r.end().x - t * r.size.x : r.pos.x + t * r.size.x, y});
        }
      }
    }
  }

 private:
  ToolReach reach() const {
    auto it = REACH.find(tool_);
    return it == REACH.end() ? ToolReach{48, 0} : it->second;
  }
  void stamp(Vec2 p) {
    last_ = p;
    ToolReach t = reach();
    for (DirtLayer* l : layers_) {
      if (tool_ == Tool::uv) l->reveal(p, t.radius);
      else l->apply_tool(tool_, p, t.radius, t.strength);
    }
  }

  std::vector<DirtLayer*> layers_;
  Tool tool_ = Tool::hand;
  Vec2 last_;
};

void clean_zone(const LevelDesc& d, World& w, const std::string& zone) {
  std::vector<DirtLayer*> layers;
  for (auto& l : w.layers)
    if (l->zone == zone) layers.push_back(l.get());
  for (const auto& it : d.items) {
    if (it.zone != zone) continue;
    if (DirtLayer* l = w.find(it.reveals); l && !l->locked_by.empty()) l->unlock();
  }
  Hand hand(layers);
  auto first_tool = [](const DirtLayer* l) { return l->tools.empty() ? Tool::cloth : l->tools.front(); };
  auto radius_of = [](Tool t) { return REACH.count(t) ? REACH.at(t).radius : 48.0f; };
  for (DirtLayer* l : layers) {
    if (l->source || l->done) continue;
    if (l->is_hidden) hand.scrub(Tool::uv, l->rect, UV_SCRUB_RADIUS, 1, [] { return false; });
    if (l->needs_wet) hand.spray_taps(l->rect);
    Tool t = first_tool(l);
    hand.scrub(t, l->rect, radius_of(t), PASSES, [l] { return l->done; });
    if (DirtLayer* r = l->residue; r && !r->done) {
      Tool rt = first_tool(r);
      hand.scrub(rt, l->rect, radius_of(rt), PASSES, [r] { return r->done; });
    }
  }
  for (DirtLayer* l : layers) {
    if (l->done || l->is_locked()) continue;
    if (l->needs_wet) hand.spray_taps(l->rect.grow(30));
    Tool t = first_tool(l);
    hand.scrub(t, l->rect, radius_of(t), PASSES, [l] { return l->done; });
  }
}

}  // namespace

void check_bot_run(const LevelDesc& d, const ContentDir& content, bool verbose, std::vector<LevelProblem>& out) {
  content::mount_pack(content.root.string());
  World w = build(d);
  for (auto& l : w.layers) {
    if (!l->source && l->done && l->initial_sum <= 0 && !d.layer(l->id)->empty)
      out.push_back({"layers[" + l->id + "].tex", "starts without any dirt where the layer lies"});
  }
  for (const auto& z : d.zones) {
    clean_zone(d, w, z.id);
    for (auto& l : w.layers) {
      if (verbose && l->zone == z.id)
        std::printf("  [bot] %s/%s: %.0f dirty cells at the start, %s\n", z.id.c_str(), l->id.c_str(), l->initial_sum,
                    l->done ? "done" : "left dirty");
      if (l->zone != z.id || l->done) continue;
      int left = static_cast<int>(std::lround(100 * l->remaining()));
      out.push_back({"zones[" + z.id + "]", "the auto-play bot leaves layer \"" + l->id + "\" " +
                                                 std::to_string(left) + " % dirty"});
    }
  }
  content::unmount_pack(content.root.string());
}

}  // namespace mopli::levelcheck
