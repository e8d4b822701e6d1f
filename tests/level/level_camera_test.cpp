// The camera framings of the level screen, its modes and their transitions, zone selection by
// a press in room mode, and re-fitting after a change of the screen size.
#include <gmock/gmock.h>

#include "level/zone_marker.h"
#include "level_helpers.h"
#include "ui/top_bar.h"

namespace mopli::test {
namespace {

class LevelCamera : public LevelTest {
 protected:
  // Drives the fresh run into a mode through its commands: focused on the zone; busy with the
  // zone just cleaned under the camera; done with every zone cleaned from the room and the
  // result shown (the closing framing has settled by then).
  void reach(ScreenMode m, const std::string& zone) {
    switch (m) {
      case ScreenMode::room: break;
      case ScreenMode::focus: run().focus(zone, true); break;
      case ScreenMode::busy:
        run().focus(zone, true);
        clean_zone(run(), zone);
        break;
      case ScreenMode::done:
        run().go_room(true);
        for (const auto& [id, z] : run().zones())
          if (z.in_play) clean_zone(run(), id);
        for (int i = 0; i < 50 && !g->parts().result; ++i) step(1, 0.1);
        ASSERT_NE(g->parts().result, nullptr);
        break;
    }
    ASSERT_EQ(run().mode(), m);
  }
};

std::string name(ScreenMode m) {
  static constexpr const char* NAMES[] = {"room", "focus", "busy", "done"};
  return NAMES[static_cast<int>(m)];
}

// The screen rectangle a world rectangle is shown at.
Rect2 on_screen(const LevelScreen& g, Rect2 w) {
  Vec2 a = g.to_screen(w.pos), b = g.to_screen(w.end());
  return {a, b - a};
}

TEST_F(LevelCamera, TheRoomFitsBetweenTheBarsAndCentresAcrossTheScreen) {
  auto& g = enter();
  const Camera2D& cam = *g.parts().cam;
  EXPECT_NEAR(cam.zoom, (1920.0 - 132 - 110) / 1920, 1e-5);
  EXPECT_NEAR(cam.center.x, 540, 1e-3);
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
      run().focus(c.zone, jump);
      if (!jump) settle();
      SCOPED_TRACE(std::string(c.zone) + (jump ? " jump" : " animated"));
      EXPECT_EQ(run().mode(), ScreenMode::focus);
      EXPECT_EQ(run().cur_zone(), c.zone);
      EXPECT_NEAR(g.parts().cam->zoom, c.zoom, 1e-4);
      Rect2 view = on_screen(g, run().desc().zone(c.zone)->view);
      if (c.by_width) EXPECT_NEAR(view.size.x, 1080, 0.1);
      else EXPECT_NEAR(view.size.y, 1508, 0.1);
      EXPECT_NEAR(view.pos.y, c.top_edge, 0.1);
    }
  }
  // The zone at the very top: the room's top edge sits right under the top bar, no higher.
  EXPECT_NEAR(g->to_screen({0, 0}).y, g->top_h(), 0.05);
}

TEST_F(LevelCamera, ScreenAndWorldPointsTurnIntoEachOther) {
  auto& g = enter({{"level", FIXTURE_LEVEL}});
  run().focus("tall", true);
  for (Vec2 w : {Vec2{0, 0}, Vec2{500, 1000}, Vec2{1080, 1920}}) {
    Vec2 back = g.to_world(g.to_screen(w));
    EXPECT_NEAR(back.x, w.x, 1e-2);
    EXPECT_NEAR(back.y, w.y, 1e-2);
  }
  Vec2 centre = g.to_world({540, 960});
  EXPECT_NEAR(centre.x, g.parts().cam->center.x, 1e-3);
  EXPECT_NEAR(centre.y, g.parts().cam->center.y, 1e-3);
}

TEST_F(LevelCamera, ARoomPressChoosesTheNearestMarkerOrTheViewUnderIt) {
  struct Case {
    Vec2 press;
    const char* zone;  // "" when nothing is chosen
  };
  // "wide" has its marker at (540, 1100), "tall" at (500, 700); "floor" covers y 1500 to 1920.
  for (const Case& c : {Case{{520, 800}, "tall"}, Case{{530, 1000}, "wide"}, Case{{900, 1800}, "floor"},
                        Case{{1060, 420}, ""}}) {
    enter({{"level", FIXTURE_LEVEL}});
    run().press(c.press);
    EXPECT_EQ(run().cur_zone(), c.zone) << c.press.x << "," << c.press.y;
    EXPECT_EQ(run().mode(), *c.zone ? ScreenMode::focus : ScreenMode::room);
  }
}

TEST_F(LevelCamera, AJobRunChoosesOnlyTaskZonesAndATutorialMayRefuse) {
  auto& g = enter(daily({{"zones", {"wide", "floor"}}}));
  run().press({500, 700});  // on the marker of "tall", not a task zone
  EXPECT_EQ(run().mode(), ScreenMode::room);

  struct OnlyFloor : TutorialOverlay {
    bool allow_zone(const std::string& z) override { return z == "floor"; }
  };
  g.attach_tutorial(std::make_unique<OnlyFloor>());
  run().press({540, 1100});  // the marker of "wide"
  EXPECT_EQ(run().mode(), ScreenMode::room);
  run().press({250, 1760});
  EXPECT_EQ(run().cur_zone(), "floor");
}

TEST_F(LevelCamera, GoingToTheRoomShowsTheMarkersOfPlayableZonesOnly) {
  auto& g = enter(daily({{"zones", {"wide", "floor"}}}));
  const auto& markers = g.parts().markers;
  run().focus("wide", true);
  for (auto& [id, m] : markers) EXPECT_FALSE(m->visible) << id;
  run().press({150, 1150});  // the hand, clear of the items: a press held
  ASSERT_TRUE(run().pressing());
  run().go_room(true);
  EXPECT_FALSE(run().pressing());
  EXPECT_EQ(run().cur_zone(), "");
  for (auto& [id, m] : markers) EXPECT_EQ(m->visible, id == "wide" || id == "floor") << id;
  // After the finish the mode stays "done" and nothing invites a press.
  ASSERT_NO_FATAL_FAILURE(reach(ScreenMode::done, ""));
  run().go_room(true);
  EXPECT_EQ(run().mode(), ScreenMode::done);
  for (auto& [id, m] : markers) EXPECT_FALSE(m->visible) << id;
}

TEST_F(LevelCamera, AResizeRefitsRoomAndFocusButNotBusyOrDone) {
  struct Case {
    ScreenMode mode;
    bool moves;
  };
  for (const Case& c : {Case{ScreenMode::room, true}, Case{ScreenMode::focus, true}, Case{ScreenMode::busy, false},
                        Case{ScreenMode::done, false}}) {
    app->tree().set_visible_size({1080, 1920});
    auto& g = enter({{"level", FIXTURE_LEVEL}});
    ASSERT_NO_FATAL_FAILURE(reach(c.mode, "wide"));
    const Camera2D& cam = *g.parts().cam;
    float zoom = cam.zoom;
    Vec2 centre = cam.center;
    app->tree().set_visible_size({1080, 2340});
    SCOPED_TRACE(name(c.mode));
    if (!c.moves) {
      EXPECT_EQ(cam.zoom, zoom);
      EXPECT_EQ(cam.center, centre);
      continue;
    }
    // The same framing a fresh fit gives on the new screen.
    Vec2 refit{cam.zoom, cam.center.y};
    EXPECT_NE(refit, (Vec2{zoom, centre.y}));
    if (c.mode == ScreenMode::room) run().go_room(true);
    else run().focus("wide", true);
    EXPECT_EQ(refit, (Vec2{cam.zoom, cam.center.y}));
  }
}

TEST_F(LevelCamera, TheBackButtonReturnsToTheRoomOrLeavesForTown) {
  struct Case {
    Dict request;
    const char* zone;  // where the mode is reached, "" for none
    ScreenMode mode;
    const char* screen_after;
    ScreenMode mode_after;
  };
  using enum ScreenMode;
  Dict full{{"level", FIXTURE_LEVEL}};
  for (const Case& c : {Case{full, "wide", focus, "scenes/game", room}, Case{full, "", room, "scenes/hub", room},
                        Case{full, "wide", busy, "scenes/game", busy},
                        Case{full, "", done, "scenes/hub", done},
                        Case{daily({{"zone", "wide"}}), "wide", focus, "scenes/hub", focus},
                        Case{daily({{"zones", {"wide", "tall"}}}), "wide", focus, "scenes/game", room}}) {
    auto& g = enter(c.request);
    gs->pending = c.request;
    ASSERT_NO_FATAL_FAILURE(reach(c.mode, c.zone));
    g.parts().top->back_btn->pressed.emit();
    step();
    SCOPED_TRACE(c.request.dump() + " " + name(c.mode));
    EXPECT_EQ(screen_name(), c.screen_after);
    if (screen_name() == "scenes/hub") EXPECT_TRUE(gs->pending.empty());
    else EXPECT_EQ(run().mode(), c.mode_after);
  }
}

TEST_F(LevelCamera, ASingleZoneJobRunOpensFocusedOnItsZone) {
  auto& g = enter(daily({{"zone", "tall"}}));
  step(3);
  EXPECT_EQ(run().mode(), ScreenMode::focus);
  EXPECT_EQ(run().cur_zone(), "tall");
  settle();
  EXPECT_NEAR(on_screen(g, run().desc().zone("tall")->view).size.y, 1508, 0.1);
  EXPECT_EQ(g.parts().before, nullptr);  // nothing is captured headless

  auto& two = enter(daily({{"zones", {"tall", "wide"}}}));
  step(3);
  EXPECT_EQ(run().mode(), ScreenMode::room);
  for (auto& [id, m] : two.parts().markers) EXPECT_EQ(m->visible, id == "tall" || id == "wide") << id;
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
  tap(g.to_screen({250, 1760}));  // the floor's marker, under the room banner's band
  EXPECT_EQ(run().cur_zone(), "floor");
  settle();
  // Held in the world, a press is the level's; on the toolbar's card it is not.
  auto held_by_level = [&](Vec2 screen) {
    app->inject_pointer(InputEvent::Kind::Press, screen);
    step();
    bool held = run().pressing();
    app->inject_pointer(InputEvent::Kind::Release, screen);
    step();
    return held;
  };
  EXPECT_TRUE(held_by_level({540, 1100}));
  Rect2 toolbar = g.parts().toolbar->screen_rect();
  EXPECT_FALSE(held_by_level(toolbar.center() + Vec2{toolbar.size.x * 0.45f, 0}));
  EXPECT_EQ(run().mode(), ScreenMode::focus);
  tap(g.parts().top->back_btn->screen_rect().center());
  EXPECT_EQ(run().mode(), ScreenMode::room);
}

}  // namespace
}  // namespace mopli::test
