#pragma once
// ProgressRibbon: an animated progress bar. The shown fraction eases towards `value` every
// frame; the ribbon is drawn as a track, a fill with a darker lower edge, a gloss, a shine band
// sweeping across the fill and a glowing head at the fill's end (shader "ui_ribbon"). It holds
// no game state: its owner feeds it values. It lets presses through to its parents.
#include "platform/widgets/widget.h"

namespace mopli {

// What the ribbon draws for a size, shown fraction and running time (widget coordinates).
struct RibbonShape {
  float radius = 0;  // of track and fill
  float fill_w = 0;  // 0: only the track
  Rect2 gloss;       // empty: none
  float gloss_radius = 0;
  float shine_x[4] = {};  // x of the band's corners at top left, top right, bottom right, bottom left
  bool glow = false;
  Vec2 glow_center;
  float glow_r = 0, glow_a = 0;  // the soft disc
  float core_r = 0, core_a = 0;  // the bright disc over it
};

class ProgressRibbon : public Widget {
 public:
  static constexpr Color TRACK = Color::hex(0xEFE4D2);
  static constexpr Color TRACK_EDGE = Color::hex(0xDCCDB6);
  static constexpr Color FILL = Color::hex(0x7CC49A);
  static constexpr float EASE_RATE = 6;  // per second
  static constexpr float TRACK_EDGE_PX = 3, FILL_EDGE_PX = 4, FILL_DARKEN = 0.18f;
  static constexpr float SHINE_SPEED = 160;  // px/s
  static constexpr float EMPTY_BELOW = 0.002f, FULL_FROM = 0.995f;

  ProgressRibbon();

  Color fill_col = FILL;
  // The target fraction, clamped to 0..1.
  void set_value(float v);
  float value() const { return value_; }
  float shown() const { return shown_; }
  double running_time() const { return time_; }

  static RibbonShape shape_of(Vec2 size, float shown, double time);

 protected:
  void update(double dt_sec) override;
  void paint(Painter& p) override;

 private:
  float value_ = 0, shown_ = 0;
  double time_ = 0;
  MaterialPtr material_;
};

}  // namespace mopli
