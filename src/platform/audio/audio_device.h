#pragma once
// The sound output: SDL's default audio device at AUDIO_RATE, stereo float, pulling from a
// Mixer on SDL's audio thread. Without a device (no sound card, no driver) open fails and the
// mixer can still be rendered offline.
#include <cstdint>
#include <string>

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
  void close();
  bool is_open() const { return id_ != 0; }
  const std::string& error() const { return error_; }

 private:
  uint32_t id_ = 0;
  std::string error_;
};

}  // namespace mopli
