// OpenGL ES 3.0 back end: the only file that calls gl*. Quads sharing a texture, blend mode
// and the built-in shader are batched into one draw call; a material quad is drawn alone.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/image.h"
#include "platform/renderer.h"

namespace mopli {

namespace {

constexpr const char* VERTEX_SRC = R"(#version 300 es
in vec2 a_pos;
in vec2 a_uv;
in vec2 a_local;
in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_local = a_local;
  v_color = a_color;
  vec2 ndc = a_pos / u_screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

constexpr const char* DEFAULT_FRAG = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() { frag_color = texture(u_texture, v_uv) * v_color; }
)";

struct Vertex {
  float x, y, u, v, lx, ly, r, g, b, a;
};

GLuint compile(GLenum type, const std::string& src, const std::string& name) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::fprintf(stderr, "shaders/%s: compile error: %s\n", name.c_str(), log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint link(const std::string& frag, const std::string& name) {
  GLuint vs = compile(GL_VERTEX_SHADER, VERTEX_SRC, name), fs = compile(GL_FRAGMENT_SHADER, frag, name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glBindAttribLocation(p, 0, "a_pos");
  glBindAttribLocation(p, 1, "a_uv");
  glBindAttribLocation(p, 2, "a_local");
  glBindAttribLocation(p, 3, "a_color");
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    std::fprintf(stderr, "shaders/%s: link error: %s\n", name.c_str(), log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

class GlRenderer : public Renderer {
 public:
  bool init() {
    gen_ = ++gl_context_generation();
    default_program_ = link(DEFAULT_FRAG, "default");
    if (!default_program_) return false;
    GLint max_texture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture);
    if (max_texture > 0) set_max_picture_side(max_texture);  // a larger picture could not be drawn
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Texture::from_bytes(1, 1, PixelFormat::RGBA8, white);
    set_gl_deleters([](unsigned id) { glDeleteTextures(1, &id); }, [](unsigned id) { glDeleteProgram(id); });
    set_gl_uploader([this](Texture& t) { upload(t); });
    return true;
  }

  ~GlRenderer() override {
    set_gl_deleters({}, {});
    set_gl_uploader({});
    ++gl_context_generation();  // what this context made is gone with it
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(default_program_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_rb_) glDeleteRenderbuffers(1, &color_rb_);
    if (white_ && white_->gl_id) glDeleteTextures(1, &white_->gl_id);
    white_.reset();
  }

  bool is_null() const override { return false; }

  void draw(const DrawList& dl, Vec2 logical, int fb_w, int fb_h, Color clear) override {
    count(dl, logical);
    ensure_target(fb_w, fb_h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, fb_w, fb_h);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    logical_ = logical;
    for (const DrawCmd& c : dl.cmds()) {
      const Texture* tex = c.texture ? c.texture.get() : white_.get();
      bool batchable = !c.material;
      if (!batchable || tex != batch_tex_ || c.blend != batch_blend_) flush();
      batch_tex_ = tex;
      batch_blend_ = c.blend;
      push_quad(c);
      if (!batchable) draw_material(c);
    }
    flush();
    glBindVertexArray(0);
    // The frame lives in our own target so that it can still be read after the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, fb_w, fb_h, 0, 0, fb_w, fb_h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  Image capture() override {
    Image img;
    if (fb_w_ <= 0 || fb_h_ <= 0) return img;
    img.w = fb_w_;
    img.h = fb_h_;
    img.rgba.resize(static_cast<size_t>(fb_w_) * fb_h_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fb_w_, fb_h_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    const size_t row = static_cast<size_t>(fb_w_) * 4;
    auto at = [&](int y) { return img.rgba.begin() + static_cast<ptrdiff_t>(y * row); };
    for (int y = 0; y < fb_h_ / 2; ++y)  // GL rows come bottom-up: turned over in place
      std::swap_ranges(at(y), at(y + 1), at(fb_h_ - 1 - y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
  }

 private:
  void ensure_target(int w, int h) {
    if (fbo_ && w == fb_w_ && h == fb_h_) return;
    fb_w_ = w;
    fb_h_ = h;
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    if (!color_rb_) glGenRenderbuffers(1, &color_rb_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb_);
  }

  void push_quad(const DrawCmd& c) {
    const Rect2& r = c.rect;
    const Vec2 local[4] = {r.pos, {r.end().x, r.pos.y}, r.end(), {r.pos.x, r.end().y}};
    const Vec2 uv[4] = {c.uv.pos, {c.uv.end().x, c.uv.pos.y}, c.uv.end(), {c.uv.pos.x, c.uv.end().y}};
    auto base = static_cast<GLuint>(verts_.size());
    for (int i = 0; i < 4; ++i) {
      Vec2 p = c.xform.apply(local[i]);
      verts_.push_back({p.x, p.y, uv[i].x, uv[i].y, local[i].x, local[i].y, c.color.r, c.color.g, c.color.b,
                        c.color.a});
    }
    for (GLuint k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + k);
  }

  void upload(Texture& t) {
    if (t.gl_gen != gen_) {  // made in an earlier context, or never uploaded
      t.gl_id = 0;
      t.gl_gen = gen_;
      t.dirty = true;
    }
    bool created = false;
    if (!t.gl_id) {
      glGenTextures(1, &t.gl_id);
      created = true;
    }
    glBindTexture(GL_TEXTURE_2D, t.gl_id);
    if (t.dirty) {
      static const GLenum fmt[] = {GL_RED, GL_RGB, GL_RGBA};
      static const GLenum ifmt[] = {GL_R8, GL_RGB8, GL_RGBA8};
      int f = static_cast<int>(t.format());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      if (created)
        glTexImage2D(GL_TEXTURE_2D, 0, ifmt[f], t.width(), t.height(), 0, fmt[f], GL_UNSIGNED_BYTE, t.pixels().data());
      else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), fmt[f], GL_UNSIGNED_BYTE, t.pixels().data());
      t.dirty = false;
    }
    t.drop_pixels();  // the GPU holds the picture now; a droppable one is made again if needed
    GLint filter = t.linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  void set_blend(Blend b) {
    if (b == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void submit(GLuint program) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(GLuint)), indices_.data(),
                 GL_STREAM_DRAW);
    glUniform2f(glGetUniformLocation(program, "u_screen"), logical_.x, logical_.y);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.draw_calls;
    verts_.clear();
    indices_.clear();
  }

  void flush() {
    if (verts_.empty()) return;
    glUseProgram(default_program_);
    set_blend(batch_blend_);
    glActiveTexture(GL_TEXTURE0);
    upload(const_cast<Texture&>(*batch_tex_));
    glUniform1i(glGetUniformLocation(default_program_, "u_texture"), 0);
    submit(default_program_);
  }

  GLuint program_for(Shader& s) {
    if (s.gl_gen != gen_) {
      s.gl_program = 0;
      s.gl_failed = false;
      s.gl_gen = gen_;
    }
    if (!s.gl_program && !s.gl_failed) {
      s.gl_program = link(s.source(), s.name());
      s.gl_failed = s.gl_program == 0;
    }
    return s.gl_program;
  }

  void draw_material(const DrawCmd& c) {
    GLuint prog = c.material->shader ? program_for(*c.material->shader) : 0;
    if (!prog) {  // a broken shader draws nothing rather than garbage
      verts_.clear();
      indices_.clear();
      return;
    }
    glUseProgram(prog);
    set_blend(c.blend);
    int unit = 0;
    glActiveTexture(GL_TEXTURE0);
    upload(c.texture ? *c.texture : *white_);
    glUniform1i(glGetUniformLocation(prog, "u_texture"), unit++);
    for (const auto& [name, value] : c.material->params) {
      GLint loc = glGetUniformLocation(prog, name.c_str());
      if (loc < 0) continue;
      if (auto* f = std::get_if<float>(&value)) glUniform1f(loc, *f);
      else if (auto* v = std::get_if<Vec2>(&value)) glUniform2f(loc, v->x, v->y);
      else if (auto* col = std::get_if<Color>(&value)) glUniform4f(loc, col->r, col->g, col->b, col->a);
      else if (auto* b = std::get_if<bool>(&value)) glUniform1i(loc, *b ? 1 : 0);
      else if (auto* t = std::get_if<TexturePtr>(&value)) {
        glActiveTexture(GL_TEXTURE0 + unit);
        upload(*t ? **t : *white_);  // a missing picture samples white, never a stale unit
        glUniform1i(loc, unit++);
      }
    }
    submit(prog);
    batch_tex_ = nullptr;
  }

  GLuint default_program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, fbo_ = 0, color_rb_ = 0;
  TexturePtr white_;
  std::vector<Vertex> verts_;
  std::vector<GLuint> indices_;
  const Texture* batch_tex_ = nullptr;
  Blend batch_blend_ = Blend::Alpha;
  Vec2 logical_;
  int fb_w_ = 0, fb_h_ = 0;
  unsigned gen_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> make_gl_renderer() {
  auto r = std::make_unique<GlRenderer>();
  if (!r->init()) return nullptr;
  return r;
}

}  // namespace mopli
