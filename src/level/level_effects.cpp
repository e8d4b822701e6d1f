#include "level/level_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/particles.h"

namespace mopli {

namespace {

constexpr float SPEED_MIN = 20, SPEED_MAX = 70;
constexpr float INWARD_MIN = 40, INWARD_MAX = 90;
constexpr float AT_ONCE = 0.9f;  // share of a burst released at once

constexpr float WET_SIZE = 2.3f;                    // drawn size per radius of the spray
constexpr float WET_SIZE_MIN = 0.8f, WET_SIZE_MAX = 1.15f;
constexpr float WET_JITTER = 0.15f;                 // placement, per radius
constexpr double WET_IN_SEC = 0.06, WET_STAY_SEC = 2.5, WET_STAY_RANDOM_SEC = 1.5, WET_OUT_SEC = 5.0;
constexpr double WET_WIPE_SEC = 0.22;
constexpr float WET_WIPE_REACH = 0.55f;             // of a mark's own radius
constexpr float WET_COVER_REACH = 1.2f;             // of a mark's own radius: films that overlap
constexpr std::array<std::string_view, WetMarks::MAX_SURFACE_RECTS> WET_CLIPS = {"clip_0", "clip_1", "clip_2", "clip_3"};

ParticleConfig config_for(const BurstLook& look, TexturePtr tex) {
  ParticleConfig c;
  c.amount = look.count;
  c.explosiveness = AT_ONCE;
  c.lifetime_sec = look.life_sec;
  c.shape = ParticleConfig::Shape::Disc;
  c.disc_radius = look.spread;
  c.spread_deg = 180;
  c.speed_min = SPEED_MIN;
  c.speed_max = SPEED_MAX;
  c.gravity = look.gravity;
  c.scale_min = 0.6f * look.scale;
  c.scale_max = 1.2f * look.scale;
  c.color = look.color;
  c.size = {float(tex->width()), float(tex->height())};
  c.texture = std::move(tex);
  return c;
}

}  // namespace

void burst(Node& parent, Vec2 at, const BurstLook& look) {
  TexturePtr tex = picture_texture(look.tex);
  if (!tex || look.count <= 0) return;
  ParticleConfig c = config_for(look, tex);
  if (!look.inward) {
    auto& e = parent.add<ParticleEmitter>(c);
    e.position = at;
    e.emit();
    return;
  }
  // Drawn in: each particle starts on the disc and heads for the centre, one emitter apiece
  // (the emitter's own directions do not depend on where a particle starts).
  Rng rng = Rng::unseeded();
  c.amount = 1;
  c.explosiveness = 1;
  c.shape = ParticleConfig::Shape::Point;
  c.spread_deg = 0;
  c.speed_min = INWARD_MIN;
  c.speed_max = INWARD_MAX;
  for (int i = 0; i < look.count; ++i) {
    auto a = static_cast<float>(rng.range(0, 2 * std::numbers::pi));
    float r = look.spread * std::sqrt(static_cast<float>(rng.next_unit()));
    Vec2 out{std::cos(a), std::sin(a)};
    c.direction = out * -1.0f;
    auto& e = parent.add<ParticleEmitter>(c);
    e.position = at + out * r;
    e.emit();
  }
}

WetMarks::WetMarks() : shader_(Shader::load("wet_mark")) {}

void WetMarks::stamp(Vec2 p, float radius, Rng& rng, std::span<const Rect2> surface) {
  TexturePtr tex = picture_texture("fx_wet_" + std::to_string(rng.range_int(0, 2)));
  if (!tex || !tree()) return;
  if (count() >= MAX_MARKS) {
    for (const auto& c : children())
      if (!c->is_queued_for_deletion()) {
        c->queue_free();
        break;
      }
  }
  float d = radius * WET_SIZE * static_cast<float>(rng.range(WET_SIZE_MIN, WET_SIZE_MAX));
  float k = d / float(std::max({tex->width(), tex->height(), 1}));
  float jx = static_cast<float>(rng.range(-WET_JITTER, WET_JITTER));
  float jy = static_cast<float>(rng.range(-WET_JITTER, WET_JITTER));
  Vec2 at = p + Vec2{jx, jy} * radius;
  // Left upright: the pictures' gloss is lit from the top left, like everything in the room.
  float peak = static_cast<float>(rng.range(0.8, 0.95)) * std::max(0.0f, 1 - _cover(at));
  auto& m = add<WetMark>(tex);
  m.centered = true;
  m.scale = {k, k};
  m.position = at;
  m.radius = d / 2;
  if (shader_ && !surface.empty()) {
    m.material = std::make_shared<Material>();
    m.material->shader = shader_;
    m.material->set("mark_pos", at - m.size * (k / 2));
    m.material->set("mark_size", m.size * k);
    for (size_t i = 0; i < MAX_SURFACE_RECTS; ++i) {
      Rect2 r = i < surface.size() ? surface[i] : Rect2{};
      m.material->set(WET_CLIPS[i], Color{r.pos.x, r.pos.y, r.size.x, r.size.y});
    }
  }
  m.modulate.a = 0;
  double stay = WET_STAY_SEC + rng.range(0, WET_STAY_RANDOM_SEC);
  Color& c = m.modulate;
  m.anim = tree()->animate(m, seq({to(&c, c.with_alpha(peak), WET_IN_SEC), wait(stay),
                                   to(&c, c.with_alpha(0), WET_OUT_SEC, ease_quad_in), call([&m] { m.queue_free(); })}));
}

float WetMarks::_cover(Vec2 p) const {
  float a = 0;
  for (const auto& c : children()) {
    auto* m = dynamic_cast<const WetMark*>(c.get());
    if (m && !m->wiped && !m->is_queued_for_deletion())
      a += m->modulate.a * std::max(0.0f, 1 - m->position.distance_to(p) / (WET_COVER_REACH * m->radius));
  }
  return a;
}

void WetMarks::wipe(Vec2 p, float radius) {
  for (const auto& c : children()) {
    auto* m = dynamic_cast<WetMark*>(c.get());
    if (!m || m->wiped || m->is_queued_for_deletion()) continue;
    if (m->position.distance_to(p) >= radius + WET_WIPE_REACH * m->radius) continue;
    m->wiped = true;
    tree()->stop_anim(m->anim);
    Color& col = m->modulate;
    m->anim = tree()->animate(*m, seq({to(&col, col.with_alpha(0), WET_WIPE_SEC), call([m] { m->queue_free(); })}));
  }
}

int WetMarks::count() const {
  return static_cast<int>(std::count_if(children().begin(), children().end(),
                                        [](const auto& c) { return !c->is_queued_for_deletion(); }));
}

}  // namespace mopli
