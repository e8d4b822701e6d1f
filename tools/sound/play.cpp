// mopli_sound NAME SECONDS: plays one sound through the game's sound service on the sound
// device for SECONDS, in real time, at 60 frames a second, to hear or measure it as the player
// does (bus, filter, pitch jitter and all). A one-shot plays once at 0 dB; a loop ("_loop") is
// driven at full gain and brightness throughout. With SDL_AUDIODRIVER=disk the device writes
// what it plays to the file SDL_DISKAUDIOFILE; MOPLI_CONTENT picks the content folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "audio/sfx.h"
#include "platform/content.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mopli_sound NAME SECONDS\n");
    return 2;
  }
  const std::string name = argv[1];
  const int frames = static_cast<int>(std::atof(argv[2]) * 60.0);
  mopli::content::init(argv[0]);
  mopli::Sfx sfx;
  if (!sfx.has_device()) return 1;

  const bool loop = name.ends_with("_loop");
  if (!loop) sfx.play(name);
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    if (loop) sfx.drive(name, 1.0);
    sfx.process(1.0 / 60.0);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  return 0;
}
