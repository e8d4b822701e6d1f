#include "platform/safe_area.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/system.h"

namespace mopli {

namespace {

// An inset of the switch: a number from 0 to the logical screen's height. NaN, infinities and
// absurd sizes would reach every layout and timing computed from the insets.
std::optional<float> fake_inset(const char* text) {
  float v = std::strtof(text, nullptr);
  if (!std::isfinite(v) || v < 0 || v > MAX_FAKE_INSET) return std::nullopt;
  return v;
}

std::optional<Insets> fake_insets(const std::string& value) {
  Insets r;
  auto top = fake_inset(value.c_str());
  if (!top) return std::nullopt;
  r.top = *top;
  if (auto comma = value.find(','); comma != std::string::npos) {
    auto bottom = fake_inset(value.c_str() + comma + 1);
    if (!bottom) return std::nullopt;
    r.bottom = *bottom;
  }
  return r;
}

}  // namespace

Insets safe_insets(const Switches& sw, const DisplayInfo& info) {
  if (auto fake = sw.value("--fake-cutout=")) {
    if (auto r = fake_insets(*fake)) return *r;
    static bool reported = false;
    if (!std::exchange(reported, true))
      std::fprintf(stderr, "[app] ignoring --fake-cutout=%s: insets are numbers from 0 to %g\n", fake->c_str(),
                   MAX_FAKE_INSET);
  }
  if (!info.is_phone || info.window_w <= 0) return {};
  float k = info.visible_logical_w / float(info.window_w);
  float top = info.safe_area.pos.y;
  float bottom = float(info.window_h) - info.safe_area.end().y;
  for (const Rect2& c : info.cutouts) {
    if (c.pos.y < info.window_h * 0.5f) top = std::max(top, c.end().y);
    else bottom = std::max(bottom, float(info.window_h) - c.pos.y);
  }
  return {std::max(0.0f, info.safe_area.pos.x) * k, std::max(0.0f, top) * k + 6,
          std::max(0.0f, float(info.window_w) - info.safe_area.end().x) * k, std::max(0.0f, bottom) * k};
}

DisplayInfo current_display_info(float visible_logical_w) {
  DisplayInfo d;
  d.visible_logical_w = visible_logical_w;
  d.is_phone = sys::is_phone();
  if (!d.is_phone) return d;
  if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
    SDL_GL_GetDrawableSize(w, &d.window_w, &d.window_h);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(w), &usable) == 0)
      d.safe_area = Rect2(float(usable.x), float(usable.y), float(usable.w), float(usable.h));
  }
  return d;
}

}  // namespace mopli
