// Building a dirt layer (grid size, clip, shape, initial fill), its mask and its drawing.
#include "dirt/dirt_layer.h"

#include <algorithm>
#include <cmath>

#include "dirt/dirt_shape.h"
#include "platform/str_hash.h"

namespace mopli {

namespace {

constexpr double FILL_ALPHA = 0.18;       // mean picture opacity from which a cell starts dirty
constexpr double CLIP_ALPHA_LO = 0.55;    // prop opacity up to this counts as outside
constexpr double CLIP_ALPHA_SPAN = 0.35;  // ... and from LO + SPAN on as fully inside
constexpr double CLIP_KEEP = 0.55;        // mean clip coverage a cell needs to keep its surface
// Soft fade at the rectangle's border in the shader, as a share of its shorter side. GLSL ES
// has no uniform initialisers, and layers share the shader program (whose uniforms keep the
// last layer's values), so every layer sets all its parameters, defaults included.
constexpr float SHADER_EDGE_FADE = 0.02f;
constexpr float FILL_OFFSETS[4][2] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};

}  // namespace

int DirtLayer::cells_for(float size_px) {
  double n = std::ceil(static_cast<double>(size_px) / CELL);
  if (!(n >= MIN_CELLS)) return MIN_CELLS;  // also catches NaN
  return static_cast<int>(std::min<double>(n, MAX_CELLS));
}

void DirtLayer::setup(const LevelLayer& cfg, Rect2 world_rect, TexturePtr texture, TexturePtr noise,
                      ShaderPtr shader, TexturePtr clip_img, Rect2 clip_rect, bool clip_flip,
                      const std::vector<Vec2>& poly) {
  id = cfg.id;
  zone = cfg.zone;
  label = cfg.label;
  material_kind = cfg.material;
  tools = cfg.tools;
  hardness = cfg.hardness;
  needs_wet = cfg.needs_wet;
  locked_by = cfg.locked_by;
  is_hidden = cfg.hidden;
  fall_gain = cfg.fall_gain;
  rect = world_rect;
  tex = std::move(texture);
  _rng.set_seed(str_hash(id));
  _alloc(cells_for(rect.size.x), cells_for(rect.size.y));

  material = std::make_shared<Material>();
  material->shader = std::move(shader);
  uv_offset = cfg.uv_offset;
  Vec2 tile = cfg.tile_for(rect.size);
  if (tex) tex->repeat = true;
  material->set("tile", tile);
  material->set("noise_tex", noise);
  material->set("uv_offset", uv_offset);
  material->set("hidden_layer", is_hidden);
  material->set("mask_tex", _mask);
  material->set("opacity", 1.0f);
  material->set("edge_fade", SHADER_EDGE_FADE);
  material->set("use_clip", false);

  edge_px = cfg.edge_px_for(rect.size);
  coverage = cfg.coverage_value();

  noise_seed = {static_cast<float>(frac(str_hash(id) * 0.6180339)),
                static_cast<float>(frac(str_hash(id + "y") * 0.4142135))};
  _noise_img = std::move(noise);
  if (_noise_img) {
    _noise_img->repeat = true;
    _noise_img->linear = true;
  }
  material->set("rect_size", rect.size);
  material->set("edge_px", static_cast<float>(edge_px));
  material->set("coverage", static_cast<float>(coverage));
  material->set("noise_seed", noise_seed);

  _build_clip(cfg.shape == "ellipse", clip_img.get(), clip_rect, clip_flip, poly);
  _apply_shape();
  if (!cfg.empty) _init_from_texture(tile, cfg.density);
  initial_sum = peak_sum = total;
  done = total <= 0;
  _write_all();
}

void DirtLayer::_alloc(int w, int h) {
  gw = w;
  gh = h;
  size_t n = static_cast<size_t>(gw) * gh;
  amount.assign(n, 0.0f);
  wet.assign(n, 0.0f);
  revealed.assign(n, 0.0f);
  surface.assign(n, 1);
  _bytes.assign(n * 3, 0);
  _wet_cells.clear();
  total = 0;
  _mask = Texture::from_bytes(gw, gh, PixelFormat::RGB8, _bytes.data());
}

bool DirtLayer::_build_clip(bool by_ellipse, const Texture* clip_img, Rect2 clip_rect, bool clip_flip,
                            const std::vector<Vec2>& poly) {
  bool by_prop = clip_img && clip_img->width() > 0 && clip_img->height() > 0 && clip_rect.size.x > 0 &&
                 clip_rect.size.y > 0;
  bool by_poly = poly.size() >= 3;
  if (!by_prop && !by_poly && !by_ellipse) return false;

  int cw = CLIP_RES * gw, ch = CLIP_RES * gh;
  std::vector<uint8_t> bytes(static_cast<size_t>(cw) * ch);
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      double u = (x + 0.5) / cw, v = (y + 0.5) / ch;
      Vec2 wp(static_cast<float>(rect.pos.x + u * rect.size.x), static_cast<float>(rect.pos.y + v * rect.size.y));
      double a = 1;
      if (by_prop) {
        double cu = (wp.x - clip_rect.pos.x) / clip_rect.size.x, cv = (wp.y - clip_rect.pos.y) / clip_rect.size.y;
        if (clip_flip) cu = 1 - cu;
        if (cu < 0 || cu >= 1 || cv < 0 || cv >= 1) {
          a = 0;
        } else {
          int px = static_cast<int>(cu * clip_img->width()), py = static_cast<int>(cv * clip_img->height());
          double alpha = pixel_channel(*clip_img, px, py, 3);
          a = std::clamp((alpha - CLIP_ALPHA_LO) / CLIP_ALPHA_SPAN, 0.0, 1.0);
        }
      }
      if (by_poly && a > 0 && !point_in_polygon(wp, poly)) a = 0;
      if (by_ellipse && a > 0) {
        double d = 2 * std::hypot(u - 0.5, v - 0.5);
        a *= std::clamp((1 - d) * 5, 0.0, 1.0);
      }
      bytes[static_cast<size_t>(y) * cw + x] = static_cast<uint8_t>(a * 255);
    }
  }

  constexpr double keep = 255.0 * CLIP_RES * CLIP_RES * CLIP_KEEP;
  for (int cy = 0; cy < gh; ++cy) {
    for (int cx = 0; cx < gw; ++cx) {
      int sum = 0;
      for (int sy = 0; sy < CLIP_RES; ++sy)
        for (int sx = 0; sx < CLIP_RES; ++sx)
          sum += bytes[static_cast<size_t>(cy * CLIP_RES + sy) * cw + cx * CLIP_RES + sx];
      surface[static_cast<size_t>(cy) * gw + cx] = sum > keep ? 1 : 0;
    }
  }
  _clip_tex = Texture::from_bytes(cw, ch, PixelFormat::R8, bytes.data());
  material->set("clip_tex", _clip_tex);
  material->set("use_clip", true);
  return true;
}

void DirtLayer::_apply_shape() {
  if (edge_px <= 0 && coverage >= 0.999) return;
  ShapeInputs in{_noise_img.get(), rect.size.x, rect.size.y, edge_px, coverage, noise_seed.x, noise_seed.y};
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      size_t i = static_cast<size_t>(y) * gw + x;
      if (surface[i] && shape_at(in, (x + 0.5) / gw, (y + 0.5) / gh) < 0.5) surface[i] = 0;
    }
  }
}

void DirtLayer::_init_from_texture(Vec2 tile, double density) {
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
  int wt = tex->width(), ht = tex->height();
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      size_t i = static_cast<size_t>(y) * gw + x;
      if (!surface[i]) continue;
      double u = (x + 0.5) / gw, v = (y + 0.5) / gh, sum = 0;
      for (const auto& o : FILL_OFFSETS) {
        double su = frac((u + o[0] / gw) * tile.x + uv_offset.x);
        double sv = frac((v + o[1] / gh) * tile.y + uv_offset.y);
        sum += pixel_channel(*tex, static_cast<int>(su * (wt - 1)), static_cast<int>(sv * (ht - 1)), 3);
      }
      if (sum / 4 * density > FILL_ALPHA) {
        amount[i] = 1;
        total += 1;
      }
    }
  }
}

void DirtLayer::share_grid(const DirtLayer& src) {
  _alloc(src.gw, src.gh);
  edge_px = 0;
  coverage = 1;
  material->set("edge_px", 0.0f);
  material->set("coverage", 1.0f);
  surface = src.surface;
  if (src._clip_tex) {
    _clip_tex = src._clip_tex;
    material->set("clip_tex", _clip_tex);
    material->set("use_clip", true);
    material->set("edge_fade", 0.0f);
  }
  material->set("mask_tex", _mask);
  _write_all();
}

void DirtLayer::_write_all() {
  for (int i = 0, n = gw * gh; i < n; ++i) _write_cell(i);
}

void DirtLayer::draw(DrawList& dl) {
  // A clean layer draws nothing visible; skipping it saves the fill.
  if (!tex || !material || (total <= 0 && _fade_left <= 0)) return;
  dl.quad(rect, tex, Color{}, {0, 0, 1, 1}, material);
}

}  // namespace mopli
