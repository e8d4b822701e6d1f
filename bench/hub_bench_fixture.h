#pragma once
// The hub headless for benchmarks, entered over the services of ScreenBench on the save of a
// returning player (named, the intro seen, today's gift claimed, what's new seen), so that
// entering opens nothing by itself. `prepare` sets up the rest of the state before entering;
// by default a starred room, a few keepsakes and looks.
#include <functional>
#include <string>

#include "hub/hub_entry.h"
#include "hub/hub_screen.h"
#include "platform/widgets/button.h"
#include "screen_bench_fixture.h"
#include "ui/ui_kit.h"

namespace mopli {

struct HubBench : ScreenBench {
  HubScreen* hub = nullptr;

  static void some_progress(GameState& gs) {
    gs.stars["level01"] = 3;
    gs.collection = {"col_key", "col_ticket", "col_button"};
    gs.owned_skins = {"spray_sakura", "spray_ocean"};
  }

  explicit HubBench(const std::filesystem::path& parent = std::filesystem::temp_directory_path(),
                    const std::function<void(GameState&)>& prepare = some_progress)
      : ScreenBench("mopli_hub_bench", {}, parent) {
    UIKit::translate = [this](const std::string& t) { return gs->T(t); };
    gs->player_name = "Lan";
    gs->hub_intro_done = true;
    gs->set_seen(WHATS_NEW_FLAG);
    gs->set_seen("hub_2026-03-10");
    gs->visit_claimed = static_cast<int64_t>(gs->claimable_visit_rewards().size());
    prepare(*gs);
    gs->story_seen = gs->story_unlocked();
    app->tree().register_screen("scenes/hub", [this] { return std::make_unique<HubScreen>(services()); });
    hub = &enter<HubScreen>("scenes/hub");
    app->step(App::FRAME_SEC);
  }
  ~HubBench() { UIKit::translate = nullptr; }
  Button* shop_button(const std::string& key) {
    for (auto& [k, b] : hub->parts().shop_buttons)
      if (k == key) return b;
    return nullptr;
  }
};

}  // namespace mopli
