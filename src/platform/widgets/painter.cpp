/*
 * Draws quads through a DrawList while trimming them to a clip rectangle held in local
 * coordinates. The constructor converts the screen clip through the list's current transform, so a
 * painter is valid only while that transform stands.
 */
#include "platform/widgets/painter.h"

#include <cmath>

namespace mopli {

namespace {

bool axis_aligned(const Xform& x) { return std::abs(x.b) < 1e-6f && std::abs(x.c) < 1e-6f; }

// A mirrored transform swaps the corners, so they are sorted again.
Rect2 from_corners(Vec2 a, Vec2 b) {
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo, hi - lo};
}

// Rectangles that merely touch do not overlap, and `out` is left untouched on false.
bool intersect(const Rect2& a, const Rect2& b, Rect2& out) {
  Vec2 lo{std::max(a.pos.x, b.pos.x), std::max(a.pos.y, b.pos.y)};
  Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
  if (hi.x <= lo.x || hi.y <= lo.y) return false;
  out = {lo, hi - lo};
  return true;
}

}  // namespace

Painter::Painter(DrawList& dl, const Rect2* clip) : dl_(&dl) {
  if (!clip) return;
  const Xform& x = dl.current_xform;
  if (!axis_aligned(x) || x.a == 0 || x.d == 0) return;
  Xform inv = x.inverse();
  clipping_ = true;
  clip_ = from_corners(inv.apply(clip->pos), inv.apply(clip->end()));
  // Judged on the original size, because sorting the corners would turn a negative size positive.
  empty_ = clip->size.x <= 0 || clip->size.y <= 0;
}

bool Painter::visible(const Rect2& local) const {
  Rect2 unused;
  return !empty_ && (!clipping_ || intersect(local, clip_, unused));
}

Painter Painter::clipped_to(const Rect2& local) const {
  Painter p = *this;
  if (!clipping_) {
    p.clipping_ = axis_aligned(dl_->current_xform);
    p.clip_ = local;
    return p;
  }
  if (!intersect(clip_, local, p.clip_)) p.empty_ = true;
  return p;
}

void Painter::quad(const Rect2& r, TexturePtr tex, Color color, Rect2 uv, MaterialPtr material, Blend blend) {
  if (empty_ || r.size.x <= 0 || r.size.y <= 0) return;
  if (!clipping_) {
    dl_->quad(r, std::move(tex), color, uv, std::move(material), blend);
    return;
  }
  Rect2 cut;
  if (!intersect(r, clip_, cut)) return;
  if (cut == r) {
    dl_->quad(r, std::move(tex), color, uv, std::move(material), blend);
    return;
  }
  // Texture coordinates follow the cut proportionally.
  auto frac = [&](Vec2 p) { return Vec2{(p.x - r.pos.x) / r.size.x, (p.y - r.pos.y) / r.size.y}; };
  // Cutting the left quarter off a 100 wide quad with uv 0 to 1 gives u0 = 0.25 and width 0.75.
  // Negative uv sizes work the same way.
  Vec2 f0 = frac(cut.pos), f1 = frac(cut.end());
  Vec2 u0 = uv.pos + uv.size * f0, u1 = uv.pos + uv.size * f1;
  dl_->quad(cut, std::move(tex), color, {u0, u1 - u0}, std::move(material), blend);
}

Vec2 Painter::snap(Vec2 local) const {
  const Xform& x = dl_->current_xform;
  // Only at scale 1 or -1 does a texture pixel match a screen pixel, so other scales are left
  // alone.
  if (!axis_aligned(x) || std::abs(std::abs(x.a) - 1) > 1e-3f || std::abs(std::abs(x.d) - 1) > 1e-3f) return local;
  Vec2 s = x.apply(local);
  Vec2 snapped{std::round(s.x), std::round(s.y)};
  // The screen offset goes back to local units; dividing by -1 turns its direction for mirrored
  // axes.
  return local + Vec2{(snapped.x - s.x) / x.a, (snapped.y - s.y) / x.d};
}

}  // namespace mopli
