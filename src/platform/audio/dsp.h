#pragma once
// Small signal-processing pieces of the mixer: linear parameter ramps, the resonant biquad
// low-pass and the output's clipping guard.
#include <cmath>
#include <numbers>

namespace mopli::dsp {

inline double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double gain_to_db(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0; }

// A value that moves to a new target in a straight line over a given number of samples.
struct Ramp {
  float value = 0.0f;
  float target = 0.0f;
  float step = 0.0f;
  int left = 0;

  void jump(float v) {
    value = target = v;
    left = 0;
  }
  void set(float t, int frames) {
    target = t;
    if (frames <= 0 || t == value) return jump(t);
    step = (t - value) / static_cast<float>(frames);
    left = frames;
  }
  float next() {
    if (left > 0 && --left == 0) return value = target;
    if (left > 0) value += step;
    return value;
  }
  float skip(int frames) {
    if (left <= 0) return value;
    if (frames >= left) {
      jump(target);
    } else {
      value += step * static_cast<float>(frames);
      left -= frames;
    }
    return value;
  }
  bool moving() const { return left > 0; }
};

// Q of a resonance setting 0..1: 0.5 gives a Butterworth knee (Q 0.707), each 0.5 more
// doubles Q, each 0.5 less halves it.
inline double resonance_q(double resonance) {
  double r = std::fmin(1.0, std::fmax(0.0, resonance));
  return std::numbers::sqrt2 / 2.0 * std::pow(4.0, r - 0.5);
}

// Resonant second-order low-pass: the bilinear-transform biquad response, computed in
// state-variable form (trapezoidal integrators), which stays smooth when the cutoff moves
// every sample. One state pair per channel.
struct LowPassBiquad {
  float a1 = 1, a2 = 0, a3 = 0;
  float ic1[2] = {0, 0};
  float ic2[2] = {0, 0};

  void design(double cutoff_hz, double q, double rate) {
    double fc = std::fmin(std::fmax(cutoff_hz, 10.0), 0.49 * rate);
    double g = std::tan(std::numbers::pi * fc / rate), k = 1.0 / q;
    a1 = static_cast<float>(1.0 / (1.0 + g * (g + k)));
    a2 = static_cast<float>(g) * a1;
    a3 = static_cast<float>(g) * a2;
  }
  float process(float x, int ch) {
    float v3 = x - ic2[ch];
    float v1 = a1 * ic1[ch] + a2 * v3;
    float v2 = ic2[ch] + a2 * ic1[ch] + a3 * v3;
    ic1[ch] = 2.0f * v1 - ic1[ch];
    ic2[ch] = 2.0f * v2 - ic2[ch];
    return v2;
  }
  void reset() { ic1[0] = ic1[1] = ic2[0] = ic2[1] = 0.0f; }
  // Flushes vanishing state to zero so silence does not decay into slow denormal numbers.
  void flush_tiny() {
    for (float* z : {ic1, ic2})
      for (int c = 0; c < 2; ++c)
        if (std::fabs(z[c]) < 1e-18f) z[c] = 0.0f;
  }
};

// Clipping guard of the main output: untouched up to the knee, then bent smoothly so that
// the output never leaves -1..1.
inline float clip_guard(float x) {
  constexpr float KNEE = 0.9f;
  float a = std::fabs(x);
  if (a <= KNEE) return x;
  float y = KNEE + (1.0f - KNEE) * std::tanh((a - KNEE) / (1.0f - KNEE));
  return std::copysign(y, x);
}

}  // namespace mopli::dsp
