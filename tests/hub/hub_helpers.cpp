#include "hub_helpers.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "hub/hub_entry.h"
#include "platform/content.h"
#include "platform/widgets/label.h"
#include "ui/ui_kit.h"

namespace mopli::test {

namespace fs = std::filesystem;

void HubTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* base = std::getenv("MOPLI_DATA_DIR");
  fs::path root = fs::path(base && *base ? base : fs::temp_directory_path().c_str()) / "hub_tests";
  dir = (root / (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_TRUE(content::init());
  app = std::make_unique<App>(opts);
  ASSERT_TRUE(app->init());
  sound = std::make_unique<Sfx>(Sfx::Output::offline);
  gs = saved_state();
  UIKit::translate = [this](const std::string& t) { return gs->T(t); };
  settle_player();
  for (const char* name : {"scenes/game", "scenes/studio"})
    app->tree().register_screen(name, [name] {
      auto n = std::make_unique<Node>();
      n->name = name;
      return n;
    });
}

void HubTest::settle_player() {
  gs->player_name = "Lan";
  gs->hub_intro_done = true;
  gs->visit_claimed = static_cast<int64_t>(gs->claimable_visit_rewards().size());
  gs->story_seen = gs->story_unlocked();
  gs->set_seen(WHATS_NEW_FLAG);
  gs->set_seen("hub_" + gs->today());
}

void HubTest::TearDown() {
  hub = nullptr;
  app.reset();
  UIKit::translate = nullptr;
  gs.reset();
  sound.reset();
  fs::remove_all(dir);
}

std::unique_ptr<GameState> HubTest::saved_state() const {
  StateInputs in;
  in.data_dir = dir;
  in.locale_language = "vi";
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  return std::make_unique<GameState>(std::move(in));
}

HubScreen& HubTest::enter(std::vector<std::string> args) {
  app->tree().register_screen("scenes/hub", [this, args] {
    return std::make_unique<HubScreen>(ScreenServices{*gs, *sound, *app}, Switches(args),
                                       [this](HubScreen&) { ++entered_calls; }, updater);
  });
  app->tree().change_screen("scenes/hub");
  app->step(App::FRAME_SEC);
  hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
  EXPECT_NE(hub, nullptr);
  step();  // laid out
  return *hub;
}

void HubTest::step(int frames, double dt_sec) {
  for (int i = 0; i < frames; ++i) app->step(dt_sec);
}

void HubTest::tap_at(Vec2 p) {
  app->inject_pointer(InputEvent::Kind::Press, p);
  step();
  app->inject_pointer(InputEvent::Kind::Release, p);
  step();
}

void HubTest::tap(const Widget& w) { tap_at(w.screen_rect().center()); }

Button* HubTest::pin(const std::string& house_id) {
  for (auto& [id, b] : parts().pins)
    if (id == house_id) return b;
  return nullptr;
}

std::vector<std::string> HubTest::texts(const Node& n) {
  std::vector<std::string> out;
  if (auto* l = dynamic_cast<const Label*>(&n); l && l->visible) out.push_back(l->shown_text());
  for (const auto& c : n.children()) {
    if (c->is_queued_for_deletion()) continue;
    auto more = texts(*c);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

HubShotTest::HubShotTest() {
  opts.window_w = 1080;
  opts.window_h = 1920;
  opts.paced = false;
}

Image HubShotTest::shot(const std::string& name) {
  Image img = app->capture();
  if (const char* d = std::getenv("MOPLI_SHOT_DIR"); d && !img.empty()) {
    fs::create_directories(d);
    save_png(img, std::string(d) + "/" + name + ".png");
  }
  const FrameStats& st = app->renderer().stats();
  std::printf("[shot] %s overdraw=%.2f quads=%d\n", name.c_str(), st.overdraw(), st.quads);
  return img;
}

}  // namespace mopli::test
