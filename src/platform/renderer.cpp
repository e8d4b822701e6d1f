#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

namespace mopli {

double quad_screen_area(const DrawCmd& c, Vec2 logical) {
  Vec2 p[4] = {c.xform.apply(c.rect.pos), c.xform.apply({c.rect.end().x, c.rect.pos.y}), c.xform.apply(c.rect.end()),
               c.xform.apply({c.rect.pos.x, c.rect.end().y})};
  double area = std::abs((p[1] - p[0]).x * (p[3] - p[0]).y - (p[1] - p[0]).y * (p[3] - p[0]).x);
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  double box = double(x1 - x0) * (y1 - y0);
  if (box <= 0) return 0;
  double cw = std::max(0.0f, std::min(x1, logical.x) - std::max(x0, 0.0f));
  double ch = std::max(0.0f, std::min(y1, logical.y) - std::max(y0, 0.0f));
  return area * (cw * ch / box);
}

void Renderer::count(const DrawList& dl, Vec2 logical) {
  stats_ = {};
  stats_.screen_px = double(logical.x) * logical.y;
  for (const auto& c : dl.cmds()) stats_.fill_px += quad_screen_area(c, logical);
  stats_.quads = static_cast<int>(dl.cmds().size());
}

namespace {
class NullRenderer : public Renderer {
 public:
  bool is_null() const override { return true; }
  // Nothing is drawn: once in a frame, a droppable texture's CPU copy has no use left, as
  // after an upload.
  void draw(const DrawList& dl, Vec2 logical, int, int, Color) override {
    count(dl, logical);
    for (const DrawCmd& c : dl.cmds()) {
      if (c.texture) c.texture->drop_pixels();
      if (!c.material) continue;
      for (const auto& [name, value] : c.material->params)
        if (auto* t = std::get_if<TexturePtr>(&value); t && *t) (*t)->drop_pixels();
    }
  }
  Image capture() override { return {}; }
};
}  // namespace

std::unique_ptr<Renderer> make_null_renderer() { return std::make_unique<NullRenderer>(); }

}  // namespace mopli
