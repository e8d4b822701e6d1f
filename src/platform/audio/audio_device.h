#pragma once
// The sound output: SDL's default audio device at AUDIO_RATE, stereo float, pulling from a
// Mixer on SDL's audio thread. Without a device (no sound card, no driver) open fails and the
// mixer can still be rendered offline.
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Thread;

namespace mopli {

class Mixer;

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice() { close(); }

  // Opens the device and starts playing `mixer`, which must outlive the open device, with the
  // mixer decoding its streams on its own thread. False when no device opens; error() then
  // says why.
  bool open(Mixer& mixer);
  // Opens the device on a thread of its own, so that a slow or missing device holds up no
  // frame; `failed` runs on that thread with the reason when none opens. Everything else
  // first waits for the opening to end.
  void open_in_background(Mixer& mixer, std::function<void(const std::string& error)> failed);
  void close();
  bool is_open() const;
  const std::string& error() const;

 private:
  bool _open(Mixer& mixer);
  void _wait_opening() const;

  // An SDL thread, so that SDL frees what it keeps per thread (its error text) when it ends.
  mutable SDL_Thread* opening_ = nullptr;
  Mixer* opening_mixer_ = nullptr;
  std::function<void(const std::string& error)> opening_failed_;
  uint32_t id_ = 0;
  std::string error_;
};

}  // namespace mopli
