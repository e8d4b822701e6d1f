#include "level_helpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/content.h"
#include "review_shot.h"
#include "test_folder.h"
#include "ui/ui_kit.h"

namespace mopli::test {

namespace fs = std::filesystem;

namespace {
std::string pack_dir() { return (fs::path(__FILE__).parent_path() / "fixtures" / "pack").string(); }
}  // namespace

void LevelTest::SetUp() {
  dir = fresh_test_folder("level_tests");
  ASSERT_TRUE(content::init());
  ASSERT_TRUE(content::mount_pack(pack_dir()));

  app = std::make_unique<App>(opts);
  ASSERT_TRUE(app->init());
  sound = std::make_unique<Sfx>(Sfx::Output::offline);
  StateInputs in;
  in.data_dir = dir;
  in.locale_language = locale;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  gs = std::make_unique<GameState>(std::move(in));
  UIKit::translate = [this](const std::string& t) { return gs->T(t); };
  app->tree().register_screen("scenes/hub", [] {
    auto hub = std::make_unique<Node>();
    hub->name = "hub";
    return hub;
  });
}

void LevelTest::TearDown() {
  g = nullptr;
  app.reset();
  UIKit::translate = nullptr;
  gs.reset();
  sound.reset();
  content::unmount_pack(pack_dir());
  fs::remove_all(dir);
}

LevelScreen& LevelTest::enter(Dict pending, std::vector<std::string> args) {
  gs->pending = std::move(pending);
  app->tree().register_screen("scenes/game", [this, args] {
    return std::make_unique<LevelScreen>(ScreenServices{*gs, *sound, *app}, Switches(args), on_entered, make_tutorial);
  });
  app->tree().change_screen("scenes/game");
  app->step(App::FRAME_SEC);
  g = dynamic_cast<LevelScreen*>(app->tree().current_screen());
  EXPECT_NE(g, nullptr);
  return *g;
}

void LevelTest::step(int frames, double dt_sec) {
  for (int i = 0; i < frames; ++i) app->step(dt_sec);
}

Dict daily(Dict task, const std::string& level) {
  return Dict{{"level", level}, {"mode", "daily"}, {"task", std::move(task)}};
}

void empty_layer(DirtLayer& l) {
  l.unlock();
  std::fill(l.amount.begin(), l.amount.end(), 0.0f);
  l.total = 0;
  l.recheck();
}

void clean_zone(LevelRun& run, const std::string& zone) {
  for (DirtLayer* l : run.zone_layers(zone))
    if (!l->source && !l->done) empty_layer(*l);
  for (const auto& [id, it] : run.items())
    if (it.desc->zone == zone && !it.removed) run.put_away(id);
}

LevelShotTest::LevelShotTest() {
  opts.window_w = 1080;
  opts.window_h = 1920;
  opts.paced = false;
}

Image LevelShotTest::shot(const std::string& name) {
  return review_shot(*app, name);
}

}  // namespace mopli::test
