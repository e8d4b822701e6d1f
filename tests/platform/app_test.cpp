// The app loop headless (dummy video driver): expand scaling and real pointer events pushed
// into SDL's input queue.
#include "platform/app.h"

#include <gtest/gtest.h>

#include "platform/particles.h"

using namespace mopli;

namespace {
struct Touches : Node {
  std::vector<InputEvent> seen;
  bool input(const InputEvent& ev) override {
    seen.push_back(ev);
    return true;
  }
};
}  // namespace

TEST(App, ExpandKeepsTheBaseVisibleAndGrowsTheLongerSide) {
  struct Case {
    int w, h;
    Vec2 visible;
  };
  for (Case c : {Case{540, 960, {1080, 1920}}, Case{540, 1200, {1080, 2400}}, Case{1200, 960, {2400, 1920}}}) {
    AppOptions o;
    o.window_w = c.w;
    o.window_h = c.h;
    App app(o);
    ASSERT_TRUE(app.init());
    EXPECT_TRUE(app.headless());
    EXPECT_EQ(app.tree().visible_size(), c.visible) << c.w << "x" << c.h;
  }
}

TEST(App, InjectedPointerEventsArriveInLogicalCoordinates) {
  AppOptions o;
  o.window_w = 540;
  o.window_h = 960;
  App app(o);
  ASSERT_TRUE(app.init());
  auto& t = app.tree().root().add<Touches>();
  app.inject_pointer(InputEvent::Kind::Press, {200, 400});
  app.inject_pointer(InputEvent::Kind::Motion, {260, 500});
  app.inject_pointer(InputEvent::Kind::Release, {260, 500});
  EXPECT_TRUE(t.seen.empty());  // queued, not delivered until the next frame's input phase
  app.step(App::FRAME_SEC);
  ASSERT_EQ(t.seen.size(), 3u);
  EXPECT_EQ(t.seen[0].kind, InputEvent::Kind::Press);
  EXPECT_NEAR(t.seen[0].pos.x, 200, 2);
  EXPECT_NEAR(t.seen[0].pos.y, 400, 2);
  EXPECT_EQ(t.seen[1].kind, InputEvent::Kind::Motion);
  EXPECT_TRUE(t.seen[1].pressed);
  EXPECT_NEAR(t.seen[1].rel.x, 60, 3);
  EXPECT_EQ(t.seen[2].kind, InputEvent::Kind::Release);
}

TEST(App, HeadlessFramesStillCountTheFill) {
  App app;
  ASSERT_TRUE(app.init());
  struct Full : Node {
    void draw(DrawList& dl) override { dl.quad({0, 0, 1080, 1920}); }
  };
  app.tree().root().add<Full>();
  app.tree().root().add<Full>().position = {540, 0};  // half of it off screen
  app.step(App::FRAME_SEC);
  EXPECT_NEAR(app.renderer().stats().overdraw(), 1.5, 1e-6);
}

TEST(Particles, OneShotEmitterReleasesItsAmountAndFreesItself) {
  SceneTree tree;
  ParticleConfig c;
  c.amount = 20;
  c.explosiveness = 0.5f;
  c.lifetime_sec = 0.5f;
  c.shape = ParticleConfig::Shape::Disc;
  c.disc_radius = 10;
  auto& e = tree.root().add<ParticleEmitter>(c);
  e.emit();
  EXPECT_EQ(e.alive(), 20u);
  DrawList dl;
  tree.frame(1.0 / 60);
  tree.record(dl);
  EXPECT_EQ(dl.cmds().size(), 10u);  // half at once; the rest over the first half-life
  auto token = e.lifetime_token();
  for (int i = 0; i < 60 && !token.expired(); ++i) tree.frame(1.0 / 60);
  EXPECT_TRUE(token.expired());
}

// MOPLI_WINDOW once asked SDL for any size at all, and a window too large for a GL context fell
// back to running headless without a word.
TEST(App, WindowSizeIsReadOnlyWithinItsBounds) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> size;
  };
  const Case cases[] = {
      {"540x960", std::pair{540, 960}}, {"64x8192", std::pair{64, 8192}}, {"100000x100000", std::nullopt},
      {"63x960", std::nullopt},         {"540x", std::nullopt},           {"540x960x2", std::nullopt},
      {"-540x960", std::nullopt},       {"nanxnan", std::nullopt},        {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_window_size(c.text), c.size) << c.text;
}
