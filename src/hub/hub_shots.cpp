// The capture run ("--hub-shots"): a picture of every hub page, each taken once its page has
// settled and been drawn, into the capture folder; then the run ends.
#include <cstdio>

#include "hub/hub_screen.h"
#include "hub/shop_model.h"
#include "platform/app.h"
#include "platform/task.h"
#include "platform/user_dir.h"
#include "state/game_state.h"

namespace mopli {

namespace {

constexpr double SETTLE_SEC = 0.8;  // past every slide-in and fade of a sheet
constexpr float HOME_LOOKS_Y = 2600;  // the skins tab scrolled to the looks of the home's furniture
constexpr float WALLS_Y = 1500;       // the decor tab scrolled to the walls and floors

}  // namespace

void HubScreen::_shots() {
  struct Step {
    const char* name;
    std::function<void()> action;
  };
  auto open = [this](HubSheet s) { return [this, s] { model_->open(s); }; };
  auto shop = [this](ShopTab t) {
    return [this, t] {
      shop_->set_tab(t);
      model_->open(HubSheet::shop);
    };
  };
  std::vector<Step> steps = {
      {"hub_city", [this] { model_->show_region("city"); }},
      {"hub_town", [this] { model_->show_region("town"); }},
      {"hub_daily", open(HubSheet::daily)},
      {"hub_orders", open(HubSheet::orders)},
      {"hub_album", open(HubSheet::album)},
      {"hub_new", [this] { _whats_new(); }},
      {"hub_story", open(HubSheet::story_popup)},
      {"hub_profile", open(HubSheet::profile)},
      {"hub_shop", shop(ShopTab::skins)},
      {"hub_shop_home",
       [this, shop] {
         sv_.state.coins = 20000;
         sv_.state.use_fskin("studio_sofa", "nordic");
         _refresh();
         shop(ShopTab::skins)();
         _scroll_to_y(HOME_LOOKS_Y);
       }},
      {"hub_shop_walls",
       [this, shop] {
         shop(ShopTab::decor)();
         _scroll_to_y(WALLS_Y);
       }},
      {"hub_settings", open(HubSheet::settings)},
      {"hub_house", [this] { model_->press_pin(std::string(GameState::HOUSES.front().id)); }},
  };
  const std::string dir = switches_.value("--bot-out=").value_or("/tmp");
  if (!user_dir::make_dir(dir)) std::fprintf(stderr, "[hub] the capture folder %s cannot be made\n", dir.c_str());
  tree()->start(
      [](HubScreen* self, std::vector<Step> steps, std::string dir) -> Task {
        co_await next_frame();  // the screen is built
        for (const Step& s : steps) {
          s.action();
          co_await seconds(SETTLE_SEC);
          co_await next_drawn_frame();
          const std::string path = dir + "/" + s.name + ".png";
          if (!self->sv_.app.capture_png(path))
            std::fprintf(stderr, "[hub] %s could not be saved\n", path.c_str());
          std::printf("[hub] shot %s\n", s.name);
          std::fflush(stdout);
        }
        self->tree()->quit(0);
      }(this, std::move(steps), dir),
      this);
}

}  // namespace mopli
