#pragma once
// Safe-area insets: the margins, in logical pixels, that a screen's content keeps clear of the
// status bar, notch and rounded corners.
#include <vector>

#include "platform/math2d.h"
#include "platform/switches.h"

namespace mopli {

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

// What the device reports, in device pixels.
struct DisplayInfo {
  bool is_phone = false;
  int window_w = 0, window_h = 0;
  Rect2 safe_area;             // the display's safe rectangle
  std::vector<Rect2> cutouts;  // notches and holes
  float visible_logical_w = 1080;
};

// The largest inset the switch may fake: the logical screen's height.
inline constexpr float MAX_FAKE_INSET = 1920;

// The combination rule: a "--fake-cutout=top[,bottom]" switch wins (also on a desktop), unless
// a value is not a number from 0 to MAX_FAKE_INSET (ignored with one line); a desktop has none; on a phone, the safe area and the cut-outs are combined and scaled to
// logical pixels, with 6 extra pixels at the top.
Insets safe_insets(const Switches& sw, const DisplayInfo& info);
// What this device reports now (desktop: not a phone).
DisplayInfo current_display_info(float visible_logical_w);

}  // namespace mopli
