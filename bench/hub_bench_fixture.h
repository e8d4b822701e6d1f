#pragma once
// The hub headless in an app of its own, on a fresh save of a returning player with a starred
// room, a few keepsakes and looks, so that entering opens nothing by itself.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/sfx.h"
#include "hub/hub_entry.h"
#include "hub/hub_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/widgets/button.h"
#include "state/game_state.h"

namespace mopli {

struct HubBench {
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Sfx> sound;
  std::unique_ptr<GameState> gs;
  HubScreen* hub = nullptr;

  explicit HubBench(std::filesystem::path parent = std::filesystem::temp_directory_path())
      : dir((parent / "mopli_hub_bench").string()) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(dir);
    content::init();
    AppOptions opts;
    opts.paced = false;  // frames as fast as they are made
    app = std::make_unique<App>(opts);
    app->init();
    sound = std::make_unique<Sfx>(Sfx::Output::offline);
    StateInputs in;
    in.data_dir = dir;
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    gs = std::make_unique<GameState>(std::move(in));
    gs->player_name = "Lan";  // a player who has been here: nothing opens by itself
    gs->hub_intro_done = true;
    gs->set_seen(WHATS_NEW_FLAG);
    gs->set_seen("hub_2026-03-10");
    gs->visit_claimed = static_cast<int64_t>(gs->claimable_visit_rewards().size());
    gs->stars["level01"] = 3;
    gs->collection = {"col_key", "col_ticket", "col_button"};
    gs->owned_skins = {"spray_sakura", "spray_ocean"};
    app->tree().register_screen("scenes/hub", [this] {
      return std::make_unique<HubScreen>(ScreenServices{*gs, *sound, *app});
    });
    app->tree().change_screen("scenes/hub");
    app->step(App::FRAME_SEC);
    hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
    app->step(App::FRAME_SEC);
  }
  ~HubBench() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  Button* shop_button(const std::string& key) {
    for (auto& [k, b] : hub->parts().shop_buttons)
      if (k == key) return b;
    return nullptr;
  }
};

}  // namespace mopli
