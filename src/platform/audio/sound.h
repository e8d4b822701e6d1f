#pragma once
// A decoded sound: float PCM at the mixer's rate (48 kHz), one or two interleaved channels,
// with an optional forward loop. The samples are immutable and shared, so copying a Sound
// (for instance to give it a loop) costs no sample memory.
#include <cstdint>
#include <memory>
#include <vector>

namespace mopli {

constexpr int AUDIO_RATE = 48000;  // frames per second of every decoded sound and of the mixer

struct PcmData {
  std::vector<float> samples;  // frames * channels, interleaved
  int channels = 1;            // 1 or 2
  int64_t frames() const { return static_cast<int64_t>(samples.size()) / channels; }
};

struct Sound {
  std::shared_ptr<const PcmData> pcm;
  bool loop = false;
  int64_t loop_begin = 0;  // frames; the loop plays [loop_begin, loop_end)
  int64_t loop_end = 0;

  // A sound over the given samples (at AUDIO_RATE); channels must be 1 or 2.
  static Sound from_samples(std::vector<float> samples, int channels = 1);

  int64_t frames() const { return pcm ? pcm->frames() : 0; }
  double length_sec() const { return static_cast<double>(frames()) / AUDIO_RATE; }
  // A copy that loops forward over its whole length.
  Sound looped() const;
};

}  // namespace mopli
