#include "studio_helpers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/content.h"
#include "review_shot.h"
#include "test_folder.h"
#include "ui/ui_kit.h"

namespace mopli::test {

namespace fs = std::filesystem;

void StudioTest::SetUp() {
  dir = fresh_test_folder("studio_tests");
  ASSERT_TRUE(content::init());
  app = std::make_unique<App>(opts);
  ASSERT_TRUE(app->init());
  sound = std::make_unique<Sfx>(Sfx::Output::offline);
  restart();
  app->tree().register_screen("scenes/hub", [] {
    auto n = std::make_unique<Node>();
    n->name = "scenes/hub";
    return n;
  });
}

void StudioTest::TearDown() {
  studio = nullptr;
  m.reset();
  app.reset();
  UIKit::translate = nullptr;
  gs.reset();
  sound.reset();
  fs::remove_all(dir);
}

GameState& StudioTest::restart() {
  m.reset();
  StateInputs in;
  in.data_dir = dir;
  in.locale_language = "vi";
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  gs = std::make_unique<GameState>(std::move(in));
  UIKit::translate = [this](const std::string& t) { return gs->T(t); };
  return *gs;
}

StudioModel& StudioTest::make_model(Vec2 view, Insets safe) {
  m = std::make_unique<StudioModel>(*gs, [](const std::string& name) {
    return content::exists("assets/img/" + name + ".png") ? 1.0f : 0.0f;
  });
  m->set_view(view, safe);
  return *m;
}

StudioScreen& StudioTest::enter(std::vector<std::string> args) {
  app->tree().register_screen("scenes/studio", [this, args] {
    return std::make_unique<StudioScreen>(ScreenServices{*gs, *sound, *app}, Switches(args));
  });
  app->tree().change_screen("scenes/studio");
  app->step(App::FRAME_SEC);
  studio = dynamic_cast<StudioScreen*>(app->tree().current_screen());
  EXPECT_NE(studio, nullptr);
  step();  // laid out
  return *studio;
}

void StudioTest::step(int frames, double dt_sec) {
  for (int i = 0; i < frames; ++i) app->step(dt_sec);
}

void StudioTest::press(Vec2 p) {
  app->inject_pointer(InputEvent::Kind::Press, p);
  step();
}

void StudioTest::move(Vec2 p) {
  app->inject_pointer(InputEvent::Kind::Motion, p);
  step();
}

void StudioTest::release(Vec2 p) {
  app->inject_pointer(InputEvent::Kind::Release, p);
  step();
}

void StudioTest::tap_at(Vec2 p) {
  press(p);
  release(p);
}

void StudioTest::tap(const Widget& w) { tap_at(w.screen_rect().center()); }

const Dict* StudioTest::record(const std::string& id) const {
  return gs->studio.contains(id) ? &gs->studio[id] : nullptr;
}

StudioShotTest::StudioShotTest() {
  opts.window_w = 1080;
  opts.window_h = 1920;
  opts.paced = false;
}

Image StudioShotTest::shot(const std::string& name) {
  return review_shot(*app, name);
}

}  // namespace mopli::test
