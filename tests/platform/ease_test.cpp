#include "platform/ease.h"

#include <gtest/gtest.h>

using namespace mopli;

TEST(Ease, CurvesAtKeyPoints) {
  struct Case {
    const char* name;
    EaseFn fn;
    float at_half;
  };
  const Case cases[] = {
      {"linear", ease_linear, 0.5f},
      {"sine_in", ease_sine_in, 0.29289f},
      {"sine_out", ease_sine_out, 0.70711f},
      {"sine_in_out", ease_sine_in_out, 0.5f},
      {"quad_in", ease_quad_in, 0.25f},
      {"quad_out", ease_quad_out, 0.75f},
      {"quad_in_out", ease_quad_in_out, 0.5f},
      {"cubic_in", ease_cubic_in, 0.125f},
      {"cubic_out", ease_cubic_out, 0.875f},
      {"cubic_in_out", ease_cubic_in_out, 0.5f},
      {"back_in", ease_back_in, -0.0876975f},
      {"back_out", ease_back_out, 1.0876975f},
      {"back_in_out", ease_back_in_out, 0.5f},
      {"elastic_out", ease_elastic_out, 1.015625f},
      {"elastic_in", ease_elastic_in, -0.015625f},
      {"elastic_in_out", ease_elastic_in_out, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.fn(0), 0, 1e-5) << c.name;
    EXPECT_NEAR(c.fn(1), 1, 1e-5) << c.name;
    EXPECT_NEAR(c.fn(0.5f), c.at_half, 1e-4) << c.name;
  }
}

TEST(Ease, BackOutOvershootsThenSettles) {
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease_back_out(i / 100.0f));
  EXPECT_NEAR(peak, 1.1f, 0.01f);
}
