#include "platform/text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/content.h"
#include "platform/user_dir.h"

namespace mopli {

namespace {

// Every weight is drawn from one face; the heavier ones grow its strokes. Characters the face
// lacks (check marks, stars, arrows) come from the symbol face, on the same baseline.
enum Face { MAIN, SYMBOLS };
constexpr const char* FACE_FILES[] = {"fonts/Quicksand-Medium.ttf", "fonts/DejaVuSans.ttf"};
constexpr float EMBOLDEN[] = {0.0f, 0.55f, 1.0f};  // regular, bold, black
// Faces with Vietnamese that systems commonly have (Debian, Android), tried in order when a
// packaged face is missing or broken.
constexpr const char* SYSTEM_FACES[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};

struct FontKey {
  int face, size_px, outline_px;
  auto operator<=>(const FontKey&) const = default;
};

class Fonts {
 public:
  ~Fonts() {
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
  }
  TTF_Font* get(Face face, float size, int outline_px) {
    if (!ready_) ready_ = TTF_Init() == 0;
    if (!ready_) return nullptr;
    FontKey key{face, std::max(1, static_cast<int>(std::lround(size))), outline_px};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string& bytes = file(face);
    if (!bytes.empty()) {
      f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, key.size_px);
      if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline_px > 0) TTF_SetFontOutline(f, outline_px);
      }
    }
    fonts_[key] = f;
    return f;
  }

 private:
  // The face's file, or a system face standing in for it, each said in one line; empty when
  // there is none (texts stay blank).
  const std::string& file(Face face) {
    File& f = files_[face];
    if (f.tried) return f.bytes;
    f.tried = true;
    const char* packaged = FACE_FILES[face];
    auto data = content::read(packaged);
    if (data && opens(*data)) return f.bytes = std::move(*data);
    const char* fault = data ? "cannot be read as a font" : "is missing";
    for (const char* path : SYSTEM_FACES) {
      auto system = user_dir::read(path);
      if (!system || !opens(*system)) continue;
      std::fprintf(stderr, "[text] font %s %s; using %s instead\n", packaged, fault, path);
      return f.bytes = std::move(*system);
    }
    std::fprintf(stderr, "[text] font %s %s and no system font stands in; texts stay blank\n", packaged, fault);
    return f.bytes;
  }
  static bool opens(const std::string& bytes) {
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 16);
    if (font) TTF_CloseFont(font);
    return font != nullptr;
  }
  struct File {
    bool tried = false;
    std::string bytes;  // must outlive the fonts reading it
  };
  bool ready_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  File files_[2];
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

// Growth of every stroke on each side, in pixels.
float embolden_radius(const TextStyle& s) { return embolden_strength(s.weight) * s.size / 32.0f; }
int outline_px(const TextStyle& s) {
  return s.outline > 0 ? static_cast<int>(std::lround(s.outline + embolden_radius(s))) : 0;
}

// A stretch of text drawn with one face.
struct Run {
  Face face;
  std::string text;
};

// Splits text into runs of the main face and of the symbol face (for characters only it has).
std::vector<Run> runs_of(std::string_view s, float size) {
  TTF_Font* main = fonts().get(MAIN, size, 0);
  TTF_Font* symbols = nullptr;
  std::vector<Run> runs;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    n = std::min(n, s.size() - i);
    Face face = MAIN;
    if (b >= 0x80 && n > 1) {
      Uint32 cp = b & (0x7F >> n);
      for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      if (main && !TTF_GlyphIsProvided32(main, cp)) {
        if (!symbols) symbols = fonts().get(SYMBOLS, size, 0);
        if (symbols && TTF_GlyphIsProvided32(symbols, cp)) face = SYMBOLS;
      }
    }
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text.append(s.substr(i, n));
    i += n;
  }
  return runs;
}

int run_width(const Run& r, float size) {
  TTF_Font* f = fonts().get(r.face, size, 0);
  int w = 0, h = 0;
  if (f && !r.text.empty()) TTF_SizeUTF8(f, r.text.c_str(), &w, &h);
  return w;
}

// How far a face's glyphs sit below the main face's top, so both share one baseline.
int baseline_shift(Face face, float size) {
  TTF_Font* main = fonts().get(MAIN, size, 0);
  TTF_Font* f = fonts().get(face, size, 0);
  return main && f ? TTF_FontAscent(main) - TTF_FontAscent(f) : 0;
}

// The alpha of a surface rendered in white, placed at (x, y) of a w-wide buffer.
void copy_alpha(std::vector<float>& dst, int w, int h, SDL_Surface* src, int x, int y) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  for (int sy = 0; sy < s->h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= h) continue;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + sy * s->pitch;
    for (int sx = 0; sx < s->w; ++sx) {
      int dx = x + sx;
      if (dx >= 0 && dx < w) dst[static_cast<size_t>(dy) * w + dx] = row[sx * 4 + 3] / 255.0f;
    }
  }
  SDL_FreeSurface(s);
}

// Grows an anti-aliased shape by r pixels: an edge pixel's coverage reads as its distance to
// the outline, so coverage a at distance d counts as a + r - d.
std::vector<float> dilate(const std::vector<float>& a, int w, int h, float r) {
  if (r <= 0) return a;
  const int k = static_cast<int>(std::ceil(r + 1));
  struct Tap {
    int dx, dy;
    float gain;  // r - distance
  };
  std::vector<Tap> taps;
  for (int dy = -k; dy <= k; ++dy)
    for (int dx = -k; dx <= k; ++dx) {
      float d = std::sqrt(float(dx * dx + dy * dy));
      if (d < r + 1) taps.push_back({dx, dy, r - d});
    }
  std::vector<float> out(a.size(), 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float best = 0;
      for (const Tap& t : taps) {
        int xx = x + t.dx, yy = y + t.dy;
        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
        float v = a[static_cast<size_t>(yy) * w + xx];
        if (v > 0) best = std::max(best, std::min(1.0f, v + t.gain));
      }
      out[static_cast<size_t>(y) * w + x] = best;
    }
  return out;
}

// Paints a colour with per-pixel coverage over the picture (straight alpha).
void paint(Image& img, const std::vector<float>& cover, Color c) {
  for (size_t i = 0; i < cover.size(); ++i) {
    float sa = cover[i] * c.a;
    if (sa <= 0) continue;
    uint8_t* d = &img.rgba[i * 4];
    float da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    const float src[3] = {c.r * 255, c.g * 255, c.b * 255};
    for (int ch = 0; ch < 3; ++ch)
      d[ch] = static_cast<uint8_t>(std::lround(std::clamp((src[ch] * sa + d[ch] * da * (1 - sa)) / oa, 0.0f, 255.0f)));
    d[3] = static_cast<uint8_t>(std::lround(oa * 255));
  }
}

// Coverage of the runs drawn with the given outline, the first starting at (x, y).
void render_cover(std::vector<float>& cover, int w, int h, const std::vector<Run>& runs, float size, int outline, int x,
                  int y) {
  for (const Run& r : runs) {
    TTF_Font* f = fonts().get(r.face, size, outline);
    if (!f || r.text.empty()) continue;
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255})) {
      copy_alpha(cover, w, h, surf, x, y + baseline_shift(r.face, size));
      SDL_FreeSurface(surf);
    }
    x += run_width(r, size);
  }
}

}  // namespace

float embolden_strength(FontWeight w) { return EMBOLDEN[static_cast<int>(w)]; }

int text_pad(const TextStyle& s) {
  return std::max(static_cast<int>(std::ceil(embolden_radius(s) - 1e-4f)), outline_px(s));
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WidthTable = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

// Shaped width of a text at a size, remembered: layout measures the same words again and
// again. Every weight shares the face's advances (emboldening only grows the strokes).
int shaped_width(std::string_view utf8, float size) {
  static std::map<long, WidthTable> tables;  // by size in pixels
  WidthTable& table = tables[std::lround(size)];
  if (auto it = table.find(utf8); it != table.end()) return it->second;
  int w = 0;
  for (const Run& r : runs_of(utf8, size)) w += run_width(r, size);
  if (table.size() > 4096) table.clear();
  table.emplace(std::string(utf8), w);
  return w;
}

Vec2 text_size(std::string_view utf8, const TextStyle& style) {
  if (!fonts().get(MAIN, style.size, 0)) return {};
  int w = utf8.empty() ? 0 : shaped_width(utf8, style.size);
  return {static_cast<float>(w > 0 ? w + 2 * text_pad(style) : 0), line_height(style)};
}

float line_height(const TextStyle& style) {
  TTF_Font* f = fonts().get(MAIN, style.size, 0);
  if (!f) return 0;
  return static_cast<float>(TTF_FontHeight(f) + 2 * text_pad(style));
}

float line_advance(const TextStyle& style) {
  TTF_Font* f = fonts().get(MAIN, style.size, 0);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.0f;
}

Image render_text(std::string_view utf8, const TextStyle& style) {
  Image img;
  Vec2 size = text_size(utf8, style);
  if (utf8.empty() || size.x <= 0) return img;
  img.w = static_cast<int>(size.x);
  img.h = static_cast<int>(size.y);
  img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
  std::vector<Run> runs = runs_of(utf8, style.size);
  const int pad = text_pad(style), outline = outline_px(style);
  const size_t n = static_cast<size_t>(img.w) * img.h;
  if (outline > 0) {
    std::vector<float> ring(n, 0.0f);
    render_cover(ring, img.w, img.h, runs, style.size, outline, pad - outline, pad - outline);
    paint(img, ring, style.outline_color);
  }
  std::vector<float> body(n, 0.0f);
  render_cover(body, img.w, img.h, runs, style.size, 0, pad, pad);
  paint(img, dilate(body, img.w, img.h, embolden_radius(style)), style.color);
  return img;
}

namespace {
// Text textures by everything that changes their pixels, the most recently asked for first.
struct TextCache {
  using Entry = std::pair<std::string, TexturePtr>;
  std::list<Entry> lru;
  std::unordered_map<std::string, std::list<Entry>::iterator> index;

  // Bytes of the textures only the cache holds; a texture a label still shows costs nothing more.
  size_t unheld_bytes() const {
    size_t n = 0;
    for (const auto& [key, t] : lru)
      if (t.use_count() == 1) n += t->byte_size();
    return n;
  }
  // Drops the least recently used unheld textures (and their GPU copies) beyond the budget.
  void trim() {
    size_t unheld = unheld_bytes();
    for (auto it = lru.end(); unheld > TEXT_CACHE_BUDGET && it != lru.begin();) {
      --it;
      if (it->second.use_count() != 1) continue;
      unheld -= it->second->byte_size();
      index.erase(it->first);
      it = lru.erase(it);
    }
  }
};

TextCache& text_cache() {
  static TextCache cache;
  return cache;
}
}  // namespace

TexturePtr text_texture(std::string_view utf8, const TextStyle& style) {
  TextCache& cache = text_cache();
  char key_tail[160];
  std::snprintf(key_tail, sizeof key_tail, "|%d|%.2f|%.3f,%.3f,%.3f,%.3f|%.2f|%.3f,%.3f,%.3f,%.3f",
                static_cast<int>(style.weight), style.size, style.color.r, style.color.g, style.color.b, style.color.a,
                style.outline, style.outline_color.r, style.outline_color.g, style.outline_color.b,
                style.outline_color.a);
  std::string key = std::string(utf8) + key_tail;
  if (auto it = cache.index.find(key); it != cache.index.end()) {
    cache.lru.splice(cache.lru.begin(), cache.lru, it->second);
    return it->second->second;
  }
  TexturePtr t = Texture::from_image(render_text(utf8, style));
  if (!t) return nullptr;  // empty text: nothing to keep
  t->make_droppable([text = std::string(utf8), style] { return render_text(text, style); }, false);
  cache.lru.emplace_front(key, t);
  cache.index[key] = cache.lru.begin();
  cache.trim();
  return t;
}

size_t text_cache_unheld_bytes() { return text_cache().unheld_bytes(); }

}  // namespace mopli
