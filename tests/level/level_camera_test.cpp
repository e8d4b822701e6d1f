// The camera framings of the level screen, its modes and their transitions, zone selection by
// a press in room mode, and re-fitting after a change of the screen size.
#include <gmock/gmock.h>

#include "level/zone_marker.h"
#include "level_helpers.h"
#include "ui/top_bar.h"

namespace mopli::test {
namespace {

using LevelCamera = LevelTest;

// The screen rectangle a world rectangle is shown at.
Rect2 on_screen(const LevelScreen& g, Rect2 w) {
  Vec2 a = g._to_screen(w.pos), b = g._to_screen(w.end());
  return {a, b - a};
}

TEST_F(LevelCamera, TheRoomFitsBetweenTheBarsAndCentresAcrossTheScreen) {
  auto& g = enter();
  EXPECT_NEAR(g.cam->zoom, (1920.0 - 132 - 110) / 1920, 1e-5);
  EXPECT_NEAR(g.cam->center.x, 540, 1e-3);
  Rect2 room = on_screen(g, {0, 0, 1080, 1920});
  EXPECT_NEAR(room.pos.y, 132, 0.05);
  EXPECT_NEAR(room.end().y, 1920 - 110, 0.05);
}

TEST_F(LevelCamera, ZonesAreFramedInTheBandBetweenTheBars) {
  struct Case {
    const char* zone;
    float zoom;
    bool by_width;
    float top_edge;  // screen y of the view's top
  };
  // The band is 176 to 1920 - 236 = 1684 on a 1080 × 1920 screen, 1508 high.
  for (const Case& c : {Case{"wide", 1080.0f / 1000, true, 930 - 200 * 1.08f / 2},
                        Case{"tall", 1508.0f / 800, false, 176},
                        Case{"top", 1080.0f / 880, true, 176}}) {
    for (bool jump : {true, false}) {
      auto& g = enter({{"level", FIXTURE_LEVEL}});
      g._go_focus(c.zone, jump);
      if (!jump) settle();
      SCOPED_TRACE(std::string(c.zone) + (jump ? " jump" : " animated"));
      EXPECT_EQ(g.mode, "focus");
      EXPECT_EQ(g.cur_zone, c.zone);
      EXPECT_NEAR(g.cam->zoom, c.zoom, 1e-4);
      Rect2 view = on_screen(g, g._desc.zone(c.zone)->view);
      if (c.by_width) EXPECT_NEAR(view.size.x, 1080, 0.1);
      else EXPECT_NEAR(view.size.y, 1508, 0.1);
      EXPECT_NEAR(view.pos.y, c.top_edge, 0.1);
    }
  }
  // The zone at the very top: the room's top edge sits right under the top bar, no higher.
  EXPECT_NEAR(g->_to_screen({0, 0}).y, g->top_h, 0.05);
}

TEST_F(LevelCamera, ScreenAndWorldPointsTurnIntoEachOther) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  g._go_focus("tall", true);
  for (Vec2 w : {Vec2{0, 0}, Vec2{500, 1000}, Vec2{1080, 1920}}) {
    Vec2 back = g._to_world(g._to_screen(w));
    EXPECT_NEAR(back.x, w.x, 1e-2);
    EXPECT_NEAR(back.y, w.y, 1e-2);
  }
  Vec2 centre = g._to_world({540, 960});
  EXPECT_NEAR(centre.x, g.cam->center.x, 1e-3);
  EXPECT_NEAR(centre.y, g.cam->center.y, 1e-3);
}

TEST_F(LevelCamera, ARoomPressChoosesTheNearestMarkerOrTheViewUnderIt) {
  struct Case {
    Vec2 press;
    const char* zone;  // "" when nothing is chosen
  };
  // "wide" has its marker at (540, 1100), "tall" at (500, 700); "floor" covers y 1500 to 1920.
  for (const Case& c : {Case{{520, 800}, "tall"}, Case{{530, 1000}, "wide"}, Case{{900, 1800}, "floor"},
                        Case{{1060, 420}, ""}}) {
    auto& g = enter({{"level", FIXTURE_LEVEL}});
    g._on_press(c.press, g._to_screen(c.press));
    EXPECT_EQ(g.cur_zone, c.zone) << c.press.x << "," << c.press.y;
    EXPECT_EQ(g.mode, *c.zone ? "focus" : "room");
  }
}

TEST_F(LevelCamera, AJobRunChoosesOnlyTaskZonesAndATutorialMayRefuse) {
  auto& g = enter(daily({{"zones", {"wide", "floor"}}}));
  g._on_press({500, 700}, {});  // on the marker of "tall", not a task zone
  EXPECT_EQ(g.mode, "room");

  struct OnlyFloor : TutorialOverlay {
    bool allow_zone(const std::string& z) override { return z == "floor"; }
  };
  auto& tut = g.add<OnlyFloor>();
  g.tutorial = &tut;
  g._on_press({540, 1100}, {});  // the marker of "wide"
  EXPECT_EQ(g.mode, "room");
  g._on_press({250, 1760}, {});
  EXPECT_EQ(g.cur_zone, "floor");
}

TEST_F(LevelCamera, GoingToTheRoomShowsTheMarkersOfPlayableZonesOnly) {
  auto& g = enter(daily({{"zones", {"wide", "floor"}}}));
  g._go_focus("wide", true);
  for (auto& [id, z] : g.zones) EXPECT_FALSE(z.marker->visible) << id;
  g.pressing = true;
  g._go_room(true);
  EXPECT_FALSE(g.pressing);
  EXPECT_EQ(g.cur_zone, "");
  for (auto& [id, z] : g.zones) EXPECT_EQ(z.marker->visible, id == "wide" || id == "floor") << id;
  // After the finish the mode stays "done" and nothing invites a press.
  g.mode = "done";
  g._go_room(true);
  EXPECT_EQ(g.mode, "done");
  for (auto& [id, z] : g.zones) EXPECT_FALSE(z.marker->visible) << id;
}

TEST_F(LevelCamera, AResizeRefitsRoomAndFocusButNotBusyOrDone) {
  struct Case {
    const char* mode;
    bool moves;
  };
  for (const Case& c : {Case{"room", true}, Case{"focus", true}, Case{"busy", false}, Case{"done", false}}) {
    app->tree().set_visible_size({1080, 1920});
    auto& g = enter({{"level", FIXTURE_LEVEL}});
    if (std::string(c.mode) != "room") g._go_focus("wide", true);
    g.mode = c.mode;
    float zoom = g.cam->zoom;
    Vec2 centre = g.cam->center;
    app->tree().set_visible_size({1080, 2340});
    SCOPED_TRACE(c.mode);
    if (!c.moves) {
      EXPECT_EQ(g.cam->zoom, zoom);
      EXPECT_EQ(g.cam->center, centre);
      continue;
    }
    // The same framing a fresh fit gives on the new screen.
    Vec2 refit{g.cam->zoom, g.cam->center.y};
    EXPECT_NE(refit, (Vec2{zoom, centre.y}));
    if (std::string(c.mode) == "room") g._go_room(true);
    else g._go_focus("wide", true);
    EXPECT_EQ(refit, (Vec2{g.cam->zoom, g.cam->center.y}));
  }
}

TEST_F(LevelCamera, TheBackButtonReturnsToTheRoomOrLeavesForTown) {
  struct Case {
    Dict request;
    const char* zone;  // focused first, "" for none
    const char* mode;  // then set
    const char* screen_after;
    const char* mode_after;
  };
  Dict full{{"level", FIXTURE_LEVEL}};
  for (const Case& c : {Case{full, "wide", "focus", "scenes/game", "room"}, Case{full, "", "room", "scenes/hub", "room"},
                        Case{full, "wide", "busy", "scenes/game", "busy"},
                        Case{full, "", "done", "scenes/hub", "done"},
                        Case{daily({{"zone", "wide"}}), "wide", "focus", "scenes/hub", "focus"},
                        Case{daily({{"zones", {"wide", "tall"}}}), "wide", "focus", "scenes/game", "room"}}) {
    auto& g = enter(c.request);
    gs->pending = c.request;
    if (*c.zone) g._go_focus(c.zone, true);
    g.mode = c.mode;
    g._on_back();
    step();
    SCOPED_TRACE(c.request.dump() + " " + c.mode);
    EXPECT_EQ(screen_name(), c.screen_after);
    if (screen_name() == "scenes/hub") EXPECT_TRUE(gs->pending.empty());
    else EXPECT_EQ(g.mode, c.mode_after);
  }
}

TEST_F(LevelCamera, ASingleZoneJobRunOpensFocusedOnItsZone) {
  auto& g = enter(daily({{"zone", "tall"}}));
  step(3);
  EXPECT_EQ(g.mode, "focus");
  EXPECT_EQ(g.cur_zone, "tall");
  settle();
  EXPECT_NEAR(on_screen(g, g._desc.zone("tall")->view).size.y, 1508, 0.1);
  EXPECT_EQ(g.before_tex, nullptr);  // nothing is captured headless

  auto& two = enter(daily({{"zones", {"tall", "wide"}}}));
  step(3);
  EXPECT_EQ(two.mode, "room");
  for (auto& [id, z] : two.zones) EXPECT_EQ(z.marker->visible, id == "tall" || id == "wide") << id;
}

}  // namespace
}  // namespace mopli::test

namespace mopli::test {
namespace {

// Real pointer events pass every interface layer on their way to the world, except where a
// bar takes them.
TEST_F(LevelCamera, RealTapsReachTheWorldPastTheInterface) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  step(3);
  auto tap = [&](Vec2 screen) {
    app->inject_pointer(InputEvent::Kind::Press, screen);
    step();
    app->inject_pointer(InputEvent::Kind::Release, screen);
    step();
  };
  tap(g._to_screen({250, 1760}));  // the floor's marker, under the room banner's band
  EXPECT_EQ(g.cur_zone, "floor");
  settle();
  // Held in the world, a press is the level's; on the toolbar's card it is not.
  auto held_by_level = [&](Vec2 screen) {
    app->inject_pointer(InputEvent::Kind::Press, screen);
    step();
    bool held = g.pressing;
    app->inject_pointer(InputEvent::Kind::Release, screen);
    step();
    return held;
  };
  EXPECT_TRUE(held_by_level({540, 1100}));
  Rect2 toolbar = g.toolbar->screen_rect();
  EXPECT_FALSE(held_by_level(toolbar.center() + Vec2{toolbar.size.x * 0.45f, 0}));
  EXPECT_EQ(g.mode, "focus");
  tap(g.top->back_btn->screen_rect().center());
  EXPECT_EQ(g.mode, "room");
}

}  // namespace
}  // namespace mopli::test
