#pragma once
// A small software mixer. Voices play Sounds into named buses; each bus, optionally through a
// resonant low-pass filter, feeds another bus and in the end the main output, bus 0 "Master",
// which passes a clipping guard. Volumes, playback rates and filter cutoffs glide over a few
// milliseconds inside the mix whenever they change, so moving them every frame neither clicks
// nor zips.
//
// Setters ignore a value that is not finite (NaN, infinity): std::clamp would let a NaN through
// into the mix; play treats such a start as 0.
//
// Streamed sounds (music kept encoded) are decoded a little ahead of playback. Once the mix is
// pulled in real time (decode_in_background), a decoding thread of the mixer tops up each
// playing streamed voice's ring, so a stalled main loop never starves the music; before that,
// feed does it once a frame on the main loop. render does it by itself, so an offline render
// is exactly what would be heard.
//
// Threads: everything but render_into is for the main loop. render_into may run on the audio
// device's thread; the two sides meet only under a short lock that copies parameters in and
// status out, never while mixing, and through the streams' lock-free rings. The decoding
// thread and the main loop share the decoders under a lock of their own. The mixer keeps
// every decoded sound it was given alive until it is destroyed, and a stream until no mix can
// read it, so the mixing side never frees (or allocates) memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound.h"

namespace mopli {

namespace mixer_detail {
struct State;
}

// Resonance 0..1: 0.5 is a flat (Butterworth) knee, 1 a clear peak at the cutoff.
struct LowPass {
  double cutoff_hz = 9000.0;
  double resonance = 0.6;
};

class Mixer;
class SoundStream;

// One voice of a mixer. The handle owns the voice: moving passes it on, destroying it frees
// the voice (a playing voice fades out in a few milliseconds). An empty handle ignores calls.
// The mixer must outlive its voices.
class Voice {
 public:
  Voice() = default;
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();
  explicit operator bool() const { return mixer_ != nullptr; }

  // Gives the voice a sound (stopping it); its loop settings are the sound's. A streamed sound
  // whose file does not open leaves the voice without one.
  void set_sound(const Sound& sound);
  const Sound& sound() const;
  void set_bus(int bus);
  int bus() const;
  void set_volume_db(double db);
  double volume_db() const;
  // Playback rate: 1 is the sound's own speed and pitch, 2 an octave up.
  void set_rate(double rate);
  double rate() const;
  // Starts (or restarts) from a position in seconds of the sound; nothing without a sound. The
  // start fades in over a few milliseconds, unless it is a sound that does not loop played from
  // its silent first frame: such a one-shot is heard whole from its onset.
  void play(double from_sec = 0.0);
  void stop();
  // True from play until stop or until a sound that does not loop has played to its end.
  bool playing() const;
  // Seconds into the sound, as of the last mixed block.
  double position_sec() const;

 private:
  friend class Mixer;
  Voice(Mixer* mixer, int id) : mixer_(mixer), id_(id) {}
  Mixer* mixer_ = nullptr;
  int id_ = -1;
};

class Mixer {
 public:
  static constexpr int MAX_VOICES = 64;
  static constexpr int MAX_BUSES = 8;
  static constexpr int MASTER = 0;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Adds a bus after the existing ones, feeding `send`; its index, or -1 when MAX_BUSES exist,
  // the name is taken or `send` is no bus.
  int add_bus(std::string name, int send = MASTER);
  int bus_index(std::string_view name) const;  // -1 when there is none
  int bus_count() const;
  void set_bus_volume_db(int bus, double db);
  double bus_volume_db(int bus) const;  // 0 for no bus
  // Puts a low-pass filter on a bus, changes its settings, or removes it (nullopt).
  void set_bus_lowpass(int bus, std::optional<LowPass> filter);
  std::optional<LowPass> bus_lowpass(int bus) const;

  // A new voice on a bus, at 0 dB and rate 1; an empty handle when MAX_VOICES are in use.
  Voice create_voice(int bus = MASTER);
  int voices_in_use() const;

  // Decodes ahead for the streamed voices that play (a bounded amount per call) unless the
  // decoding thread does; the main loop calls it every frame.
  void feed();
  // Starts the decoding thread; it runs until the mixer is destroyed.
  void decode_in_background();
  // Bytes the streamed voices' decoders hold now.
  size_t stream_memory_bytes() const;

  // Mixes the next `frames` frames of interleaved stereo float at AUDIO_RATE into `out`.
  // Allocation-free; the audio device calls it from its own thread.
  void render_into(float* out, int frames);
  // Offline rendering on the calling thread, for tests and tools: the next `frames` frames,
  // feeding the streams as it goes. Not while a device pulls from the mixer.
  std::vector<float> render(int frames);

 private:
  friend class Voice;
  void _release_voice(int id);
  void _retire(std::unique_ptr<SoundStream> stream);
  void _feed(int64_t budget);
  bool _valid_bus(int bus) const;
  std::unique_ptr<mixer_detail::State> s_;
};

}  // namespace mopli
