// The first-level tutorial over the real first room: its steps as the player does each one,
// the listed edge cases, the finger on its targets at several screen sizes, and the bubble's
// fit in both languages.
#include <gtest/gtest.h>

#include <filesystem>

#include "dirt/dirt_layer.h"
#include "level/level_helpers.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "platform/content.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "tutorial/tutorial_view.h"

namespace mopli::test {
namespace {

class Tutorial : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    make_tutorial = [](LevelScreen& s) { return mopli::make_tutorial(s); };
  }
  TutorialView* tut() { return dynamic_cast<TutorialView*>(g->tutorial()); }
  void enter_first() {
    enter(Dict{{"level", "level01"}, {"mode", "full"}});
    ASSERT_NE(tut(), nullptr);
  }
  // Long enough for one check of the step.
  void check() { step(8, 0.025); }
  Vec2 marker(const std::string& zone) { return run().desc().zone(zone)->marker; }
  DirtLayer& layer(const std::string& id) { return *run().layers().at(id); }
  void tap(Vec2 world_pt) {
    run().press(world_pt);
    run().release(world_pt);
  }
  void press_next() { tut()->parts().next_btn->pressed.emit(); }
};

TEST_F(Tutorial, WalksItsNineStepsAsThePlayerDoesEachAndSavesTheEnd) {
  enter_first();
  struct Step {
    const char* id;
    Demo demo;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"hello", Demo::none, [&] { press_next(); }},
      {"zone", Demo::tap_marker, [&] { tap(marker("table")); }},
      {"trash", Demo::drag_item, [&] { for (const char* i : {"can", "paper", "chips", "mug"}) run().put_away(i); }},
      {"cloth", Demo::tap_tool, [&] { run().select_tool(Tool::cloth); }},
      {"wipe", Demo::swipe_crumbs, [&] { empty_layer(layer("table_crumbs")); }},
      {"spray", Demo::tap_tool, [&] { run().select_tool(Tool::spray); }},
      {"spray", Demo::tap_stain, [&] { tap(layer("table_coffee").rect.center()); }},
      {"sponge", Demo::tap_tool, [&] { empty_layer(layer("table_coffee")); }},
      {"foam", Demo::swipe_crumbs, [&] { clean_zone(run(), "table"); run().check_zone("table"); }},
      {"done", Demo::none, [&] { press_next(); }},
  };
  for (const Step& s : steps) {
    ASSERT_NE(tut(), nullptr) << s.id;
    EXPECT_EQ(tut()->cur(), s.id);
    EXPECT_EQ(tut()->steps().finger().demo, s.demo) << s.id;
    EXPECT_EQ(tut()->parts().finger->visible, s.demo != Demo::none) << s.id;
    s.act();
    check();
  }
  EXPECT_EQ(g->tutorial(), nullptr);
  EXPECT_FALSE(run().coached);
  EXPECT_FALSE(run().zone_gate);
  gs->flush_saves();
  StateInputs in;
  in.data_dir = dir;
  EXPECT_TRUE(GameState(std::move(in)).tutorial_done);
  enter(Dict{{"level", "level01"}, {"mode", "full"}});
  EXPECT_EQ(g->tutorial(), nullptr) << "a later run of the first room has no tutorial";
}

TEST_F(Tutorial, GreetsByNameWhenThereIsOne) {
  struct Case {
    const char* name;
    const char* lang;
    const char* text;
  };
  for (Case c : {Case{"", "vi", "Chào bạn! Mình là Mopli. Cùng giúp bà Mai dọn phòng khách nhé!"},
                 Case{"Lan", "vi", "Chào Lan! Cùng giúp bà Mai dọn phòng khách nhé!"},
                 Case{"Lan", "en", "Hi Lan! Let's help Grandma Mai tidy her living room!"}}) {
    gs->player_name = c.name;
    gs->set_lang(c.lang);
    enter_first();
    EXPECT_EQ(tut()->parts().text->shown_text(), c.text);
  }
}

TEST_F(Tutorial, OnlyTheTableMayBeChosenUntilTheZoneStepHasPassed) {
  enter_first();
  const std::vector<std::string> others = {"window", "shelf", "sofa", "floor"};
  // A press on another zone's marker never chooses that zone (a point inside the table's
  // view may still choose the table).
  auto press_others = [&](const std::string& when) {
    for (const std::string& z : others) {
      tap(marker(z));
      EXPECT_NE(run().cur_zone(), z) << when;
      run().go_room(true);
    }
  };
  press_others("hello");
  tap(marker("table"));
  check();
  EXPECT_EQ(run().cur_zone(), "table");
  EXPECT_EQ(tut()->cur(), "hello") << "the greeting waits for its button";
  press_next();
  check();
  EXPECT_EQ(tut()->cur(), "trash") << "in the table already: the zone step passes at the next check";
  run().go_room(true);
  tut()->show_step(1);
  press_others("zone");
  tut()->show_step(2);
  tap(marker("shelf"));
  EXPECT_EQ(run().cur_zone(), "shelf") << "past the zone step every zone may be chosen";
}

TEST_F(Tutorial, AStepAlreadyDonePassesAtOnce) {
  enter_first();
  // The cloth already held when its step comes; one spray pulse on the stain, once the items
  // and the crumbs over it have gone.
  run().focus("table", true);
  run().select_tool(Tool::cloth);
  tut()->show_step(3);
  check();
  EXPECT_EQ(tut()->cur(), "wipe");
  for (const char* i : {"can", "paper", "chips", "mug"}) run().put_away(i);
  empty_layer(layer("table_crumbs"));
  tut()->show_step(5);
  run().select_tool(Tool::spray);
  tap(layer("table_coffee").rect.center());
  check();
  EXPECT_EQ(tut()->cur(), "sponge");
}

TEST_F(Tutorial, SkippingAtAnyStepEndsItForGood) {
  enter_first();
  for (size_t i = 0; i < TutorialSteps::STEPS.size(); ++i) {
    if (!g->tutorial()) g->attach_tutorial(mopli::make_tutorial(*g));
    gs->tutorial_done = false;
    tut()->show_step(i);
    tut()->parts().skip_btn->pressed.emit();
    step();
    EXPECT_EQ(g->tutorial(), nullptr) << i;
    EXPECT_TRUE(gs->tutorial_done) << i;
    EXPECT_TRUE(!run().coached && !run().zone_gate) << i;
  }
  tap(marker("floor"));
  EXPECT_EQ(run().cur_zone(), "floor") << "the level goes on without it";
}

// The steps over a run of the first room whose description lacks one of the four items.
TEST(TutorialSteps, SkipsAnItemTheLevelLacks) {
  std::string dir = (std::filesystem::temp_directory_path() / "tutorial_steps_items").string();
  std::filesystem::remove_all(dir);
  StateInputs in;
  in.data_dir = dir;
  ASSERT_TRUE(content::init());
  GameState gs(std::move(in));
  LevelRead read = read_level(gs.level_data("level01"));
  std::erase_if(read.level.items, [](const LevelItem& i) { return i.id == "chips"; });
  Rng rng(1);
  LevelRun run(gs, RunRequest{}, prepare_level(std::move(read.level), RunRequest{}, {}, rng));
  for (const LevelItem& i : run.desc().items) run.add_item(i, {80, 80});
  run.start();
  TutorialSteps steps(run);
  steps.show(2);
  for (const char* want : {"can", "paper", "mug"}) {
    EXPECT_FALSE(steps.holds());
    EXPECT_EQ(steps.finger().item, want);
    run.put_away(want);
  }
  EXPECT_TRUE(steps.holds());
  EXPECT_EQ(steps.finger().item, "");
  gs.flush_saves();  // the writer is done with the folder before it goes
  std::filesystem::remove_all(dir);
}

// The fingertip lies on the real screen point of each target, whatever the visible size, and
// moves with it when the window is resized in the middle of a step.
TEST_F(Tutorial, TheFingerIsOnItsTargetAtEverySizeAndAfterAResize) {
  enter_first();
  auto tip = [&] { return tut()->parts().finger->to_global(TutorialView::TIP); };
  auto expect_at = [&](Vec2 want, const std::string& what) {
    EXPECT_NEAR(tip().x, want.x, 1.5f) << what;
    EXPECT_NEAR(tip().y, want.y, 1.5f) << what;
  };
  const std::vector<Vec2> sizes = {{1080, 1920}, {1080, 2400}, {1620, 1920}, {1080, 1920}};
  tut()->show_step(1);
  for (Vec2 size : sizes) {
    app->tree().set_visible_size(size);
    settle();
    expect_at(g->parts().markers.at("table")->to_global({}), "the table's marker");
    EXPECT_NEAR(tut()->parts().bubble->screen_rect().pos.y, g->top_h() + TutorialView::BUBBLE_GAP, 1)
        << "the bubble stays under the top bar";
  }
  run().focus("table", true);
  tut()->show_step(3);
  for (Vec2 size : sizes) {
    app->tree().set_visible_size(size);
    settle();
    expect_at(g->parts().tool_buttons.at("cloth")->icon->screen_rect().center(), "the cloth's button");
  }
  tut()->show_step(5);
  run().select_tool(Tool::spray);
  check();
  for (Vec2 size : sizes) {
    app->tree().set_visible_size(size);
    settle();
    expect_at(g->to_screen(layer("table_coffee").rect.center()), "the coffee stain");
  }
  run().select_tool(Tool::hand);
  tut()->show_step(2);
  step();
  const RunItem& can = run().items().at("can");
  expect_at(g->to_screen(can.pos), "the next item, at the start of the drag");
}

TEST_F(Tutorial, EveryStepFitsTheBubbleInBothLanguages) {
  for (const char* lang : {"vi", "en"}) {
    gs->set_lang(lang);
    enter_first();
    for (size_t i = 0; i < TutorialSteps::STEPS.size(); ++i) {
      tut()->show_step(i);
      settle();
      Rect2 bubble = tut()->parts().bubble->screen_rect();
      Rect2 text = tut()->parts().text->screen_rect();
      EXPECT_NEAR(bubble.size.x, TutorialView::BUBBLE_W, 1) << lang << " " << i;
      EXPECT_LE(text.end().x, bubble.end().x) << lang << " " << i;
      EXPECT_LE(bubble.size.y, 300) << lang << " " << i;
      EXPECT_LT(bubble.end().y, app->tree().visible_size().y - g->bottom_h()) << lang << " " << i;
    }
  }
}

}  // namespace
}  // namespace mopli::test
