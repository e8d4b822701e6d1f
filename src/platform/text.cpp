#include "platform/text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/content.h"

namespace mopli {

namespace {

// Regular and bold come from their own font files; black is the bold file emboldened further
// by an outline of its own colour.
constexpr const char* FONT_FILES[] = {"fonts/Quicksand-Medium.ttf", "fonts/Quicksand-Bold.ttf",
                                      "fonts/Quicksand-Bold.ttf"};
constexpr float BLACK_EMBOLDEN = 0.035f;  // of the font size

struct FontKey {
  int weight, size_px, outline_px;
  auto operator<=>(const FontKey&) const = default;
};

class Fonts {
 public:
  ~Fonts() {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
  }
  TTF_Font* get(FontWeight w, float size, int outline_px) {
    if (!ready_) ready_ = TTF_Init() == 0;
    if (!ready_) return nullptr;
    FontKey key{static_cast<int>(w), std::max(1, static_cast<int>(std::lround(size))), outline_px};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string& bytes = file_bytes(FONT_FILES[key.weight]);
    TTF_Font* f = nullptr;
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
  std::string& file_bytes(const char* path) {
    auto& b = files_[path];
    if (b.empty()) {
      if (auto data = content::read(path)) b = std::move(*data);
      else std::fprintf(stderr, "[text] missing font %s\n", path);
    }
    return b;
  }
  bool ready_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::string> files_;  // must outlive the fonts reading them
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

int embolden_px(const TextStyle& s) {
  return s.weight == FontWeight::Black ? std::max(1, static_cast<int>(std::lround(s.size * BLACK_EMBOLDEN))) : 0;
}
int outline_px(const TextStyle& s) { return static_cast<int>(std::lround(std::max(0.0f, s.outline))); }

SDL_Color sdl_color(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

// Draws src over dst at (x, y) with straight alpha, both RGBA32.
void blend_over(Image& dst, SDL_Surface* src, int x, int y, float alpha) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  for (int sy = 0; sy < s->h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + sy * s->pitch;
    for (int sx = 0; sx < s->w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const uint8_t* p = row + sx * 4;
      uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * dst.w + dx) * 4];
      float sa = p[3] / 255.0f * alpha, da = d[3] / 255.0f;
      float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((p[c] * sa + d[c] * da * (1 - sa)) / oa);
      d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_FreeSurface(s);
}

}  // namespace

Vec2 text_size(std::string_view utf8, const TextStyle& style) {
  int pad = embolden_px(style) + outline_px(style);
  TTF_Font* f = fonts().get(style.weight, style.size, 0);
  if (!f) return {};
  int w = 0, h = 0;
  std::string s(utf8);
  if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return {static_cast<float>(w + 2 * pad), line_height(style)};
}

float line_height(const TextStyle& style) {
  TTF_Font* f = fonts().get(style.weight, style.size, 0);
  if (!f) return 0;
  return static_cast<float>(TTF_FontHeight(f) + 2 * (embolden_px(style) + outline_px(style)));
}

Image render_text(std::string_view utf8, const TextStyle& style) {
  Image img;
  if (utf8.empty()) return img;
  Vec2 size = text_size(utf8, style);
  if (size.x <= 0) return img;
  img.w = static_cast<int>(size.x);
  img.h = static_cast<int>(size.y);
  img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
  std::string s(utf8);
  int bold = embolden_px(style), outline = outline_px(style);
  auto layer = [&](int grow, Color c, int offset) {
    TTF_Font* f = fonts().get(style.weight, style.size, grow);
    if (!f) return;
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), sdl_color(c))) {
      blend_over(img, surf, offset, offset, c.a);
      SDL_FreeSurface(surf);
    }
  };
  if (outline > 0) layer(outline + bold, style.outline_color, 0);
  if (bold > 0) layer(bold, style.color, outline);
  layer(0, style.color, outline + bold);
  return img;
}

TexturePtr text_texture(std::string_view utf8, const TextStyle& style) {
  // A small cache keyed by everything that changes the pixels; old entries drop out.
  static std::list<std::pair<std::string, TexturePtr>> lru;
  static std::unordered_map<std::string, std::list<std::pair<std::string, TexturePtr>>::iterator> index;
  char key_tail[160];
  std::snprintf(key_tail, sizeof key_tail, "|%d|%.2f|%.3f,%.3f,%.3f,%.3f|%.2f|%.3f,%.3f,%.3f,%.3f",
                static_cast<int>(style.weight), style.size, style.color.r, style.color.g, style.color.b, style.color.a,
                style.outline, style.outline_color.r, style.outline_color.g, style.outline_color.b,
                style.outline_color.a);
  std::string key = std::string(utf8) + key_tail;
  if (auto it = index.find(key); it != index.end()) {
    lru.splice(lru.begin(), lru, it->second);
    return it->second->second;
  }
  TexturePtr t = Texture::from_image(render_text(utf8, style));
  lru.emplace_front(key, t);
  index[key] = lru.begin();
  if (lru.size() > 512) {
    index.erase(lru.back().first);
    lru.pop_back();
  }
  return t;
}

}  // namespace mopli
