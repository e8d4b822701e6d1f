#pragma once
// The lock-free single-producer, single-consumer ring between a streamed voice's decoder (the
// main loop) and the mix (the audio thread). Frames are numbered along one timeline that only
// grows: the decoder writes at write_pos, the mix releases what it no longer needs below
// read_pos, and frame f lives in slot f mod capacity. Each start of the voice is a run that
// begins where the decoder stood; a run's frames end at the next run's beginning or at the end
// the decoder marks, so the mix never plays another run's frames as its own.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

namespace mopli {

class StreamRing {
 public:
  static constexpr int64_t NO_END = INT64_MAX;

  // `capacity` frames, a power of two.
  StreamRing(int channels, int64_t capacity)
      : channels_(channels),
        mask_(capacity - 1),
        buf_(std::make_unique<float[]>(static_cast<size_t>(capacity * channels))) {}

  int channels() const { return channels_; }
  int64_t capacity() const { return mask_ + 1; }
  size_t memory_bytes() const { return static_cast<size_t>(capacity() * channels_) * sizeof(float); }

  // Decoder side ------------------------------------------------------------------------------
  int64_t write_pos() const { return write_.load(std::memory_order_relaxed); }
  // Frames of the current run written but not yet released by the mix.
  int64_t ahead() const {
    return write_pos() - std::max(read_.load(std::memory_order_acquire), run_.load(std::memory_order_relaxed));
  }
  int64_t free_frames() const { return capacity() - (write_pos() - read_.load(std::memory_order_acquire)); }
  // Where the next frames go, and how many fit there before the storage wraps.
  float* write_ptr() { return buf_.get() + (write_pos() & mask_) * channels_; }
  int64_t contiguous_free() const { return std::min(free_frames(), capacity() - (write_pos() & mask_)); }
  void commit(int64_t frames) { write_.store(write_pos() + frames, std::memory_order_release); }
  // A new run beginning at the next frame written; its first frame's number.
  int64_t begin_run() {
    end_.store(NO_END, std::memory_order_relaxed);
    run_.store(write_pos(), std::memory_order_release);
    return write_pos();
  }
  // The current run has no frames after those written.
  void end_run() { end_.store(write_pos(), std::memory_order_release); }

  // Mix side ----------------------------------------------------------------------------------
  struct View {
    int64_t limit = 0;     // frames below this are readable
    int64_t end = NO_END;  // the run ends here (known once decoded that far)
  };
  View view(int64_t run) const {
    int64_t written = write_.load(std::memory_order_acquire);
    int64_t newest = run_.load(std::memory_order_acquire);
    if (newest != run) return {std::min(written, newest), NO_END};  // a newer run follows this one
    return {written, end_.load(std::memory_order_acquire)};
  }
  float at(int64_t frame, int ch) const { return buf_[static_cast<size_t>((frame & mask_) * channels_ + ch)]; }
  // The mix reads nothing below `frame` any more.
  void release_below(int64_t frame) {
    if (frame > read_.load(std::memory_order_relaxed)) read_.store(frame, std::memory_order_release);
  }

 private:
  const int channels_;
  const int64_t mask_;
  std::unique_ptr<float[]> buf_;
  alignas(64) std::atomic<int64_t> write_{0};
  alignas(64) std::atomic<int64_t> read_{0};
  std::atomic<int64_t> run_{0};
  std::atomic<int64_t> end_{NO_END};
};

}  // namespace mopli
