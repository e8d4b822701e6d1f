#include "platform/gfx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <unordered_map>

#include "platform/content.h"
#include "platform/worker_pool.h"

namespace mopli {

namespace {
size_t bytes_per_pixel(PixelFormat f) { return f == PixelFormat::R8 ? 1 : f == PixelFormat::RGB8 ? 3 : 4; }

// GL objects are released by the back end, which owns the context; it registers a deleter.
std::function<void(unsigned)>& texture_deleter() {
  static std::function<void(unsigned)> fn;
  return fn;
}
std::function<void(unsigned)>& program_deleter() {
  static std::function<void(unsigned)> fn;
  return fn;
}
std::function<void(Texture&)>& texture_uploader() {
  static std::function<void(Texture&)> fn;
  return fn;
}
}  // namespace

unsigned& gl_context_generation() {
  static unsigned gen = 0;
  return gen;
}

void set_gl_deleters(std::function<void(unsigned)> texture, std::function<void(unsigned)> program) {
  texture_deleter() = std::move(texture);
  program_deleter() = std::move(program);
}

void set_gl_uploader(std::function<void(Texture&)> upload) { texture_uploader() = std::move(upload); }

TexturePtr Texture::from_image(const Image& img) {
  if (img.empty()) return nullptr;
  return from_bytes(img.w, img.h, PixelFormat::RGBA8, img.rgba.data());
}

TexturePtr Texture::from_image(Image&& img) {
  if (img.empty() || img.rgba.size() != static_cast<size_t>(img.w) * img.h * 4) return from_image(img);
  auto t = std::make_shared<Texture>();
  t->w_ = img.w;
  t->h_ = img.h;
  t->data_ = std::move(img.rgba);
  return t;
}

TexturePtr Texture::from_bytes(int w, int h, PixelFormat fmt, const uint8_t* data) {
  if (w <= 0 || h <= 0) return nullptr;
  auto t = std::make_shared<Texture>();
  t->w_ = w;
  t->h_ = h;
  t->fmt_ = fmt;
  t->data_.assign(static_cast<size_t>(w) * h * bytes_per_pixel(fmt), 0);
  if (data) std::memcpy(t->data_.data(), data, t->data_.size());
  return t;
}

Texture::~Texture() {
  if (gl_id && gl_gen == gl_context_generation() && texture_deleter()) texture_deleter()(gl_id);
}

void Texture::update(const uint8_t* data) {
  std::memcpy(data_.data(), data, data_.size());
  dirty = true;
}

namespace {
std::unordered_map<std::string, TexturePtr>& picture_cache() {
  static std::unordered_map<std::string, TexturePtr> cache;
  return cache;
}

// Pictures handed to the worker pool and not collected yet; only the main loop touches this.
std::unordered_map<std::string, std::future<Image>>& pictures_decoding() {
  static std::unordered_map<std::string, std::future<Image>> decoding;
  return decoding;
}

// Hands the decode of a picture neither cached nor decoding to the pool; a missing file is
// cached as missing at once.
void start_decode(const std::string& name) {
  if (picture_cache().contains(name) || pictures_decoding().contains(name)) return;
  const std::string path = picture_path(name);
  auto bytes = content::read(path);  // the content archive stays on the main loop
  if (!bytes) {
    picture_cache()[name] = nullptr;
    return;
  }
  pictures_decoding()[name] =
      WorkerPool::shared().submit([bytes = std::move(*bytes), path] { return decode_image(bytes, path); });
}

// Waits for a picture's decode, if one runs, and caches it (uploaded at once when a GPU back
// end runs).
void collect_decode(const std::string& name) {
  auto it = pictures_decoding().find(name);
  if (it == pictures_decoding().end()) return;
  TexturePtr t = Texture::from_image(it->second.get());
  pictures_decoding().erase(it);
  if (t && texture_uploader()) texture_uploader()(*t);
  picture_cache()[name] = std::move(t);
}
}  // namespace

TexturePtr picture_texture(std::string_view name) {
  auto& cache = picture_cache();
  std::string key(name);
  collect_decode(key);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  TexturePtr t = Texture::from_image(load_picture(name));
  cache[key] = t;  // a missing picture is remembered as missing
  return t;
}

void start_decoding_pictures(const std::vector<std::string>& names) {
  for (const std::string& name : names) start_decode(name);
}

void prefetch_pictures(const std::vector<std::string>& names) {
  start_decoding_pictures(names);
  for (const std::string& name : names) collect_decode(name);
}

void clear_picture_cache() {
  for (auto& [name, decode] : pictures_decoding()) decode.wait();
  pictures_decoding().clear();
  picture_cache().clear();
}

ShaderPtr Shader::load(std::string_view name) {
  const std::string path = "shaders/" + std::string(name) + ".frag";
  auto src = content::read(path);
  if (!src) {
    static std::set<std::string> reported;
    if (reported.insert(path).second)
      std::fprintf(stderr, "[gfx] shader %s is missing; what it draws stays invisible\n", path.c_str());
    return nullptr;
  }
  return from_source(std::string(name), *src);
}

ShaderPtr Shader::from_source(std::string name, std::string frag_source) {
  auto s = std::make_shared<Shader>();
  s->name_ = std::move(name);
  s->source_ = std::move(frag_source);
  return s;
}

Shader::~Shader() {
  if (gl_program && gl_gen == gl_context_generation() && program_deleter()) program_deleter()(gl_program);
}

void DrawList::quad(const Rect2& rect, TexturePtr tex, Color color, Rect2 uv, MaterialPtr material, Blend blend) {
  DrawCmd c;
  c.xform = current_xform;
  c.rect = rect;
  c.uv = uv;
  c.texture = std::move(tex);
  c.material = std::move(material);
  c.color = current_color * color;
  c.blend = blend;
  c.layer = current_layer;
  if (c.color.a > 0.0f) cmds_.push_back(std::move(c));
}

void DrawList::sort_by_layer() {
  std::stable_sort(cmds_.begin(), cmds_.end(), [](const DrawCmd& a, const DrawCmd& b) { return a.layer < b.layer; });
}

}  // namespace mopli
