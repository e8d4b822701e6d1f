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

size_t Texture::byte_size() const { return static_cast<size_t>(w_) * h_ * bytes_per_pixel(fmt_); }

void Texture::update(const uint8_t* data) {
  remake_ = nullptr;
  data_.resize(byte_size());
  std::memcpy(data_.data(), data, data_.size());
  dirty = true;
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (!data_.empty() || !remake_) return data_;
  Image img = remake_();
  if (img.w == w_ && img.h == h_ && img.rgba.size() == byte_size()) {
    data_ = std::move(img.rgba);
  } else {  // the file changed under the cache: transparent rather than a wrong size
    std::fprintf(stderr, "[gfx] a %dx%d texture could not be made again; it stays transparent\n", w_, h_);
    data_.assign(byte_size(), 0);
  }
  return data_;
}

uint8_t Texture::alpha_at(int x, int y) const {
  if (fmt_ != PixelFormat::RGBA8 || x < 0 || y < 0 || x >= w_ || y >= h_) return fmt_ == PixelFormat::RGBA8 ? 0 : 255;
  const size_t i = static_cast<size_t>(y) * w_ + x;
  if (!data_.empty()) return data_[i * 4 + 3];
  if (keep_alpha_) return alpha_.empty() ? 255 : alpha_[i];
  return pixels()[i * 4 + 3];
}

void Texture::make_droppable(std::function<Image()> remake, bool keep_alpha) {
  remake_ = std::move(remake);
  keep_alpha_ = keep_alpha && fmt_ == PixelFormat::RGBA8;
}

void Texture::drop_pixels() {
  if (!remake_ || data_.empty()) return;
  if (keep_alpha_ && alpha_.empty()) {
    const size_t n = static_cast<size_t>(w_) * h_;
    bool opaque = true;
    for (size_t i = 0; i < n && opaque; ++i) opaque = data_[i * 4 + 3] == 255;
    if (!opaque) {
      alpha_.resize(n);
      for (size_t i = 0; i < n; ++i) alpha_[i] = data_[i * 4 + 3];
    }
  }
  std::vector<uint8_t>().swap(data_);
}

namespace {
// The cached pictures by name, with their last use; a missing picture is remembered as null.
struct CachedPicture {
  TexturePtr texture;
  uint64_t used = 0;
};

struct PictureCache {
  std::unordered_map<std::string, CachedPicture> entries;
  uint64_t clock = 0;
  size_t bytes = 0;

  TexturePtr* find(const std::string& name) {
    auto it = entries.find(name);
    if (it == entries.end()) return nullptr;
    it->second.used = ++clock;
    return &it->second.texture;
  }
  void put(const std::string& name, TexturePtr t) {
    CachedPicture& e = entries[name];
    if (e.texture) bytes -= e.texture->byte_size();
    if (t) bytes += t->byte_size();
    e = {std::move(t), ++clock};
    trim();
  }
  // Drops the least recently used pictures nobody else holds until the rest fit the budget.
  void trim() {
    while (bytes > PICTURE_CACHE_BUDGET) {
      auto oldest = entries.end();
      for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.texture && it->second.texture.use_count() == 1 &&
            (oldest == entries.end() || it->second.used < oldest->second.used))
          oldest = it;
      if (oldest == entries.end()) return;  // all held
      bytes -= oldest->second.texture->byte_size();
      entries.erase(oldest);
    }
  }
};

PictureCache& picture_cache() {
  static PictureCache cache;
  return cache;
}

// A decoded picture as a droppable texture that reads its file again when needed.
TexturePtr picture_from(Image img, const std::string& path) {
  TexturePtr t = Texture::from_image(std::move(img));
  if (t) t->make_droppable([path] { return load_image_file(path); }, true);
  return t;
}

struct Decode {
  std::string path;
  std::future<Image> image;
};

// Pictures handed to the worker pool and not collected yet; only the main loop touches this.
std::unordered_map<std::string, Decode>& pictures_decoding() {
  static std::unordered_map<std::string, Decode> decoding;
  return decoding;
}

// Hands the decode of a picture neither cached nor decoding to the pool; a missing file is
// cached as missing at once.
void start_decode(const std::string& name) {
  if (picture_cache().find(name) || pictures_decoding().contains(name)) return;
  const std::string path = picture_path(name);
  auto bytes = content::read(path);  // the content archive stays on the main loop
  if (!bytes) {
    picture_cache().put(name, nullptr);
    return;
  }
  pictures_decoding()[name] = {
      path, WorkerPool::shared().submit([bytes = std::move(*bytes), path] { return decode_image(bytes, path); })};
}

// Waits for a picture's decode, if one runs, and caches it: uploaded at once when a GPU back
// end runs, its CPU copy dropped. Null when no decode ran for it.
TexturePtr collect_decode(const std::string& name) {
  auto it = pictures_decoding().find(name);
  if (it == pictures_decoding().end()) return nullptr;
  TexturePtr t = picture_from(it->second.image.get(), it->second.path);
  pictures_decoding().erase(it);
  if (t && texture_uploader()) texture_uploader()(*t);
  if (t) t->drop_pixels();
  picture_cache().put(name, t);
  return t;
}
}  // namespace

TexturePtr picture_texture(std::string_view name) {
  auto& cache = picture_cache();
  std::string key(name);
  if (TexturePtr t = collect_decode(key)) return t;
  if (TexturePtr* t = cache.find(key)) return *t;
  TexturePtr t = picture_from(load_picture(name), picture_path(name));
  cache.put(key, t);  // a missing picture is remembered as missing
  return t;
}

size_t picture_cache_bytes() { return picture_cache().bytes; }

void start_decoding_pictures(const std::vector<std::string>& names) {
  for (const std::string& name : names) start_decode(name);
}

void prefetch_pictures(const std::vector<std::string>& names) {
  start_decoding_pictures(names);
  std::vector<TexturePtr> batch;  // held until all are in, so that none evicts another
  for (const std::string& name : names)
    if (TexturePtr t = collect_decode(name)) batch.push_back(std::move(t));
}

void clear_picture_cache() {
  for (auto& [name, decode] : pictures_decoding()) decode.image.wait();
  pictures_decoding().clear();
  picture_cache() = {};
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
