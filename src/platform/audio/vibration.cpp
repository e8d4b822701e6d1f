#include "platform/audio/vibration.h"

#if defined(__ANDROID__)
#include <SDL.h>
#endif

namespace mopli {

#if defined(__ANDROID__)

namespace {
// The phone's vibrator, opened on first use; null when the device has none.
SDL_Haptic* vibrator() {
  static SDL_Haptic* haptic = [] {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return static_cast<SDL_Haptic*>(nullptr);
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (h && SDL_HapticRumbleInit(h) != 0) {
      SDL_HapticClose(h);
      h = nullptr;
    }
    return h;
  }();
  return haptic;
}
}  // namespace

bool vibration_supported() { return true; }

bool vibrate(int ms) {
  SDL_Haptic* h = vibrator();
  return h && ms > 0 && SDL_HapticRumblePlay(h, 1.0f, static_cast<Uint32>(ms)) == 0;
}

#else

bool vibration_supported() { return false; }
bool vibrate(int) { return false; }

#endif

}  // namespace mopli
