// The hub's language switch headless: choosing the other language in the settings sheet
// loads that table and builds the whole hub anew; timed from the press to the first frame of
// the new hub, alternating English and Vietnamese.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "platform/widgets/button.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

void BM_HubLanguageSwitch(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string dir = (std::filesystem::temp_directory_path() / "mopli_hub_lang_bench").string();
  std::filesystem::remove_all(dir);
  content::init();
  auto app = std::make_unique<App>();
  app->init();
  Sfx sound(Sfx::Output::offline);
  StateInputs in;
  in.data_dir = dir;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  GameState gs(std::move(in));
  gs.stars["level01"] = 2;
  UIKit::translate = [&gs](const std::string& s) { return gs.T(s); };
  app->tree().register_screen("scenes/hub", [&] { return std::make_unique<HubScreen>(ScreenServices{gs, sound, *app}); });
  app->tree().change_screen("scenes/hub");
  app->step(App::FRAME_SEC);
  bool english = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto* hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
    hub->model().open(HubSheet::settings);
    app->step(App::FRAME_SEC);
    Button* press = nullptr;
    for (auto& [code, b] : hub->parts().settings.langs)
      if (code == (english ? "en" : "vi")) press = b;
    state.ResumeTiming();
    press->pressed.emit();
    app->step(App::FRAME_SEC);  // the old hub's last frame; the new one is built at its end
    app->step(App::FRAME_SEC);  // the new hub's first frame
    english = !english;
  }
  UIKit::translate = nullptr;
  app.reset();
  gs.flush_saves();  // the store's writer is done with the folder before it is removed
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HubLanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
