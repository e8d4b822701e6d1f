// The capture mode of "--studio-shots": the studio prepares a series of views, saves each as
// a PNG file in the capture folder ("--bot-out=", else /tmp) and ends the program.
#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/app.h"
#include "platform/task.h"
#include "platform/user_dir.h"
#include "state/game_state.h"
#include "studio/studio_screen.h"

namespace mopli {

namespace {

constexpr std::array SHOT_THEMES = {"royal", "galaxy", "bamboo", "candy"};
constexpr std::array<std::pair<const char*, const char*>, 6> SHOT_FINISHES = {{
    {"royal", "royal"}, {"galaxy", "galaxy"}, {"bamboo", "bamboo"},
    {"candy", "candy"}, {"brick", "herringbone"}, {"botanical", "carpet"},
}};

Task take_shot(App& app, std::string path, double wait_sec) {
  co_await seconds(wait_sec);
  co_await next_drawn_frame();
  bool ok = app.capture_png(path);
  std::printf("[studio] %s %s\n", path.c_str(), ok ? "saved" : "not saved");
}

}  // namespace

void StudioScreen::_shots() {
  tree()->start(
      [](StudioScreen* self) -> Task {
        const std::string dir = self->switches_.value("--bot-out=").value_or("/tmp");
        if (!user_dir::make_dir(dir)) std::printf("[studio] cannot make the capture folder %s\n", dir.c_str());
        App& app = self->sv_.app;
        GameState& gs = self->sv_.state;
        StudioModel& m = *self->model_;
        auto at = [&](const std::string& file) { return dir + "/" + file; };

        co_await take_shot(app, at("studio_start.png"), 0.6);

        gs.coins = 99999;
        for (const FurnitureEntry& f : GameState::FURNITURE) {
          std::string id(f.id);
          if (std::find(gs.furniture.begin(), gs.furniture.end(), id) == gs.furniture.end()) gs.buy_furniture(id);
          if (!m.on_display(id)) m.bring_out(id);
        }
        m.select("");
        co_await take_shot(app, at("studio_full.png"), 0.8);

        m.select("studio_sofa");
        m.open_drawer(false);
        co_await take_shot(app, at("studio_selected.png"), 0.4);

        m.select("");
        m.open_drawer(true);
        co_await take_shot(app, at("studio_drawer.png"), 0.5);

        m.open_drawer(false);
        m.select("studio_sofa");
        m.open_looks("studio_sofa");
        co_await take_shot(app, at("studio_looks.png"), 0.5);

        for (const char* theme : SHOT_THEMES) {
          gs.coins = 999999;
          for (const StudioPiece& p : std::vector(m.pieces()))
            if (gs.fskin_available(p.id, theme)) m.use_look(p.id, theme);
          m.open_drawer(false);
          m.select("");
          co_await take_shot(app, at(std::string("studio_") + theme + ".png"), 0.6);
        }

        gs.coins = 999999;
        m.open_drawer(false);
        m.open_home("wall");
        co_await take_shot(app, at("studio_walls.png"), 0.5);

        for (auto [wall, floor] : SHOT_FINISHES) {
          gs.use_home("wall", wall);
          gs.use_home("floor", floor);
          self->_show_finishes();
          m.open_drawer(false);
          co_await take_shot(app, at(std::string("home_") + wall + "_" + floor + ".png"), 0.3);
        }
        std::printf("[studio] shots done\n");
        self->tree()->quit(0);
      }(this),
      this);
}

}  // namespace mopli
