#include "platform/widgets/keyboard.h"

#include <SDL.h>

#include <cmath>

namespace mopli::keyboard {

namespace {
bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
bool g_shown = false;
}  // namespace

void show(const Rect2& r) {
  g_shown = true;
  if (!video_up()) return;
  SDL_Rect rect{static_cast<int>(std::lround(r.pos.x)), static_cast<int>(std::lround(r.pos.y)),
                static_cast<int>(std::lround(r.size.x)), static_cast<int>(std::lround(r.size.y))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void hide() {
  g_shown = false;
  if (video_up()) SDL_StopTextInput();
}

bool shown() { return g_shown; }

std::string clipboard_text() {
  if (!video_up() || !SDL_HasClipboardText()) return {};
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  SDL_free(t);
  return out;
}

bool command_held() { return (SDL_GetModState() & (KMOD_CTRL | KMOD_GUI)) != 0; }

}  // namespace mopli::keyboard
