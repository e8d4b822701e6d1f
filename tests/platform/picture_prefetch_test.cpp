// Pictures decoded side by side ahead of a screen, waited for at once or collected when first
// used, are what loading them one after another gives: the same pixels, a missing picture remembered as missing, a refused one refused with
// its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/gfx.h"
#include "platform/image.h"

namespace mopli {
namespace {

TEST(PicturePrefetch, GivesWhatLoadingOneByOneGives) {
  ASSERT_TRUE(content::init());
  const std::vector<std::string> names = {"room_attic", "noise", "no_such_picture", "fx_soft", "noise", "star"};
  clear_picture_cache();
  std::vector<TexturePtr> one_by_one;
  for (const std::string& n : names) one_by_one.push_back(picture_texture(n));
  ASSERT_TRUE(one_by_one[0] && one_by_one[1] && one_by_one[3] && one_by_one[5]);
  ASSERT_FALSE(one_by_one[2]);

  // Decoded side by side and waited for at once, or handed over and collected one by one
  // when first used.
  const std::vector<void (*)(const std::vector<std::string>&)> ahead = {prefetch_pictures, start_decoding_pictures};
  for (auto load_ahead : ahead) {
    clear_picture_cache();
    load_ahead(names);
    for (size_t i = 0; i < names.size(); ++i) {
      TexturePtr t = picture_texture(names[i]);
      ASSERT_EQ(t == nullptr, one_by_one[i] == nullptr) << names[i];
      if (!t) continue;
      EXPECT_NE(t, one_by_one[i]) << names[i] << " was not decoded again";
      EXPECT_EQ(t->width(), one_by_one[i]->width()) << names[i];
      EXPECT_EQ(t->height(), one_by_one[i]->height()) << names[i];
      EXPECT_EQ(t->pixels(), one_by_one[i]->pixels()) << names[i];
      EXPECT_EQ(picture_texture(names[i]), t) << names[i] << " was not cached";
    }
  }
  start_decoding_pictures(names);  // cleared while decoding: nothing is left half-made

  clear_picture_cache();
  const int side = max_picture_side();
  set_max_picture_side(one_by_one[1]->width() - 1);
  testing::internal::CaptureStderr();
  prefetch_pictures({"noise"});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("assets/img/noise.png"), std::string::npos);
  EXPECT_EQ(picture_texture("noise"), nullptr);
  set_max_picture_side(side);
  clear_picture_cache();
}

}  // namespace
}  // namespace mopli
