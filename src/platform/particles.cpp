#include "platform/particles.h"

#include <cmath>
#include <numbers>

namespace mopli {

ParticleEmitter::ParticleEmitter(ParticleConfig c) : config(std::move(c)), rng_(Rng::unseeded()) {}

ParticleEmitter::Particle ParticleEmitter::spawn(float delay) {
  Particle p;
  p.delay = delay;
  switch (config.shape) {
    case ParticleConfig::Shape::Disc: {
      float a = static_cast<float>(rng_.range(0, 2 * std::numbers::pi));
      float r = config.disc_radius * std::sqrt(static_cast<float>(rng_.next_unit()));
      p.pos = {std::cos(a) * r, std::sin(a) * r};
      break;
    }
    case ParticleConfig::Shape::Box:
      p.pos = {static_cast<float>(rng_.range(-config.box_extents.x, config.box_extents.x)),
               static_cast<float>(rng_.range(-config.box_extents.y, config.box_extents.y))};
      break;
    case ParticleConfig::Shape::Point: break;
  }
  float base = std::atan2(config.direction.y, config.direction.x);
  float spread = config.spread_deg * std::numbers::pi_v<float> / 180;
  float ang = base + static_cast<float>(rng_.range(-spread, spread));
  float speed = static_cast<float>(rng_.range(config.speed_min, config.speed_max));
  p.vel = {std::cos(ang) * speed, std::sin(ang) * speed};
  p.scale = static_cast<float>(rng_.range(config.scale_min, config.scale_max));
  p.spin = static_cast<float>(rng_.range(config.spin_min, config.spin_max));
  p.live = true;
  return p;
}

void ParticleEmitter::emit() {
  emitted_ = true;
  int at_once = static_cast<int>(std::lround(config.amount * std::clamp(config.explosiveness, 0.0f, 1.0f)));
  float spread_time = config.lifetime_sec * 0.5f;
  int rest = config.amount - at_once;
  for (int i = 0; i < config.amount; ++i) {
    float delay = i < at_once || rest <= 0 ? 0 : spread_time * float(i - at_once + 1) / float(rest);
    parts_.push_back(spawn(delay));
  }
}

size_t ParticleEmitter::alive() const {
  size_t n = 0;
  for (const auto& p : parts_) n += p.live ? 1 : 0;
  return n;
}

void ParticleEmitter::process(double dt_sec) {
  auto dt = static_cast<float>(dt_sec);
  for (auto& p : parts_) {
    if (!p.live) continue;
    if (p.delay > 0) {
      p.delay -= dt;
      continue;
    }
    p.age += dt;
    p.vel += config.gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
    if (p.age >= config.lifetime_sec) p.live = false;
  }
  if (emitted_ && alive() == 0) queue_free();
}

void ParticleEmitter::draw(DrawList& dl) {
  Xform base = dl.current_xform;
  Color tint = dl.current_color;
  for (const auto& p : parts_) {
    if (!p.live || p.delay > 0) continue;
    float t = p.age / std::max(0.001f, config.lifetime_sec);
    Color c = config.color;
    if (config.fade_out) c.a *= 1 - t;
    Vec2 s = config.size * p.scale;
    dl.current_xform = base * Xform::translate(p.pos) * Xform::rotate(p.angle);
    dl.current_color = tint;
    dl.quad({s * -0.5f, s}, config.texture, c, {0, 0, 1, 1}, nullptr, config.blend);
  }
  dl.current_xform = base;
  dl.current_color = tint;
}

}  // namespace mopli
