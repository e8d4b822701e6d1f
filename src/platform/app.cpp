/*
 * Ties an SDL window, a renderer and the scene tree into one frame loop. init opens the window and
 * settles which renderer is used, then run calls step once a frame: queued SDL events go to the
 * tree, the tree advances, and its draw list is drawn and presented. update_size keeps the window
 * size, the pixel size and the scale that pointer positions and drawing share. Injected input goes
 * through SDL's own queue, so it takes the same path as real input.
 */
#include "platform/app.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace mopli {

// from_chars takes no leading space or plus sign, and the second number must end the text:
// "540x960" gives {540, 960}, while "540x960px", "540X960" and "63x960" give nothing.
std::optional<std::pair<int, int>> parse_window_size(std::string_view text) {
  int w = 0, h = 0;
  const char* end = text.data() + text.size();
  auto [x, ew] = std::from_chars(text.data(), end, w);
  // The end is tested before *x because a string_view need not be followed by a readable
  // character.
  if (ew != std::errc() || x == end || *x != 'x') return std::nullopt;
  auto [stop, eh] = std::from_chars(x + 1, end, h);
  if (eh != std::errc() || stop != end) return std::nullopt;
  auto fits = [](int side) { return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE; };
  if (!fits(w) || !fits(h)) return std::nullopt;
  return std::pair{w, h};
}

App::App(AppOptions opts) : opts_(std::move(opts)), renderer_(make_null_renderer()) {}

// The renderer goes while its context still exists, and the context before its window. sdl_up_
// keeps a failed init from releasing subsystems it never got.
App::~App() {
  renderer_.reset();
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_up_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool App::init() {
  // Touches arrive as mouse events and the mouse makes no touch events, so poll_input handles both
  // with the same cases.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "[app] SDL could not start: %s\n", SDL_GetError());
    return false;
  }
  sdl_up_ = true;
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.window_w,
                             opts_.window_h, flags);
  if (window_) gl_ = SDL_GL_CreateContext(window_);
  if (gl_) {
    SDL_GL_SetSwapInterval(opts_.paced ? 1 : 0);
    if (auto gl = make_gl_renderer()) renderer_ = std::move(gl);
  }
  if (renderer_->is_null()) {
    // Headless: no GL context here (dummy video driver); the game runs without drawing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") != 0)
      std::fprintf(stderr, "[app] no OpenGL ES 3.0 context for a %dx%d window (%s); running without drawing\n",
                   opts_.window_w, opts_.window_h, SDL_GetError());
    if (gl_) SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = SDL_CreateWindow(opts_.title.c_str(), 0, 0, opts_.window_w, opts_.window_h, 0);
  }
  update_size();
  // Starting the clock last keeps the time spent opening the window out of the first frame's step.
  last_tick_ = SDL_GetPerformanceCounter();
  return true;
}

// The smaller ratio becomes the scale: a 540x1200 drawable gives min(0.5, 0.625) = 0.5 and a
// visible size of 1080x2400. With no window the size comes from the options.
void App::update_size() {
  win_w_ = opts_.window_w, win_h_ = opts_.window_h;
  fb_w_ = win_w_, fb_h_ = win_h_;
  if (window_) SDL_GetWindowSize(window_, &win_w_, &win_h_);
  if (window_ && gl_) SDL_GL_GetDrawableSize(window_, &fb_w_, &fb_h_);
  else fb_w_ = win_w_, fb_h_ = win_h_;
  // A window without area keeps the last scale, because a scale of 0 would be divided by below and
  // in to_logical.
  if (win_w_ <= 0 || win_h_ <= 0) return;
  // Expand: keep all of the base size visible, let the longer side grow.
  scale_ = std::min(fb_w_ / BASE_W, fb_h_ / BASE_H);
  tree_.set_visible_size({fb_w_ / scale_, fb_h_ / scale_});
}

// With a window 540 points and 1080 device pixels wide at scale 1, x = 270 becomes pixel 540 and
// logical 540.
Vec2 App::to_logical(float wx, float wy) const {
  // Window points -> device pixels -> logical pixels.
  float px = win_w_ > 0 ? wx * fb_w_ / win_w_ : wx;
  float py = win_h_ > 0 ? wy * fb_h_ / win_h_ : wy;
  return {px / scale_, py / scale_};
}

void App::poll_input() {
  SDL_Event e;
  // In the switch, continue ends an event here, while break passes ev on to the tree.
  while (SDL_PollEvent(&e)) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT: quit_ = true; continue;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_size();
        continue;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) continue;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press : InputEvent::Kind::Release;
        ev.pos = to_logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        pointer_down_ = ev.kind == InputEvent::Kind::Press;
        ev.pressed = pointer_down_;
        // Stored on a press too, so the next motion's rel starts where this finger landed and not
        // where the last one lifted.
        last_pointer_ = ev.pos;
        break;
      case SDL_MOUSEMOTION:
        ev.kind = InputEvent::Kind::Motion;
        ev.pos = to_logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        ev.rel = ev.pos - last_pointer_;
        ev.pressed = pointer_down_;
        last_pointer_ = ev.pos;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.kind = InputEvent::Kind::Key;
        ev.key = e.key.keysym.sym;
        ev.key_down = e.type == SDL_KEYDOWN;
        break;
      case SDL_TEXTINPUT:
        ev.kind = InputEvent::Kind::Text;
        ev.text = e.text.text;
        break;
      default: continue;
    }
    tree_.dispatch_input(ev);
  }
}

// Undoes to_logical but cuts to whole window points: at scale 0.5 with equal window and pixel
// sizes, 301 becomes 150 and comes back as 300.
void App::inject_pointer(InputEvent::Kind kind, Vec2 logical_pos) {
  float dx = logical_pos.x * scale_, dy = logical_pos.y * scale_;  // device pixels
  int wx = static_cast<int>(fb_w_ > 0 ? dx * win_w_ / fb_w_ : dx);
  int wy = static_cast<int>(fb_h_ > 0 ? dy * win_h_ / fb_h_ : dy);
  SDL_Event e{};
  Uint32 wid = window_ ? SDL_GetWindowID(window_) : 0;
  if (kind == InputEvent::Kind::Motion) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = wid;
    e.motion.x = wx;
    e.motion.y = wy;
    e.motion.state = pointer_down_ ? SDL_BUTTON_LMASK : 0;
  } else {
    e.type = kind == InputEvent::Kind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = wid;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = kind == InputEvent::Kind::Press ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
  }
  SDL_PushEvent(&e);
}

void App::inject_key(int sdl_key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdl_key;
    SDL_PushEvent(&e);
  }
}

void App::inject_text(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
  SDL_PushEvent(&e);
}

void App::step(double dt_sec) {
  uint64_t t0 = SDL_GetPerformanceCounter();
  poll_input();
  tree_.frame(dt_sec);
  // A callback must not add to or remove from per_frame, which could invalidate this loop's
  // iterators.
  for (auto& fn : per_frame) fn(dt_sec);
  // Recorded even headless: the null renderer still counts what a frame would fill.
  DrawList dl;
  tree_.record(dl);
  renderer_->draw(dl, tree_.visible_size(), fb_w_, fb_h_, clear_color);
  // Taken before the swap, which may block on vsync, so the figure leaves that wait out.
  last_work_sec_ = double(SDL_GetPerformanceCounter() - t0) / SDL_GetPerformanceFrequency();
  if (gl_) SDL_GL_SwapWindow(window_);
  tree_.mark_drawn();
}

void App::run() {
  while (!quit_ && !tree_.quit_requested()) {
    uint64_t now = SDL_GetPerformanceCounter();
    double freq = double(SDL_GetPerformanceFrequency());
    // After a long stall the game moves on by at most 0.1 s; a fixed_dt bypasses both clock and
    // cap.
    double dt = opts_.fixed_dt > 0 ? opts_.fixed_dt : std::min(0.1, double(now - last_tick_) / freq);
    last_tick_ = now;
    step(dt);
    if (opts_.paced) {
      // Xvfb and offscreen never wait for vsync: hold the frame to 1/60 s ourselves.
      double spent = double(SDL_GetPerformanceCounter() - now) / freq;
      // If the swap already waited long enough, no delay is added. Otherwise the rest is cut to
      // whole milliseconds: 5 ms spent leaves 11.67, so 11.
      if (spent < FRAME_SEC) SDL_Delay(static_cast<Uint32>((FRAME_SEC - spent) * 1000.0));
    }
  }
}

bool App::capture_png(const std::string& path) {
  Image img = renderer_->capture();
  std::error_code ec;
  // A failure here lands in ec instead of being thrown, and save_png's result alone decides the
  // return value.
  if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
  return save_png(img, path);
}

}  // namespace mopli
