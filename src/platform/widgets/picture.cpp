/*
 * Works out where a texture lands in the widget and which part of it shows, then draws that as one
 * quad.
 */
#include "platform/widgets/picture.h"

#include <algorithm>

namespace mopli {

Picture::Picture() { filter = Filter::Ignore; }

Picture::Picture(TexturePtr tex, Fit f) : Picture() {
  texture = std::move(tex);
  fit = f;
}

void Picture::placement(Rect2& rect, Rect2& uv) const {
  rect = {{}, size};
  uv = {0, 0, 1, 1};
  if (!texture || texture->width() <= 0 || texture->height() <= 0 || fit == Fit::Stretch) return;
  Vec2 tex{float(texture->width()), float(texture->height())};
  float kx = size.x / tex.x, ky = size.y / tex.y;
  if (fit == Fit::Contain) {
    // A 200x100 texture in a 100x100 widget gets k = 0.5 and lands as 100x50 at (0, 25).
    float k = std::min(kx, ky);
    Vec2 s = tex * k;
    rect = {(size - s) * 0.5f, s};
  } else {
    float k = std::max(kx, ky);
    // The same texture here gets k = 1 and shows half its width, from u = 0.25.
    Vec2 shown{size.x / (tex.x * k), size.y / (tex.y * k)};  // fractions of the texture
    uv = {(Vec2{1, 1} - shown) * 0.5f, shown};
  }
}

void Picture::paint(Painter& p) {
  if (!texture) return;
  Rect2 r, uv;
  placement(r, uv);
  // Starting at the right edge with a negative width mirrors the picture.
  if (flip_h) uv = {{uv.end().x, uv.pos.y}, {-uv.size.x, uv.size.y}};
  p.quad(r, texture, {}, uv, nullptr, blend);
}

}  // namespace mopli
