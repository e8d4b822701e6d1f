/*
 * Connects a Mixer to SDL's default output, opening it on the caller's thread or on one of its
 * own. Once open, SDL's audio thread calls pull, which has the mixer fill the buffer. The opening
 * thread writes id_ and error_, so the public methods join it before they touch either.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "platform/audio/mixer.h"

namespace mopli {

namespace {

constexpr Uint16 CALLBACK_FRAMES = 512;  // about 11 ms at 48 kHz

// len is in bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
void pull(void* mixer, Uint8* stream, int len) {
  static_cast<Mixer*>(mixer)->render_into(reinterpret_cast<float*>(stream),
                                          len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Must not run on the opening thread, so a `failed` callback may not call is_open, error or close.
void AudioDevice::_wait_opening() const {
  if (!opening_) return;
  SDL_WaitThread(opening_, nullptr);
  opening_ = nullptr;
}

bool AudioDevice::is_open() const {
  _wait_opening();
  return id_ != 0;
}

const std::string& AudioDevice::error() const {
  _wait_opening();
  return error_;
}

void AudioDevice::open_in_background(Mixer& mixer, std::function<void(const std::string& error)> failed) {
  close();
  opening_mixer_ = &mixer;
  opening_failed_ = std::move(failed);
  auto run = [](void* self) -> int {
    auto* device = static_cast<AudioDevice*>(self);
    if (!device->_open(*device->opening_mixer_) && device->opening_failed_) device->opening_failed_(device->error_);
    return 0;
  };
  opening_ = SDL_CreateThread(run, "audio open", this);
  if (!opening_ && !_open(mixer) && opening_failed_) opening_failed_(error_);  // no thread: open here
}

bool AudioDevice::open(Mixer& mixer) {
  close();
  return _open(mixer);
}

bool AudioDevice::_open(Mixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AUDIO_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = CALLBACK_FRAMES;
  want.callback = pull;
  want.userdata = &mixer;
  // No allowed changes: SDL converts to whatever the hardware wants behind the callback.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (id_ == 0) {
    error_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  error_.clear();
  // The device opens paused, so decoding is set going before the first pull.
  mixer.decode_in_background();
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void AudioDevice::close() {
  _wait_opening();
  // Nothing open means no hold on the audio subsystem is left to release.
  if (id_ == 0) return;
  SDL_CloseAudioDevice(id_);
  id_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace mopli
