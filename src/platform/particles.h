#pragma once
// One-shot CPU particle emitter. emit() releases `amount` particles (a share at once, the rest
// spread over the first half of the lifetime); the node frees itself once the last is gone.
#include <vector>

#include "platform/gfx.h"
#include "platform/node.h"
#include "platform/rng.h"

namespace mopli {

struct ParticleConfig {
  int amount = 16;
  float explosiveness = 1;      // share released at once
  float lifetime_sec = 0.8f;
  enum class Shape { Point, Disc, Box } shape = Shape::Point;
  float disc_radius = 0;
  Vec2 box_extents;             // half sizes
  Vec2 direction{0, -1};
  float spread_deg = 45;
  float speed_min = 100, speed_max = 200;
  Vec2 gravity{0, 400};
  float scale_min = 1, scale_max = 1;
  Color color;
  bool fade_out = true;         // alpha falls to 0 over the lifetime
  float spin_min = 0, spin_max = 0;  // radians per second
  Vec2 size{16, 16};            // drawn size of one particle at scale 1
  TexturePtr texture;
  Blend blend = Blend::Alpha;
};

class ParticleEmitter : public Node {
 public:
  explicit ParticleEmitter(ParticleConfig c);
  ParticleConfig config;
  void emit();
  size_t alive() const;

  void process(double dt_sec) override;
  void draw(DrawList& dl) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, delay = 0, scale = 1, spin = 0, angle = 0;
    bool live = false;
  };
  Particle spawn(float delay);
  std::vector<Particle> parts_;
  Rng rng_;
  bool emitted_ = false;
};

}  // namespace mopli
