#pragma once
// The mixer's inside, shared by its main-loop half (mixer.cpp) and its mixing half
// (mixer_render.cpp). Three parts, by who may touch them:
//   shared — under `lock`: the parameters the main loop asks for and the status the mix reports;
//   mix    — only the mixing thread: positions, ramps, filter memory, bus buffers;
//   owner  — only the main loop: names, dB values, the Sound of each voice, kept sounds;
//   decoding — under its own `lock`, taken by the main loop and the decoding thread: the
//            decoders of streamed voices. Whoever holds both takes decoding.lock first.
// A streamed voice reads its StreamRing, which its SoundStream fills on the decoding thread
// (or on the main loop while there is none); a replaced stream is freed only once no mix pass
// can read it any more (see `mixing`).
// A voice run is told apart from earlier ones by start_gen (one more per play) and a voice slot
// from its earlier owners by epoch (one more per create_voice).
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/audio/dsp.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_stream.h"

namespace mopli::mixer_detail {

constexpr int BLOCK = 256;        // frames mixed per pass through the buses
constexpr int RAMP_FRAMES = 240;  // 5 ms: every parameter change glides over this long

// What a voice plays: decoded samples or a stream's ring.
struct Source {
  const PcmData* pcm = nullptr;
  StreamRing* ring = nullptr;
  bool loop = false;
  int64_t loop_begin = 0;
  int64_t loop_end = 0;
  explicit operator bool() const { return pcm || ring; }
};

struct VoiceParams {
  Source source;
  int bus = Mixer::MASTER;
  float gain = 1.0f;
  float rate = 1.0f;
  bool run = false;  // should be sounding
  uint32_t start_gen = 0;
  double start_frame = 0.0;
  int64_t ring_run = 0;  // where the run begins in a stream's ring
  uint32_t epoch = 0;
};

struct VoiceStatus {
  uint32_t ended_gen = 0;  // the run that played to its end
  uint32_t pos_gen = 0;    // the run pos_frames belongs to
  double pos_frames = 0.0;
  bool idle = true;  // nothing sounds from this slot, not even a fade-out
};

struct VoiceSlot {
  VoiceParams params;
  VoiceStatus status;
  bool dirty = false;
};

struct BusParams {
  float gain = 1.0f;
  int send = -1;
  bool lowpass = false;
  LowPass filter;
};

enum class Run : uint8_t { idle, playing, stopping };

struct VoiceMix {
  VoiceParams p;
  Source src;  // of the current run: a new sound given to the voice waits for its next start
  Run state = Run::idle;
  uint32_t run_gen = 0;
  uint32_t ended_gen = 0;
  double pos = 0.0;    // in the sound, or for a stream in its ring
  double start = 0.0;  // the sound's frame where a streamed run began
  int64_t run = 0;     // ... and the ring's
  dsp::Ramp gain;
  dsp::Ramp rate;
};

struct BusMix {
  dsp::Ramp gain;
  int send = -1;
  bool lowpass = false;
  double q = 0.707;
  dsp::Ramp log2_cutoff;
  float designed_log2 = 0.0f;
  dsp::LowPassBiquad filter;
  float buf[BLOCK * 2] = {};
};

struct Shared {
  std::mutex lock;
  VoiceSlot voices[Mixer::MAX_VOICES];
  BusParams buses[Mixer::MAX_BUSES];
  int bus_count = 1;
  bool buses_dirty = true;
  bool mixing = false;  // a mix pass runs: the mix side is off limits to the main loop
};

struct MixSide {
  VoiceMix voices[Mixer::MAX_VOICES];
  BusMix buses[Mixer::MAX_BUSES];
  int bus_count = 0;
};

struct OwnerSide {
  std::string bus_names[Mixer::MAX_BUSES];
  double bus_db[Mixer::MAX_BUSES] = {};
  bool in_use[Mixer::MAX_VOICES] = {};
  double volume_db[Mixer::MAX_VOICES] = {};
  Sound sounds[Mixer::MAX_VOICES];
  std::unordered_set<std::shared_ptr<const PcmData>> kept;
};

struct Decoding {
  std::mutex lock;
  std::unique_ptr<SoundStream> streams[Mixer::MAX_VOICES];
  std::vector<std::unique_ptr<SoundStream>> retired;  // until the mix lets go of them
  std::condition_variable wake;  // only to stop the thread early
  bool stop = false;
  std::thread thread;  // runs once the mix is pulled in real time
};

struct State {
  Shared shared;
  MixSide mix;
  OwnerSide owner;
  Decoding decoding;
};

}  // namespace mopli::mixer_detail
