// The shared widgets: coin counting and gains, the top bar's percentage and pips, the ribbon.
#include <gtest/gtest.h>

#include "ui/coin_pill.h"
#include "ui/progress_ribbon.h"
#include "ui/top_bar.h"
#include "widgets/widget_fixture.h"

using namespace mopli;

namespace {

using Coins = WidgetFixture;

std::vector<Label*> floating_gains(Node& n) {
  std::vector<Label*> out;
  for (const auto& c : n.children())
    if (auto* l = dynamic_cast<Label*>(c.get()); l && l->text().starts_with("+") && !l->is_queued_for_deletion())
      out.push_back(l);
  return out;
}

TEST_F(Coins, AGainOfAHundredIsCountedInTwentyNineFramesFastFirstOneByOneLast) {
  auto& pill = tree.root().add<CoinPill>();
  pill.set_value(500);
  frame();
  pill.gain(100);
  std::vector<int64_t> shown;
  while (pill.shown_amount() != pill.target() && shown.size() < 100) {
    frame();
    shown.push_back(pill.shown_amount());
  }
  EXPECT_EQ(shown.size(), 29u);
  EXPECT_EQ(shown.front(), 513);
  EXPECT_EQ(shown[shown.size() - 2], 599);
  EXPECT_EQ(pill.amount_label().text(), "600");
}

TEST_F(Coins, TwoQuickGainsCountTogetherAndFloatTwoTexts) {
  auto& layer = tree.root().add<Layer>();
  auto& pill = layer.add<CoinPill>();
  pill.position = {700, 40};
  pill.set_value(10);
  frame();
  pill.gain(25);
  frame(3);
  pill.gain(25);
  std::vector<Label*> gains = floating_gains(layer);
  ASSERT_EQ(gains.size(), 2u);
  for (Label* g : gains) {
    EXPECT_EQ(g->text(), "+25");
    EXPECT_GE(g->draw_above, 100);
  }
  EXPECT_FLOAT_EQ(gains[1]->position.x, 710);
  EXPECT_FLOAT_EQ(gains[1]->position.y, 40 + pill.size.y);
  frame(60);
  EXPECT_EQ(pill.shown_amount(), 60);
  EXPECT_TRUE(floating_gains(layer).empty()) << "the texts go once risen and faded";
  frame();
  EXPECT_EQ(layer.children().size(), 1u);
}

TEST_F(Coins, SetValueWithoutAnimationCancelsTheCount) {
  auto& pill = tree.root().add<CoinPill>();
  pill.gain(300);
  frame(3);
  ASSERT_GT(pill.shown_amount(), 0);
  pill.set_value(42);
  frame();
  EXPECT_EQ(pill.shown_amount(), 42);
  pill.set_value(100, true);
  frame();
  EXPECT_GT(pill.shown_amount(), 42);
  EXPECT_LT(pill.shown_amount(), 100);
}

TEST_F(Coins, TheCoinSticksOutToTheLeft) {
  auto& pill = tree.root().add<CoinPill>();
  frame();
  EXPECT_GE(pill.size.x, 140);
  EXPECT_GE(pill.size.y, 56);
  EXPECT_EQ(pill.coin().rect(), Rect2(-16, (pill.size.y - 64) / 2, 64, 64));
  EXPECT_EQ(pill.filter, Filter::Ignore);
}

using Bar = WidgetFixture;

TEST_F(Bar, ProgressIsRoundedToTheNearestPercent) {
  auto& bar = tree.root().add<TopBar>();
  struct Case {
    float v;
    const char* shown;
  };
  for (Case c : {Case{0.004f, "0%"}, Case{0.625f, "63%"}, Case{0.995f, "100%"}, Case{1, "100%"}}) {
    bar.set_progress(c.v);
    EXPECT_EQ(bar.pct->text(), c.shown) << c.v;
    EXPECT_FLOAT_EQ(bar.ribbon->value(), c.v);
  }
}

TEST_F(Bar, PipLooksAndTheBounceOnlyOnTheFirstTurnToDone) {
  auto& bar = tree.root().add<TopBar>();
  bar.add_pip("table", picture_texture("ui_ring"), "Bàn uống nước");
  bar.add_pip("shelf", nullptr, "Kệ sách");
  frame();
  TopBar::Pip& p = *bar.pip("table");
  EXPECT_EQ(p.panel->tooltip, "Bàn uống nước");
  EXPECT_EQ(p.panel->filter, Filter::Ignore);
  EXPECT_EQ(p.panel->size, Vec2(60, 60));

  struct Look {
    bool done, current;
    unsigned fill, border;
    float width, opacity;
    bool badge;
  };
  for (Look l :
       {Look{false, false, 0xF4ECDD, 0xEADBC4, 2, 0.75f, false}, Look{false, true, 0xE3F2F0, 0x6FB3AC, 3, 1, false},
        Look{true, true, 0xEAF6EE, 0x86C59A, 3, 1, true}}) {
    bar.set_pip("table", l.done, l.current);
    const BoxStyle& s = p.panel->style();
    EXPECT_EQ(s.fill, Color::hex(l.fill));
    EXPECT_EQ(s.border_color, Color::hex(l.border));
    EXPECT_EQ(s.border, Sides(l.width));
    EXPECT_FLOAT_EQ(s.radius, 30);
    EXPECT_FLOAT_EQ(p.panel->modulate.a, l.opacity);
    EXPECT_EQ(p.badge->visible, l.badge);
  }
  frame();
  EXPECT_EQ(p.badge->rect(), Rect2(40, -4, 24, 24));
  auto peak_scale = [&] {
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
      frame();
      peak = std::max(peak, p.panel->scale.x);
    }
    return peak;
  };
  EXPECT_NEAR(peak_scale(), 1.35f, 0.02f) << "the first turn to done bounces";
  bar.set_pip("table", true, false);
  EXPECT_FLOAT_EQ(peak_scale(), 1) << "already done: no bounce";
  bar.set_pip("nowhere", true, true);  // no such pip: nothing happens
  EXPECT_EQ(bar.pips.size(), 2u);
}

TEST_F(Bar, BackButtonSignalsBackPressed) {
  auto& bar = tree.root().add<TopBar>();
  int backs = 0;
  bar.back_pressed.connect([&] { ++backs; });
  frame();
  tap(bar.back_btn->screen_rect().center());
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(world.presses.empty()) << "the bar stops presses";
}

TEST(Ribbon, ShapeAtEmptyTinyAndFull) {
  const Vec2 size{600, 24};
  RibbonShape empty = ProgressRibbon::shape_of(size, 0, 0);
  EXPECT_FLOAT_EQ(empty.fill_w, 0) << "only the track";
  EXPECT_FLOAT_EQ(empty.radius, 12);

  RibbonShape tiny = ProgressRibbon::shape_of(size, 0.01f, 0);
  EXPECT_FLOAT_EQ(tiny.fill_w, 24) << "a circle h wide";
  EXPECT_FLOAT_EQ(tiny.gloss.size.x, 0);
  EXPECT_TRUE(tiny.glow);

  RibbonShape almost = ProgressRibbon::shape_of(size, 0.994f, 0);
  RibbonShape full = ProgressRibbon::shape_of(size, 0.995f, 0);
  EXPECT_TRUE(almost.glow);
  EXPECT_FALSE(full.glow);
  EXPECT_EQ(full.gloss, Rect2(0.35f * 24, 0.18f * 24, 597 - 0.7f * 24, 0.22f * 24));
  EXPECT_FLOAT_EQ(full.gloss_radius, 4);
}

TEST(Ribbon, ShineSweepsAtItsSpeedInsideTheFill) {
  const Vec2 size{600, 24};
  RibbonShape a = ProgressRibbon::shape_of(size, 1, 1.0);
  RibbonShape b = ProgressRibbon::shape_of(size, 1, 1.1);
  EXPECT_FLOAT_EQ(a.shine_x[0], 1.0f * 160 - 80);
  EXPECT_NEAR(b.shine_x[0] - a.shine_x[0], 16, 1e-3);
  for (double t = 0; t < 6; t += 0.37) {
    RibbonShape s = ProgressRibbon::shape_of(size, 0.5f, t);
    for (float x : s.shine_x) {
      EXPECT_GE(x, 0.3f * 24);
      EXPECT_LE(x, 300 - 0.3f * 24);
    }
  }
}

TEST_F(WidgetFixture, RibbonEasesTowardsItsClampedValue) {
  auto& r = tree.root().add<ProgressRibbon>();
  r.set_value(2);
  EXPECT_FLOAT_EQ(r.value(), 1);
  frame();
  EXPECT_NEAR(r.shown(), 0.1f, 1e-5);
  frame(120);
  EXPECT_GT(r.shown(), 0.995f);
  r.set_value(-1);
  EXPECT_FLOAT_EQ(r.value(), 0);
}

}  // namespace
