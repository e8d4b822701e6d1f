#pragma once
// The application: SDL window and GLES 3 context (or none, headless), the logical screen,
// input, and the one main loop. Per frame: input, the tree's frame (process, animations,
// routines, deferred calls, removals), per-frame services, draw, present, pacing.
//
// The logical screen is 1080 x 1920 portrait with "expand" scaling: the window is scaled so
// that all of 1080 x 1920 stays visible and the longer side grows; the visible size is what
// SceneTree::visible_size() reports. The mouse is the first touch.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/renderer.h"
#include "platform/scene_tree.h"

struct SDL_Window;

namespace mopli {

struct AppOptions {
  std::string title = "Mopli";
  int window_w = 540;  // desktop window in screen points
  int window_h = 960;
  bool paced = true;       // hold the loop to 60 frames a second
  double fixed_dt = 0;     // when > 0, every frame advances the game clock by this much
};

// A desktop window size "WxH" in screen points, each side from MIN_WINDOW_SIDE to
// MAX_WINDOW_SIDE; nothing for anything else.
inline constexpr int MIN_WINDOW_SIDE = 64, MAX_WINDOW_SIDE = 8192;
std::optional<std::pair<int, int>> parse_window_size(std::string_view text);

class App {
 public:
  static constexpr float BASE_W = 1080, BASE_H = 1920;
  static constexpr double FRAME_SEC = 1.0 / 60.0;

  explicit App(AppOptions opts = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens the window and the GL context; falls back to the null renderer (and no window when
  // even that fails) so headless runs work, saying so in one line unless the video driver is
  // "dummy", which has no GL by design. False only when SDL itself cannot start.
  bool init();
  SceneTree& tree() { return tree_; }
  Renderer& renderer() { return *renderer_; }
  bool headless() const { return renderer_->is_null(); }

  // Runs frames until the tree asks to quit or the window closes.
  void run();
  // One frame of dt_sec (tests and the bot drive the loop with it).
  void step(double dt_sec);
  // Called every frame after the tree's frame, before drawing (sound engine, HTTP polling).
  std::vector<std::function<void(double)>> per_frame;

  void set_paced(bool paced) { opts_.paced = paced; }
  void set_fixed_dt(double dt) { opts_.fixed_dt = dt; }
  double last_frame_work_sec() const { return last_work_sec_; }

  // Saves the last drawn frame as a PNG; false when headless or when writing fails.
  bool capture_png(const std::string& path);
  Image capture() { return renderer_->capture(); }

  // Pushes a real pointer event into SDL's input queue at a logical screen position; it is
  // delivered at the next frame's input phase like any mouse event.
  void inject_pointer(InputEvent::Kind kind, Vec2 logical_pos);
  // Pushes a key press and release (an SDL key code), or typed UTF-8 text, the same way.
  void inject_key(int sdl_key);
  void inject_text(const std::string& utf8);

  // Window size in device pixels and the logical -> device scale.
  int drawable_w() const { return fb_w_; }
  int drawable_h() const { return fb_h_; }
  float device_scale() const { return scale_; }
  SDL_Window* window() const { return window_; }
  Color clear_color = Color::hex(0xFBF6EC);

 private:
  void poll_input();
  void update_size();
  Vec2 to_logical(float wx, float wy) const;

  AppOptions opts_;
  SceneTree tree_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  int win_w_ = 0, win_h_ = 0, fb_w_ = 0, fb_h_ = 0;
  float scale_ = 1;
  bool quit_ = false;
  bool sdl_up_ = false;
  Vec2 last_pointer_;
  bool pointer_down_ = false;
  double last_work_sec_ = 0;
  uint64_t last_tick_ = 0;
};

}  // namespace mopli
