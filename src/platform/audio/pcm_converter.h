#pragma once
// Decoded 16-bit PCM, one or two interleaved channels at any rate, turned into float at
// AUDIO_RATE a piece at a time. Resampling is band-limited (a Kaiser-windowed sinc) and keeps
// its exact phase from piece to piece, so the output does not depend on how the input was cut
// up: a file decoded bit by bit while it plays gives the samples of the whole file at once.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mopli {

class PcmConverter {
 public:
  PcmConverter(int channels, int rate);

  int channels() const { return channels_; }
  void put(const int16_t* frames, int count);
  // The input has ended: what the filter held back comes out, as if silence followed.
  void finish();
  int available() const { return static_cast<int>((out_.size() - out_read_) / channels_); }
  // Up to `max_frames` frames into `out`; how many.
  int get(float* out, int max_frames);
  // Forgets all input and starts over so that the next frame out is frame `out_frame` of the
  // converted sound, exactly as a conversion from the start would have made it. Returns the
  // input frame the input must go on from (a little before, for the filter to reach back).
  int64_t restart(int64_t out_frame);
  size_t memory_bytes() const {
    return (in_.capacity() + out_.capacity() + phase_taps_.capacity() + taps_.capacity()) * sizeof(float);
  }

 private:
  void _resample();
  void _make_taps(int64_t phase, float* taps) const;
  int64_t _input_index(int64_t out_frame) const;

  int channels_;
  int rate_;
  double scale_;  // kernel stretch: below 1 when the rate comes down, to keep out aliases
  int half_;      // input frames on each side of an output frame that the kernel reaches
  // Frames are numbered from the start of the sound: input at `rate`, output at AUDIO_RATE.
  std::vector<float> in_;  // input frames from in_first_ on
  int64_t in_first_ = 0;
  int64_t in_end_ = 0;
  int64_t next_out_ = 0;
  bool finished_ = false;
  std::vector<float> out_;
  size_t out_read_ = 0;
  int phase_step_;
  std::vector<float> phase_taps_;  // 2 * half_ taps for each phase, when they fit
  std::vector<float> taps_;        // else those of the current output frame
};

}  // namespace mopli
