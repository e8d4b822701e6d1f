#include "platform/widgets/keyboard.h"

#include <SDL.h>

#include <cmath>

namespace mopli::keyboard {

namespace {
bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
bool g_shown = false;
}  // namespace

void show(const Rect2& logical, Vec2 screen_size) {
  g_shown = true;
  if (!video_up()) return;
  // The logical screen fills the window, so one factor turns it into window points.
  float k = 1;
  if (SDL_Window* w = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GL_GetCurrentWindow()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && screen_size.x > 0) k = float(ww) / screen_size.x;
  }
  Rect2 r{logical.pos * k, logical.size * k};
  SDL_Rect rect{static_cast<int>(std::lround(r.pos.x)), static_cast<int>(std::lround(r.pos.y)),
                static_cast<int>(std::lround(r.size.x)), static_cast<int>(std::lround(r.size.y))};
  // The input method draws its own composition and candidates beside the entry; only the
  // committed text reaches the game.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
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
