#pragma once
// Turns a recorded DrawList into pixels. The GL back end draws with OpenGL ES 3.0; the null
// back end draws nothing, for headless runs. Both count the screen pixels the frame fills
// (overdraw), since fill rate is what a phone's GPU pays for.
#include <cstdint>
#include <memory>

#include "platform/gfx.h"
#include "platform/image.h"

namespace mopli {

struct FrameStats {
  double fill_px = 0;     // logical screen pixels covered by all quads of the frame
  double screen_px = 0;   // logical screen area
  int draw_calls = 0;
  int quads = 0;
  double overdraw() const { return screen_px > 0 ? fill_px / screen_px : 0; }
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual bool is_null() const = 0;
  // Clears to clear_color and draws the list; logical is the visible logical screen size and
  // fb_w x fb_h the framebuffer in device pixels.
  virtual void draw(const DrawList& dl, Vec2 logical, int fb_w, int fb_h, Color clear_color) = 0;
  // The pixels of the last drawn frame, rows top-down; empty for the null back end.
  virtual Image capture() = 0;
  const FrameStats& stats() const { return stats_; }

 protected:
  void count(const DrawList& dl, Vec2 logical);
  FrameStats stats_;
};

std::unique_ptr<Renderer> make_null_renderer();
// Needs a current GLES 3 context; nullptr when the shared shaders cannot be built.
std::unique_ptr<Renderer> make_gl_renderer();

// Screen-space area of one command's quad, clipped to the screen (approximated by clipping the
// transformed quad's bounding box and scaling by the quad's share of it).
double quad_screen_area(const DrawCmd& c, Vec2 logical);

}  // namespace mopli
