#pragma once
// Drawing resources and the per-frame draw list. Nodes record what to draw into a DrawList in
// their own coordinates; only the GL back end turns the list into GL calls, and the null back
// end (headless runs, SDL_VIDEODRIVER=dummy) ignores it. Resources work headless too: a
// texture keeps its size and pixels, a shader keeps its source and parameters.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/image.h"
#include "platform/math2d.h"

namespace mopli {

enum class PixelFormat { R8, RGB8, RGBA8 };

class Texture {
 public:
  // Pixels are copied; the GPU upload happens at the next draw.
  static std::shared_ptr<Texture> from_image(const Image& img);
  static std::shared_ptr<Texture> from_image(Image&& img);  // takes the pixels over
  static std::shared_ptr<Texture> from_bytes(int w, int h, PixelFormat fmt, const uint8_t* data);
  ~Texture();

  // Replaces the pixels (same size and format). Uploaded at most once a frame, at draw time.
  // The pixels become the texture's own: it no longer drops them.
  void update(const uint8_t* data);
  int width() const { return w_; }
  int height() const { return h_; }
  PixelFormat format() const { return fmt_; }
  size_t byte_size() const;
  // The CPU pixels; a dropped copy is made again first (see make_droppable).
  const std::vector<uint8_t>& pixels() const;
  // Alpha of a pixel (0..255; 255 without an alpha channel), readable without the CPU copy.
  uint8_t alpha_at(int x, int y) const;

  // A texture whose pixels can be made again (a packaged picture from its file, a line of text
  // by drawing it) drops its CPU copy once it has been drawn, keeping only its alpha plane
  // (none when opaque) when keep_alpha is set. remake must give a picture of the same size.
  void make_droppable(std::function<Image()> remake, bool keep_alpha);
  // Drops the CPU copy of a droppable texture; others keep theirs.
  void drop_pixels();
  bool holds_pixels() const { return !data_.empty(); }

  bool repeat = false;  // texture coordinates wrap instead of clamping
  bool linear = true;   // linear filtering; false gives nearest

  // Back-end state; gl_gen is the GL context the id belongs to (ids die with their context).
  unsigned gl_id = 0;
  unsigned gl_gen = 0;
  bool dirty = true;

 private:
  int w_ = 0, h_ = 0;
  PixelFormat fmt_ = PixelFormat::RGBA8;
  mutable std::vector<uint8_t> data_;
  std::function<Image()> remake_;
  bool keep_alpha_ = false;
  std::vector<uint8_t> alpha_;  // kept while the copy is dropped; empty when opaque
};
using TexturePtr = std::shared_ptr<Texture>;

// A packaged picture as a texture, by name (assets/img/<name>.png), loaded once and cached;
// nullptr when the picture is missing. It is droppable: once drawn (or prefetched) it keeps
// only its alpha plane on the CPU, and pixels() decodes its file again.
TexturePtr picture_texture(std::string_view name);
// The cache keeps the pictures that nobody else holds up to this many bytes of pixels (about
// a room, its props and the town map), dropping the least recently asked for first; a picture still
// held is never dropped, whatever the total.
inline constexpr size_t PICTURE_CACHE_BUDGET = size_t{32} << 20;
// Bytes of pixels of the pictures in the cache, held or not.
size_t picture_cache_bytes();
// Loads the pictures not cached yet, decoding them side by side on the shared worker pool,
// and caches each as it arrives (uploaded at once when a GPU back end runs, and its CPU copy
// dropped), just as picture_texture would one after another.
void prefetch_pictures(const std::vector<std::string>& names);
// Starts decoding the pictures not cached yet on the worker pool and returns at once; the
// first use of each waits for its own decode only. The start-up hands over the first screen's
// pictures this way before the window and its GL context come up.
void start_decoding_pictures(const std::vector<std::string>& names);
void clear_picture_cache();

// A fragment shader from content/shaders/<name>.frag (GLSL ES 3.00). The shared vertex stage
// gives it: in vec2 v_uv (0..1 across the quad), in vec2 v_local (the quad's local pixel
// position), in vec4 v_color (the node's colour and opacity); it writes out vec4 frag_color.
// The quad's own texture, when it has one, is uniform sampler2D u_texture.
class Shader {
 public:
  // nullptr when missing, said in one line per name.
  static std::shared_ptr<Shader> load(std::string_view name);
  static std::shared_ptr<Shader> from_source(std::string name, std::string frag_source);
  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  ~Shader();

  unsigned gl_program = 0;  // back-end state, valid in context gl_gen
  unsigned gl_gen = 0;
  bool gl_failed = false;

 private:
  std::string name_, source_;
};
using ShaderPtr = std::shared_ptr<Shader>;

// Named shader parameters: numbers, pairs, colours, flags and textures.
using ShaderParam = std::variant<float, Vec2, Color, bool, TexturePtr>;

struct Material {
  ShaderPtr shader;
  std::map<std::string, ShaderParam, std::less<>> params;
  void set(std::string_view name, ShaderParam v) { params.insert_or_assign(std::string(name), std::move(v)); }
  const ShaderParam* get(std::string_view name) const {
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
  }
};
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend { Alpha, Additive };

// One textured, tinted quad in screen space after the node's transform.
struct DrawCmd {
  Xform xform;               // local -> screen
  Rect2 rect;                // local rectangle
  Rect2 uv{0, 0, 1, 1};      // texture coordinates of the rectangle's corners
  TexturePtr texture;        // may be null (plain colour)
  MaterialPtr material;      // may be null (built-in textured shader)
  Color color;               // multiplied in, opacity included
  Blend blend = Blend::Alpha;
  int layer = 0;             // draw-above layer; lower layers are drawn first
};

class DrawList {
 public:
  // Called by Node::draw implementations; the transform and inherited colour are set by the tree.
  void quad(const Rect2& rect, TexturePtr tex = nullptr, Color color = {}, Rect2 uv = {0, 0, 1, 1},
            MaterialPtr material = nullptr, Blend blend = Blend::Alpha);
  void clear() { cmds_.clear(); }
  // Orders commands by layer, keeping tree order within a layer.
  void sort_by_layer();
  const std::vector<DrawCmd>& cmds() const { return cmds_; }

  Xform current_xform;  // set by the tree walk
  Color current_color;  // inherited modulate and opacity
  int current_layer = 0;

 private:
  std::vector<DrawCmd> cmds_;
};

}  // namespace mopli

namespace mopli {
// The GL back end registers how its objects are released (textures, programs), and counts its
// contexts: a resource made in an earlier context is made again, never used or deleted there.
void set_gl_deleters(std::function<void(unsigned)> texture, std::function<void(unsigned)> program);
unsigned& gl_context_generation();
// It also registers how a texture is uploaded ahead of its first draw; empty without a context.
void set_gl_uploader(std::function<void(Texture&)> upload);
}  // namespace mopli
