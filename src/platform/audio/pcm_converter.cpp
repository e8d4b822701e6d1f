#include "platform/audio/pcm_converter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#include "platform/audio/sound.h"

namespace mopli {

namespace {

constexpr int ZERO_CROSSINGS = 16;  // kernel half-width, in zero crossings of its sinc
constexpr int TABLE_STEPS = 512;    // kernel samples per zero crossing
constexpr double KAISER_BETA = 8.0;
constexpr double ROLLOFF = 0.9;  // cutoff as a share of the lower Nyquist frequency
constexpr size_t MAX_PHASE_TAPS = 32768;  // taps kept for every phase when they fit (44.1 kHz: 5120)

double bessel_i0(double x) {
  double sum = 1.0, term = 1.0;
  for (int k = 1; k < 30; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
  }
  return sum;
}

// The kernel from 0 to ZERO_CROSSINGS, in steps of 1 / TABLE_STEPS (one extra step past the
// end, zero, for interpolation).
const std::vector<float>& kernel() {
  static const std::vector<float> table = [] {
    std::vector<float> t(ZERO_CROSSINGS * TABLE_STEPS + 2, 0.0f);
    for (int i = 0; i <= ZERO_CROSSINGS * TABLE_STEPS; ++i) {
      double x = static_cast<double>(i) / TABLE_STEPS;
      double u = x / ZERO_CROSSINGS;
      double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * ROLLOFF * x) / (std::numbers::pi * ROLLOFF * x);
      double window = bessel_i0(KAISER_BETA * std::sqrt(1.0 - u * u)) / bessel_i0(KAISER_BETA);
      t[i] = static_cast<float>(ROLLOFF * sinc * window);
    }
    return t;
  }();
  return table;
}

float kernel_at(const std::vector<float>& table, double x) {
  double at = std::fabs(x) * TABLE_STEPS;
  auto i = static_cast<size_t>(at);
  if (i >= static_cast<size_t>(ZERO_CROSSINGS * TABLE_STEPS)) return 0.0f;
  auto f = static_cast<float>(at - static_cast<double>(i));
  return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace

PcmConverter::PcmConverter(int channels, int rate)
    : channels_(channels == 2 ? 2 : 1),
      rate_(std::max(rate, 1)),
      scale_(std::min(1.0, static_cast<double>(AUDIO_RATE) / rate_)),
      half_(rate_ == AUDIO_RATE ? 0 : static_cast<int>(std::ceil(ZERO_CROSSINGS / scale_))),
      phase_step_(std::gcd(rate_, AUDIO_RATE)) {
  // An output frame falls between two input frames at one of AUDIO_RATE / gcd phases; common
  // rates have few, so their taps are worked out once.
  const size_t phases = static_cast<size_t>(AUDIO_RATE / phase_step_);
  if (half_ == 0 || phases * 2 * half_ > MAX_PHASE_TAPS) return;
  phase_taps_.resize(phases * 2 * half_);
  for (size_t p = 0; p < phases; ++p)
    _make_taps(static_cast<int64_t>(p) * phase_step_, &phase_taps_[p * 2 * half_]);
}

// The kernel's weights for the 2 * half input frames around an output frame that lies
// `phase` / AUDIO_RATE of the way from one input frame to the next.
void PcmConverter::_make_taps(int64_t phase, float* taps) const {
  const std::vector<float>& table = kernel();
  const double t = static_cast<double>(phase) / AUDIO_RATE;
  for (int k = 0; k < 2 * half_; ++k)
    taps[k] = static_cast<float>(scale_) * kernel_at(table, (t + half_ - 1 - k) * scale_);
}

int64_t PcmConverter::_input_index(int64_t out_frame) const { return out_frame * rate_ / AUDIO_RATE; }

void PcmConverter::put(const int16_t* frames, int count) {
  if (count <= 0) return;
  std::vector<float>& dst = half_ == 0 ? out_ : in_;  // at AUDIO_RATE nothing needs filtering
  const size_t at = dst.size();
  dst.resize(at + static_cast<size_t>(count) * channels_);
  for (size_t i = 0; i < static_cast<size_t>(count) * channels_; ++i)
    dst[at + i] = static_cast<float>(frames[i]) / 32768.0f;
  in_end_ += count;
  if (half_ > 0) _resample();
}

void PcmConverter::finish() {
  finished_ = true;
  if (half_ > 0) _resample();
}

// Makes every output frame whose kernel reaches only input that has come (or, once finished,
// every one up to the input's end), then lets go of input no later frame needs.
void PcmConverter::_resample() {
  if (phase_taps_.empty()) taps_.resize(static_cast<size_t>(2 * half_));
  for (;;) {
    const int64_t i = _input_index(next_out_);
    if (finished_ ? i >= in_end_ : i + half_ >= in_end_) break;
    const int64_t phase = next_out_ * rate_ % AUDIO_RATE;
    const float* taps = taps_.data();
    if (phase_taps_.empty()) {
      _make_taps(phase, taps_.data());
    } else {
      taps = &phase_taps_[static_cast<size_t>(phase / phase_step_ * 2 * half_)];
    }
    // Input before the start and after the end is silence: those taps are skipped.
    const int64_t first = i - half_ + 1;
    const auto k0 = static_cast<int>(std::max<int64_t>(0, in_first_ - first));
    const auto k1 = static_cast<int>(std::min<int64_t>(2 * half_, in_end_ - first));
    const float* x = in_.data() + (first + k0 - in_first_) * channels_;
    float sum[2] = {0.0f, 0.0f};
    if (channels_ == 2) {
      for (int k = k0; k < k1; ++k, x += 2) {
        sum[0] += taps[k] * x[0];
        sum[1] += taps[k] * x[1];
      }
    } else {
      for (int k = k0; k < k1; ++k) sum[0] += taps[k] * x[k - k0];
    }
    out_.insert(out_.end(), sum, sum + channels_);
    ++next_out_;
  }
  const int64_t keep_from = std::max(in_first_, _input_index(next_out_) - half_ + 1);
  in_.erase(in_.begin(), in_.begin() + (keep_from - in_first_) * channels_);
  in_first_ = keep_from;
}

int PcmConverter::get(float* out, int max_frames) {
  int n = std::min(available(), std::max(max_frames, 0));
  if (n == 0) return 0;
  std::memcpy(out, out_.data() + out_read_, sizeof(float) * static_cast<size_t>(n) * channels_);
  out_read_ += static_cast<size_t>(n) * channels_;
  if (out_read_ * 2 >= out_.size()) {
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(out_read_));
    out_read_ = 0;
  }
  return n;
}

int64_t PcmConverter::restart(int64_t out_frame) {
  in_.clear();
  out_.clear();
  out_read_ = 0;
  finished_ = false;
  next_out_ = std::max<int64_t>(out_frame, 0);
  in_first_ = in_end_ = half_ == 0 ? next_out_ : std::max<int64_t>(0, _input_index(next_out_) - half_ + 1);
  return in_first_;
}

}  // namespace mopli
