#pragma once
// A sound for the mixer at its rate (48 kHz), one or two interleaved channels, with an optional
// forward loop. Its samples are either decoded whole (PcmData: effects and loops) or kept as
// the encoded file and decoded while a voice plays it (EncodedSound: long music). Both are
// immutable and shared, so copying a Sound (for instance to give it a loop) costs no memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mopli {

constexpr int AUDIO_RATE = 48000;  // frames per second of every decoded sound and of the mixer

struct PcmData {
  std::vector<float> samples;  // frames * channels, interleaved
  int channels = 1;            // 1 or 2
  int64_t frames() const { return static_cast<int64_t>(samples.size()) / channels; }
};

// An Ogg Vorbis file as it is stored, with what opening it told.
struct EncodedSound {
  std::string bytes;
  int channels = 1;    // of the decoded sound, 1 or 2
  int64_t frames = 0;  // at AUDIO_RATE
};

struct Sound {
  std::shared_ptr<const PcmData> pcm;
  std::shared_ptr<const EncodedSound> encoded;  // set instead of pcm for a streamed sound
  bool loop = false;
  int64_t loop_begin = 0;  // frames; the loop plays [loop_begin, loop_end)
  int64_t loop_end = 0;

  // A sound over the given samples (at AUDIO_RATE); channels must be 1 or 2.
  static Sound from_samples(std::vector<float> samples, int channels = 1);

  bool streamed() const { return encoded != nullptr; }
  int64_t frames() const { return pcm ? pcm->frames() : encoded ? encoded->frames : 0; }
  double length_sec() const { return static_cast<double>(frames()) / AUDIO_RATE; }
  // Bytes its samples or its encoded file take.
  size_t memory_bytes() const;
  // A copy that loops forward over its whole length.
  Sound looped() const;
};

}  // namespace mopli
