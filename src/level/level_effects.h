#pragma once
// Decorations of play in the level's world: one-shot particle bursts described by a look,
// and the wet marks the spray leaves, which fade by themselves or are wiped by a stroke.
// Both are only looks; what a tool does to the dirt lies in the layers' cells.
#include <span>
#include <string_view>

#include "platform/node.h"
#include "platform/rng.h"
#include "platform/scene_tree.h"
#include "platform/sprite.h"

namespace mopli {

// How a burst looks: `count` particles of the picture `tex` from a disc of radius `spread`,
// tinted `color` and fading out over `life_sec`, under `gravity`, scaled 0.6 to 1.2 × `scale`.
// They fly out at 20 to 70 pixels a second, or, `inward`, toward the centre at 40 to 90.
struct BurstLook {
  std::string_view tex;
  Color color;
  int count;
  float spread;
  float life_sec;
  Vec2 gravity;
  float scale;
  bool inward = false;
};

// Sets off a burst at `at` in the coordinates of `parent`, which owns it until its particles
// are gone. Nothing happens when the picture is missing.
void burst(Node& parent, Vec2 at, const BurstLook& look);

// The container of wet marks, oldest first, in the world's coordinates. A mark is one of the
// pictures "fx_wet_0" to "fx_wet_2", a darker, glossy film of water drawn 2.3 × the spray's
// radius across (± a random share); it fades in, stays a few seconds and fades out slowly, or
// quickly once wiped. A mark shows only on the surface it was left on (shader "wet_mark"), and
// a mark left over fresh ones only tops them up to one mark's darkness, so a held spray keeps
// the spot wet instead of darkening it into a stain.
class WetMarks : public Node {
 public:
  static constexpr int MAX_MARKS = 70;
  static constexpr int MAX_SURFACE_RECTS = 4;

  WetMarks();
  // Leaves a mark near p for a spray of the given radius, removing the oldest mark when
  // MAX_MARKS are there already; draws its randomness from rng. The mark shows only inside the
  // union of `surface` (world rectangles, the first MAX_SURFACE_RECTS); with none, all of it.
  void stamp(Vec2 p, float radius, Rng& rng, std::span<const Rect2> surface = {});
  // Wipes every mark whose centre lies within radius + 0.55 × its own radius of p.
  void wipe(Vec2 p, float radius);
  // Marks present, wiped ones still fading included.
  int count() const;

 private:
  // The opacity the marks already give p, each counted by how near its centre lies.
  float _cover(Vec2 p) const;
  ShaderPtr shader_;  // "wet_mark"; null when missing: marks are drawn unclipped
};

// One wet mark in WetMarks.
class WetMark : public Sprite {
 public:
  using Sprite::Sprite;
  float radius = 0;  // half its drawn size
  bool wiped = false;
  SceneTree::AnimId anim = 0;
};

}  // namespace mopli
