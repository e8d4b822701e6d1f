// UIKit: panel styles, button looks, translation and sound hooks, the bounce and safe insets.
#include "ui/ui_kit.h"

#include <gtest/gtest.h>

#include "widgets/widget_fixture.h"

using namespace mopli;

namespace {

// Sets the kit's translation for one test and puts the default back after it.
struct Kit : WidgetFixture {
  void SetUp() override {
    UIKit::translate = [](const std::string& t) { return t == "Dọn" ? std::string("Clean") : t; };
  }
  void TearDown() override { UIKit::translate = nullptr; }
};

TEST(UIKitStyles, BoxDefaultsAndBorder) {
  BoxStyle s = UIKit::box(UIKit::CARD);
  EXPECT_EQ(s.fill, UIKit::CARD);
  EXPECT_FLOAT_EQ(s.radius, 28);
  EXPECT_EQ(s.border, Sides());
  EXPECT_EQ(s.shadow_color, UIKit::SHADOW);
  EXPECT_FLOAT_EQ(s.shadow_size, 12);
  EXPECT_EQ(s.shadow_offset, Vec2(0, 5));
  EXPECT_EQ(s.margin, Sides(18, 10, 18, 10));

  BoxStyle b = UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, false, Sides(4));
  EXPECT_EQ(b.border, Sides(3));
  EXPECT_EQ(b.border_color, UIKit::BORDER);
  EXPECT_FLOAT_EQ(b.shadow_color.a, 0);
  EXPECT_EQ(b.margin, Sides(4));
}

TEST(UIKitStyles, ButtonLooksFollowItsColourAndADisabledOneIsGrey) {
  for (Color col : {UIKit::GREEN, UIKit::GOLD, UIKit::TEAL, Color::hex(0xC9B8F0)}) {
    auto b = UIKit::button("Nhận", col);
    const Button::Styles& st = b->styles();
    EXPECT_EQ(st.normal.fill, col);
    EXPECT_EQ(st.normal.border, Sides(0, 0, 0, 8));
    EXPECT_EQ(st.normal.border_color, UIKit::darkened(col, 0.22f));
    EXPECT_EQ(st.hover, st.normal);
    EXPECT_EQ(st.pressed.fill, UIKit::darkened(col, 0.06f));
    EXPECT_EQ(st.pressed.border, Sides(0, 6, 0, 0));
    EXPECT_EQ(st.pressed.border_color, UIKit::darkened(col, 0.12f));
    EXPECT_EQ(st.disabled.fill, Color(0.78f, 0.75f, 0.7f));
    EXPECT_EQ(st.disabled.border_color, Color(0.65f, 0.62f, 0.58f));
    for (const BoxStyle* s : {&st.normal, &st.pressed, &st.disabled}) {
      EXPECT_FLOAT_EQ(s->radius, 30);
      EXPECT_FLOAT_EQ(s->shadow_color.a, 0);
      EXPECT_EQ(s->margin, UIKit::PAD);
    }
    const TextStyle& cap = b->caption().style();
    EXPECT_EQ(cap.weight, FontWeight::Black);
    EXPECT_FLOAT_EQ(cap.size, 30);
    EXPECT_FLOAT_EQ(cap.outline, 6);
    EXPECT_EQ(cap.outline_color, UIKit::darkened(col, 0.35f));
    EXPECT_FLOAT_EQ(b->layout.min_size.y, 84);
  }
  auto b = UIKit::button("Tối đa");
  EXPECT_EQ(b->caption().style().color, Color::hex(0xFFFFFF));
  b->set_disabled(true);
  EXPECT_EQ(b->caption().style().color, Color::hex(0xFFFFFF, 0.7f));
}

TEST(UIKitStyles, RoundButtonIsFullyRoundWithABottomMargin) {
  auto b = UIKit::round_button("‹", UIKit::TEAL, 67, 46);
  EXPECT_EQ(b->layout.min_size, Vec2(67, 67));
  EXPECT_FLOAT_EQ(b->caption().style().size, 46);
  const Button::Styles& st = b->styles();
  for (const BoxStyle* s : {&st.normal, &st.hover, &st.pressed, &st.disabled}) {
    EXPECT_FLOAT_EQ(s->radius, 33);
    EXPECT_EQ(s->margin, Sides(0, 0, 0, 4));
  }
}

TEST(UIKitStyles, WeightsAndLabels) {
  EXPECT_EQ(UIKit::weight(1), FontWeight::Regular);
  EXPECT_EQ(UIKit::weight(2), UIKit::bold());
  EXPECT_EQ(UIKit::weight(5), UIKit::black());
  auto l = UIKit::label("Sạch sẽ", 21, UIKit::INK_SOFT, 2);
  EXPECT_EQ(l->style().color, UIKit::INK_SOFT);
  EXPECT_EQ(l->style().weight, FontWeight::Bold);
  EXPECT_EQ(l->filter, Filter::Ignore);
  Label& o = UIKit::outline(*l);
  EXPECT_FLOAT_EQ(o.style().outline, 8);
  EXPECT_EQ(o.style().outline_color, Color(0.25f, 0.22f, 0.2f, 0.85f));
  auto icon = UIKit::icon(picture_texture("coin"), 44);
  EXPECT_EQ(icon->layout.min_size, Vec2(44, 44));
  EXPECT_EQ(icon->filter, Filter::Ignore);
}

// Larger text raises every small text of the factories to LARGE_TEXT and keeps larger ones.
TEST(UIKitStyles, LargerTextRaisesSmallTextsOnly) {
  bool large = false;
  UIKit::large_text = [&] { return large; };
  const std::pair<int, int> cases[] = {{15, 28}, {22, 28}, {28, 28}, {36, 36}};
  for (auto [size, raised] : cases) {
    large = false;
    EXPECT_EQ(UIKit::label("x", size)->style().size, size);
    large = true;
    EXPECT_EQ(UIKit::label("x", size)->style().size, raised) << size;
    EXPECT_EQ(UIKit::button("x", UIKit::GREEN, size)->caption().style().size, raised) << size;
  }
  UIKit::large_text = nullptr;
  EXPECT_EQ(UIKit::label("x", 15)->style().size, 15);
}

TEST_F(Kit, LabelsAndButtonsShowTranslatedText) {
  EXPECT_EQ(UIKit::label("Dọn", 20)->shown_text(), "Clean");
  auto& b = put(UIKit::button("Dọn"));
  EXPECT_EQ(b.caption().shown_text(), "Clean");
  EXPECT_EQ(b.text(), "Dọn");
}

TEST_F(Kit, PopBouncesAboutTheCentreAndSettlesAtOne) {
  auto& w = put(block(100, 60));
  frame();
  UIKit::pop(w, 1.35f, 0.35f);
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    frame();
    peak = std::max(peak, w.scale.x);
  }
  EXPECT_EQ(w.pivot, Vec2(50, 30));
  EXPECT_NEAR(peak, 1.35f, 0.02f);
  EXPECT_EQ(w.scale, Vec2(1, 1));
  EXPECT_EQ(tree.running_anims(), 0u);
}

TEST(UIKitInsets, FakeCutoutWinsAndADesktopHasNone) {
  SceneTree tree;
  struct Case {
    std::vector<std::string> args;
    Insets expected;
  };
  const Case cases[] = {
      {{"--fake-cutout=120"}, {0, 120, 0, 0}},
      {{"--fake-cutout=96,48", "--fake-cutout=10"}, {0, 96, 0, 48}},
      {{}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(UIKit::safe_insets(tree, Switches(c.args)), c.expected);
}

}  // namespace
