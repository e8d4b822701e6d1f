// A new player's first minutes, played through the real game with injected input only:
// pointer presses, drags, typed text and keys go through SDL's queue; the test reads the
// screen tree to know where to press, as a player reads the screen, and never calls into a
// screen. Empty data folder → the name dialog over the town map → level01 with its tutorial,
// done by following the finger → the rest of the room cleaned by dragging over the dirt →
// the result → back to town → the hub intro → the daily sheet it opens. The save file is read
// back after every stage and a picture of each stage goes to the shot folder.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "audio/sfx.h"
#include "devtools/bot_plan.h"
#include "dirt/dirt_layer.h"
#include "hub/hub_screen.h"
#include "level/level_run.h"
#include "level/level_screen.h"
#include "level/level_tables.h"
#include "level/level_widgets.h"
#include "level/result_screen.h"
#include "level/zone_marker.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_entry.h"
#include "startup/game_screens.h"
#include "startup/updater.h"
#include "state/game_state.h"
#include "tutorial/tutorial_view.h"
#include "ui/name_dialog.h"
#include "ui/top_bar.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* TODAY = "2026-03-10";

template <class T>
T* find_node(Node& n) {
  if (n.is_queued_for_deletion()) return nullptr;
  if (auto* t = dynamic_cast<T*>(&n)) return t;
  for (const auto& c : n.children())
    if (T* t = find_node<T>(*c)) return t;
  return nullptr;
}

Button* find_button(Node& n, const std::string& text) {
  if (n.is_queued_for_deletion() || !n.visible) return nullptr;
  if (auto* b = dynamic_cast<Button*>(&n); b && b->text() == text && !b->disabled()) return b;
  for (const auto& c : n.children())
    if (Button* b = find_button(*c, text)) return b;
  return nullptr;
}

class FirstMinutes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (fs::temp_directory_path() / ("first_minutes." + std::to_string(getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(content::init());
  }
  // Starts the game as the player launches it, on the save file given (none: a first start).
  void launch(const std::string& save = "") {
    if (!save.empty()) {
      std::FILE* f = std::fopen((dir + "/save.cfg").c_str(), "w");
      ASSERT_NE(f, nullptr);
      std::fputs(save.c_str(), f);
      std::fclose(f);
    }
    AppOptions o;
    o.paced = false;
    o.fixed_dt = App::FRAME_SEC;
    o.window_w = 360;  // small: the software renderer of a test machine fills every frame
    o.window_h = 640;
    app = std::make_unique<App>(o);
    ASSERT_TRUE(app->init());
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    state = std::make_unique<GameState>(inputs());
    UIKit::translate = [this](const std::string& t) { return state->T(t); };
    UpdaterConfig uc;
    uc.enabled = false;
    uc.patch_dir = dir + "/patch";
    updater = std::make_unique<Updater>(uc);
    register_game_screens(app->tree(), ScreenServices{*state, *sound, *app}, sw, *updater);
    app->tree().change_screen("startup");
  }
  void TearDown() override {
    app.reset();
    UIKit::translate = nullptr;
    updater.reset();
    state.reset();
    sound.reset();
    fs::remove_all(dir);
  }

  StateInputs inputs() {
    StateInputs in;
    in.data_dir = dir;
    in.locale_language = "vi";
    in.local_date = [] { return std::string(TODAY); };
    in.unix_time = [] { return int64_t(1773144000); };
    return in;
  }
  // The save file as a fresh start would read it.
  GameState saved() {
    state->flush_saves();
    return GameState(inputs());
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->step(App::FRAME_SEC);
  }
  void wait(double sec) { step(static_cast<int>(std::ceil(sec / App::FRAME_SEC))); }
  bool wait_for(const std::function<bool()>& done, double max_sec) {
    for (double t = 0; t < max_sec; t += App::FRAME_SEC) {
      if (done()) return true;
      step();
    }
    return done();
  }
  Node& screen() { return *app->tree().current_screen(); }
  std::string screen_name() { return app->tree().current_screen_name(); }

  void tap(Vec2 p) {
    app->inject_pointer(InputEvent::Kind::Motion, p);
    app->inject_pointer(InputEvent::Kind::Press, p);
    step(2);
    app->inject_pointer(InputEvent::Kind::Release, p);
    step(2);
  }
  void tap(const Widget& w) { tap(w.screen_rect().center()); }
  // Presses at the first point, moves through the others a frame apart, releases at the last.
  void drag(const std::vector<Vec2>& path) {
    if (path.empty()) return;
    app->inject_pointer(InputEvent::Kind::Press, path.front());
    step();
    for (Vec2 p : path) {
      app->inject_pointer(InputEvent::Kind::Motion, p);
      step();
    }
    app->inject_pointer(InputEvent::Kind::Release, path.back());
    step(2);
  }
  // Types a name into the name dialog on screen and confirms it with the return key.
  void type_name(const std::string& name) {
    NameDialog* dialog = find_node<NameDialog>(screen());
    ASSERT_NE(dialog, nullptr);
    tap(*dialog->parts().edit);
    app->inject_text(name);
    app->inject_key(SDLK_RETURN);
    step(2);
  }
  void finish_intro(HubScreen& hub) {
    for (int i = 0; i < 5; ++i) {
      ASSERT_NE(hub.parts().intro_next, nullptr) << "intro step " << i + 1;
      tap(*hub.parts().intro_next);
      wait(0.4);
    }
    wait(1.0);
  }
  void shot(const std::string& name) {
    step();
    if (app->headless()) return;
    const char* d = std::getenv("MOPLI_SHOT_DIR");
    std::string out = d && *d ? d : MOPLI_TEST_SHOT_DIR;
    fs::create_directories(out);
    EXPECT_TRUE(app->capture_png(out + "/first_minutes_" + name + ".png"));
  }

  LevelScreen& level() { return dynamic_cast<LevelScreen&>(screen()); }

  // Where the finger goes over one and a half demonstrations, as the screen shows it; a gap
  // while it is faded out separates one demonstration from the next.
  std::vector<std::optional<Vec2>> watch_finger(TutorialView& v) {
    std::vector<std::optional<Vec2>> seen;
    bool gap = false;
    for (double t = 0; t < 4.0; t += App::FRAME_SEC) {
      const Sprite& f = *v.parts().finger;
      const bool shown = f.visible && f.modulate.a > 0.5f;
      if (shown) seen.push_back(f.position + TutorialView::TIP);
      else seen.push_back(std::nullopt);
      if (!shown && gap && seen.size() > 2 && seen[seen.size() - 2]) break;  // one whole demonstration after a gap
      gap = gap || !shown;
      if (!gap && t > 1.9) break;  // no gap: a tap or a swipe, one period seen
      step();
    }
    return seen;
  }
  // Does what the finger showed: a tap where it stays, else its path as one drag.
  bool follow_finger(TutorialView& v) {
    std::vector<std::optional<Vec2>> seen = watch_finger(v);
    std::vector<Vec2> path;
    auto gap = std::find(seen.begin(), seen.end(), std::nullopt);
    auto from = gap == seen.end() ? seen.begin() : std::find_if(gap, seen.end(), [](auto& p) { return p.has_value(); });
    for (auto it = from; it != seen.end() && it->has_value(); ++it) path.push_back(**it);
    if (path.empty()) return false;
    float spread = 0;
    for (Vec2 p : path) spread = std::max(spread, (p - path.front()).length());
    if (spread < 30) tap(path.front());
    else drag(path);
    return true;
  }

  // What the player has done so far in the room: items put away and dirt taken, coarsely.
  int progress() {
    LevelRun& run = *level().run();
    int n = 0;
    for (const auto& [id, it] : run.items()) n += it.removed ? 1000 : 0;
    return n + static_cast<int>(run.room_progress() * 100);
  }

  // What the finger's stroke did not reach: the player rubs the rest of the zone on screen
  // with the tool the bubble and the hints name for each dirt.
  void rub_the_rest() {
    LevelScreen& g = level();
    for (DirtLayer* l : g.run()->zone_layers(g.run()->cur_zone())) {
      if (l->done || l->is_locked() || l->tools.empty()) continue;
      if (l->needs_wet) {
        pick_tool(Tool::spray);
        for (Vec2 p : bot_plan::spray_points(l->rect)) tap(g.to_screen(p));
      }
      pick_tool(l->tools.front());
      rub(l->rect, l->tools.front());
    }
  }

  // ---- Cleaning a zone as a player does, by the pictures on screen ----
  void pick_tool(Tool t) {
    LevelScreen& g = level();
    auto it = g.parts().tool_buttons.find(std::string(tool_id(t)));
    ASSERT_NE(it, g.parts().tool_buttons.end()) << tool_id(t);
    if (g.run()->tool() != t) tap(*it->second);
  }
  void rub(Rect2 world, Tool t) {
    LevelScreen& g = level();
    bot_plan::ScrubPass pass = bot_plan::scrub_pass(world, LevelTables::tool_info(t).radius);
    std::vector<Vec2> path{g.to_screen(pass.press)};
    for (const auto& row : pass.rows)
      for (Vec2 p : row) path.push_back(g.to_screen(p));
    drag(path);
  }
  void open_zone(const std::string& zone_id) {
    LevelScreen& g = level();
    if (g.run()->mode() == ScreenMode::focus && g.run()->cur_zone() == zone_id) return;
    if (g.run()->mode() == ScreenMode::focus) {
      tap(*g.parts().top->back_btn);
      wait(1.0);
    }
    tap(g.to_screen(g.run()->zones().at(zone_id).desc->marker));
    wait(1.2);
  }
  void put_items_away(const std::string& zone_id) {
    for (int round = 0; round < 4; ++round) {
      LevelScreen& g = level();
      for (const auto& [id, item] : g.run()->items()) {
        if (item.removed || item.desc->zone != zone_id) continue;
        auto target = g.parts().targets.find(item.desc->target);
        if (target == g.parts().targets.end()) continue;
        pick_tool(Tool::hand);
        Vec2 from = g.to_screen(item.pos), to = target->second->screen_rect().center();
        std::vector<Vec2> path;
        for (int i = 0; i <= 12; ++i) path.push_back(lerp(from, to, i / 12.0f));
        drag(path);
        wait(0.7);
      }
    }
  }
  void clean_zone(const std::string& zone_id) {
    open_zone(zone_id);
    put_items_away(zone_id);
    for (int pass = 0; pass < 6; ++pass) {
      LevelScreen& g = level();
      bool left = false;
      for (DirtLayer* l : g.run()->zone_layers(zone_id)) {
        if (l->done || l->is_locked() || l->tools.empty()) continue;
        left = true;
        if (l->is_hidden) {
          pick_tool(Tool::uv);
          rub(l->rect, Tool::uv);
        }
        if (l->needs_wet) {
          pick_tool(Tool::spray);
          for (Vec2 p : bot_plan::spray_points(l->rect)) tap(g.to_screen(p));
        }
        pick_tool(l->tools.front());
        rub(l->rect, l->tools.front());
      }
      if (!left) break;
    }
    wait(2.0);
  }

  std::string dir;
  Switches sw;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> state;
  std::unique_ptr<Updater> updater;
};

TEST_F(FirstMinutes, FromAnEmptySaveToTheFirstReward) {
  launch();
  // The first-time name dialog over the town map; the name typed on the keyboard.
  ASSERT_TRUE(wait_for([&] { return screen_name() == "startup/name"; }, 2));
  wait(1.0);
  shot("1_name");
  type_name("Lan");
  ASSERT_TRUE(wait_for([&] { return screen_name() == "scenes/game"; }, 2));
  EXPECT_EQ(saved().player_name, "Lan");

  // level01 with the tutorial, done by following the finger.
  wait(1.5);
  shot("2_tutorial");
  auto* tut = dynamic_cast<TutorialView*>(level().tutorial());
  ASSERT_NE(tut, nullptr);
  std::string last_step;
  int same = 0;
  while (level().tutorial() && same < 8) {
    wait(0.3);  // the tutorial checks its step a few times a second
    const std::string step_now = tut->cur() + " " + std::to_string(progress());
    same = step_now == last_step ? same + 1 : 0;
    last_step = step_now;
    Button* next = tut->parts().next_btn;
    if (next->visible) {
      tap(*next);
      wait(0.5);
    } else if (same >= 2) {
      rub_the_rest();
    } else if (!follow_finger(*tut)) {
      wait(0.5);
    }
  }
  ASSERT_EQ(level().tutorial(), nullptr) << "stuck at the tutorial's step " << last_step;
  EXPECT_TRUE(saved().tutorial_done);
  shot("3_tutorial_done");

  // The rest of the room, zone by zone.
  for (int round = 0; round < 3 && !level().run()->all_done(); ++round)
    for (const auto& [id, z] : level().run()->zones())
      if (!z.done) clean_zone(id);
  ASSERT_TRUE(level().run()->all_done());
  ASSERT_TRUE(wait_for([&] { return level().parts().result != nullptr; }, 8));
  wait(3.0);
  shot("4_result");
  GameState after_room = saved();
  EXPECT_GE(after_room.stars["level01"], 1);
  EXPECT_GT(after_room.coins, 0);

  // Back to town: the intro's five steps, then the daily sheet it opens.
  Button* town = nullptr;
  ASSERT_TRUE(wait_for([&] { return (town = find_button(screen(), "Về thị trấn")) != nullptr; }, 5));
  tap(*town);
  ASSERT_TRUE(wait_for([&] { return screen_name() == "scenes/hub"; }, 2));
  wait(1.0);
  shot("5_hub_intro");
  auto& hub = dynamic_cast<HubScreen&>(screen());
  finish_intro(hub);
  EXPECT_EQ(hub.model().sheet(), HubSheet::daily);
  EXPECT_TRUE(saved().hub_intro_done);
  shot("6_daily");

  // The first reward: the day's visit gift, claimed from the daily sheet.
  const int64_t coins_before = saved().coins;
  Button* claim = hub.parts().daily.visit_claim;
  ASSERT_NE(claim, nullptr);
  ASSERT_FALSE(claim->disabled());
  tap(*claim);
  wait(1.5);
  GameState rewarded = saved();
  EXPECT_EQ(rewarded.visit_claimed, 1);
  EXPECT_GT(rewarded.coins, coins_before);
  shot("7_reward");
}

// A player with a star but no name (a save from before names): the hub asks first, the intro
// ends on the daily sheet, and a room played again from its house comes back to a hub that
// shows the name and the stars.
TEST_F(FirstMinutes, ANamelessPlayerWithAStarReplaysTheLivingRoom) {
  launch("[p]\nstars={\"level01\":1}\ntutorial_done=true\n");
  ASSERT_TRUE(wait_for([&] { return screen_name() == "scenes/hub"; }, 2));
  wait(1.0);
  auto* hub = dynamic_cast<HubScreen*>(&screen());
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->parts().name_dialog, nullptr);
  shot("b1_hub_name");
  type_name("Mây");
  wait(0.5);
  EXPECT_EQ(saved().player_name, "Mây");
  EXPECT_EQ(hub->parts().title_label->shown_text(), "Mây");
  finish_intro(*hub);
  EXPECT_EQ(hub->model().sheet(), HubSheet::daily);
  EXPECT_TRUE(saved().hub_intro_done);

  // The town tab closes the daily sheet; the pin of Grandma Mai's house opens its rooms.
  for (auto& [tab, b] : hub->parts().nav_buttons)
    if (tab == HubTab::town) tap(*b);
  wait(0.5);
  Button* mai = nullptr;
  for (auto& [id, b] : hub->parts().pins)
    if (id == "mai") mai = b;
  ASSERT_NE(mai, nullptr);
  tap(*mai);
  wait(0.8);
  shot("b2_house");
  Button* again = find_button(screen(), "Chơi lại");
  ASSERT_NE(again, nullptr);
  tap(*again);
  ASSERT_TRUE(wait_for([&] { return screen_name() == "scenes/game"; }, 2));
  EXPECT_EQ(state->pending, (Dict{{"level", "level01"}, {"mode", "full"}}));
  EXPECT_EQ(level().tutorial(), nullptr);  // tutorial_done: no tutorial on the replay
  wait(1.5);
  tap(*level().parts().top->back_btn);  // in room mode the back button leaves for town
  ASSERT_TRUE(wait_for([&] { return screen_name() == "scenes/hub"; }, 3));
  wait(1.0);
  hub = dynamic_cast<HubScreen*>(&screen());
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->parts().name_dialog, nullptr);
  EXPECT_EQ(hub->parts().title_label->shown_text(), "Mây");
  EXPECT_EQ(hub->parts().intro_card, nullptr);
  Button* pin = nullptr;
  for (auto& [id, b] : hub->parts().pins)
    if (id == "mai") pin = b;
  ASSERT_NE(pin, nullptr);
  bool stars_shown = false;
  std::function<void(Node&)> look = [&](Node& n) {
    if (auto* l = dynamic_cast<Label*>(&n); l && l->shown_text() == "★ 1 / 12") stars_shown = true;
    for (auto& c : n.children()) look(*c);
  };
  look(*pin);
  EXPECT_TRUE(stars_shown);
  shot("b3_hub_again");
}

}  // namespace
}  // namespace mopli::test
