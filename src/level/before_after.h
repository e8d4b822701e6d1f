#pragma once
// The result screen's before-and-after view: the room after cleaning fills a framed box, and
// a strip from the box's left edge up to a divider shows the room before, so that left of the
// divider the room is seen as it was. The divider's knob can be dragged (a press or a drag
// anywhere in the box moves it), and shortly after the view appears it sweeps across once by
// itself.
#include "platform/gfx.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"

namespace mopli {

// The middle of a picture cut to an aspect ratio (width ÷ height): the full width when the
// picture is tall enough, else the full height; `centre` places the cut vertically (0 top,
// 1 bottom). Null for a null or empty picture.
TexturePtr crop_picture(const TexturePtr& picture, float aspect, float centre = 0.5f);

class BeforeAfterView : public Panel {
 public:
  static constexpr float FRAME = 5;  // the white frame's inner margins
  static constexpr double SWEEP_DELAY_SEC = 1.6;

  // w × h is the whole view, frame included; the pictures are cut to the aspect w ÷ h.
  BeforeAfterView(const TexturePtr& before, const TexturePtr& after, float w, float h);

  // The divider's place across the box, clamped to 0 … box_width().
  void set_divider(float x);
  float divider() const { return x_; }
  float box_width() const { return box_w_; }

  Widget* box = nullptr;     // clips the pictures
  Picture* after_pic = nullptr;
  Widget* strip = nullptr;   // from the box's left edge to the divider; clips the before picture
  Picture* before_pic = nullptr;
  Widget* line = nullptr;
  Panel* knob = nullptr;

  void entered() override;

 protected:
  void update(double dt_sec) override;

 private:
  friend class DividerBox;
  void taken();  // the player moved the divider: the sweep stops
  void apply();

  float box_w_, box_h_;
  float x_, shown_x_ = -1;
  SceneTree::AnimId sweep_ = 0;
};

}  // namespace mopli
