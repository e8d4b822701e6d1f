#pragma once
// A screen in a headless app of its own, with a fresh game state (today 2026-03-10) in a
// fresh folder and a silent sound engine, the services the screen's factory hands it. Other
// screens it leaves for are stand-in nodes named after the screen, so a test sees where it
// went. Pointer events go through SDL's queue, in logical screen pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "audio/sfx.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/widgets/widget.h"
#include "state/game_state.h"
#include "test_folder.h"
#include "ui/screen_services.h"
#include "ui/ui_kit.h"

namespace mopli::test {

class ScreenTest : public ::testing::Test {
 protected:
  // Starts the app in a fresh folder of `group` with stand-ins for the screens named.
  void start(const char* group, std::initializer_list<const char*> stand_ins) {
    dir = fresh_test_folder(group);
    ASSERT_TRUE(content::init());
    app = std::make_unique<App>(opts);
    ASSERT_TRUE(app->init());
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    restart();
    for (const char* name : stand_ins)
      app->tree().register_screen(name, [name] {
        auto n = std::make_unique<Node>();
        n->name = name;
        return n;
      });
  }
  void TearDown() override {
    app.reset();
    UIKit::translate = nullptr;
    gs.reset();
    sound.reset();
    std::filesystem::remove_all(dir);
  }
  // A new store over the folder: what the save file holds.
  GameState& restart() {
    if (gs) gs->flush_saves();  // what was saved has reached the file
    StateInputs in;
    in.data_dir = dir;
    in.locale_language = "vi";
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
    UIKit::translate = [this](const std::string& t) { return gs->T(t); };
    return *gs;
  }
  ScreenServices services() { return {*gs, *sound, *app}; }
  // Switches to a screen through the screen change, as the game does; it has entered and is
  // laid out on return.
  template <class Screen>
  Screen* open(const char* name) {
    app->tree().change_screen(name);
    app->step(App::FRAME_SEC);
    auto* s = dynamic_cast<Screen*>(app->tree().current_screen());
    EXPECT_NE(s, nullptr);
    step();
    return s;
  }
  void step(int frames = 1, double dt_sec = App::FRAME_SEC) {
    for (int i = 0; i < frames; ++i) app->step(dt_sec);
  }
  void settle() { step(8, 0.1); }
  void press(Vec2 p) { pointer(InputEvent::Kind::Press, p); }
  void move(Vec2 p) { pointer(InputEvent::Kind::Motion, p); }
  void release(Vec2 p) { pointer(InputEvent::Kind::Release, p); }
  void tap_at(Vec2 p) {
    press(p);
    release(p);
  }
  // A press and release at the centre of a widget.
  void tap(const Widget& w) { tap_at(w.screen_rect().center()); }
  std::string screen_name() const { return app->tree().current_screen_name(); }

  AppOptions opts;  // set in a test's constructor to change the window
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;

 private:
  void pointer(InputEvent::Kind kind, Vec2 p) {
    app->inject_pointer(kind, p);
    step();
  }
};

}  // namespace mopli::test
