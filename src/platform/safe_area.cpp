#include "platform/safe_area.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/system.h"

namespace mopli {

Insets safe_insets(const Switches& sw, const DisplayInfo& info) {
  if (auto fake = sw.value("--fake-cutout=")) {
    Insets r;
    r.top = std::strtof(fake->c_str(), nullptr);
    if (auto comma = fake->find(','); comma != std::string::npos) r.bottom = std::strtof(fake->c_str() + comma + 1, nullptr);
    return r;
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
