#include "platform/safe_area.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mopli;

TEST(SafeInsets, FakeCutoutDesktopAndPhoneRules) {
  DisplayInfo desktop;
  DisplayInfo phone;
  phone.is_phone = true;
  phone.window_w = 540;
  phone.window_h = 1200;
  phone.safe_area = Rect2(0, 40, 540, 1130);  // status bar 40, home bar 30 device px
  phone.visible_logical_w = 1080;             // k = 2

  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{"--fake-cutout=120"}), desktop), (Insets{0, 120, 0, 0}));
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{"--fake-cutout=80,40", "--fake-cutout=1"}), phone), (Insets{0, 80, 0, 40}));
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{}), desktop), (Insets{}));
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{}), phone), (Insets{0, 86, 0, 60}));

  DisplayInfo notch = phone;
  notch.cutouts = {Rect2(220, 0, 100, 60), Rect2(200, 1150, 140, 50)};  // top notch, bottom cut-out
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{}), notch), (Insets{0, 126, 0, 100}));

  DisplayInfo zero = phone;
  zero.window_w = 0;
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{}), zero), (Insets{}));
}

// NaN or an absurd inset from the switch once reached the sound mixer as a NaN rate.
TEST(SafeInsets, FakeCutoutThatIsNotASizeIsIgnoredWithOneLine) {
  DisplayInfo desktop;
  testing::internal::CaptureStderr();
  for (const char* bad : {"--fake-cutout=nan,nan", "--fake-cutout=inf", "--fake-cutout=1e30", "--fake-cutout=-5",
                          "--fake-cutout=120,nan", "--fake-cutout=120,1e30"})
    EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{bad}), desktop), (Insets{})) << bad;
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[app] ignoring --fake-cutout=nan,nan"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(safe_insets(Switches(std::vector<std::string>{"--fake-cutout=1920,0"}), desktop), (Insets{0, 1920, 0, 0}));
}
