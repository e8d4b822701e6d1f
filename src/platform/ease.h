#pragma once
// Easing curves: pure functions from progress t in [0, 1] to eased progress (0 at 0, 1 at 1;
// back and elastic overshoot in between).
#include <cmath>
#include <numbers>

namespace mopli {

using EaseFn = float (*)(float);

inline float ease_linear(float t) { return t; }
inline float ease_sine_in(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
inline float ease_sine_out(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
inline float ease_sine_in_out(float t) { return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2; }
inline float ease_quad_in(float t) { return t * t; }
inline float ease_quad_out(float t) { return 1 - (1 - t) * (1 - t); }
inline float ease_quad_in_out(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
inline float ease_cubic_in(float t) { return t * t * t; }
inline float ease_cubic_out(float t) { return 1 - std::pow(1 - t, 3.0f); }
inline float ease_cubic_in_out(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }

inline constexpr float BACK_C1 = 1.70158f;
inline float ease_back_in(float t) { return (BACK_C1 + 1) * t * t * t - BACK_C1 * t * t; }
inline float ease_back_out(float t) {
  float u = t - 1;
  return 1 + (BACK_C1 + 1) * u * u * u + BACK_C1 * u * u;
}
inline float ease_back_in_out(float t) {
  constexpr float c2 = BACK_C1 * 1.525f;
  return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                  : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
}

inline float ease_elastic_out(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}
inline float ease_elastic_in(float t) { return 1 - ease_elastic_out(1 - t); }
inline float ease_elastic_in_out(float t) {
  return t < 0.5f ? ease_elastic_in(2 * t) / 2 : 0.5f + ease_elastic_out(2 * t - 1) / 2;
}

}  // namespace mopli
