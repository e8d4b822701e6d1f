// Captures every room in room mode through the game's own level screen and tiles the captures
// into one contact sheet, for looking at all the rooms side by side.
//   mopli_roomshots [out.png] [level ids...]   (default: /tmp/rooms_sheet.png, every level file)
// Needs a GL context: run it under xvfb-run or with SDL_VIDEODRIVER=offscreen.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/sfx.h"
#include "level/level_screen.h"
#include "platform/app.h"
#include "platform/content.h"
#include "state/game_state.h"

using namespace mopli;

namespace {

constexpr int SHOT_W = 540, SHOT_H = 960;  // each room at half the logical size
constexpr int COLS = 6;

std::vector<std::string> all_levels() {
  std::vector<std::string> ids;
  for (const auto& name : content::list("levels"))
    if (name.ends_with(".json")) ids.push_back(name.substr(0, name.size() - 5));
  return ids;
}

// Copies one capture into its cell of the sheet.
void paste(Image& sheet, const Image& shot, int cell) {
  int ox = (cell % COLS) * SHOT_W, oy = (cell / COLS) * SHOT_H;
  for (int y = 0; y < std::min(shot.h, SHOT_H); ++y)
    for (int x = 0; x < std::min(shot.w, SHOT_W); ++x)
      std::copy_n(shot.at(x, y), 4, &sheet.rgba[(static_cast<size_t>(oy + y) * sheet.w + ox + x) * 4]);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : "/tmp/rooms_sheet.png";
  content::init(argv[0]);
  std::vector<std::string> levels(argv + std::min(argc, 2), argv + argc);
  if (levels.empty()) levels = all_levels();

  AppOptions opts;
  opts.window_w = SHOT_W;
  opts.window_h = SHOT_H;
  opts.paced = false;
  App app(opts);
  if (!app.init() || app.headless()) {
    std::fprintf(stderr, "[roomshots] no GL context: run under xvfb-run or SDL_VIDEODRIVER=offscreen\n");
    return 1;
  }
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_roomshots").string();
  std::filesystem::remove_all(dir);
  StateInputs in;
  in.data_dir = dir;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  GameState gs(std::move(in));
  gs.tutorial_done = true;
  Sfx sound(Sfx::Output::offline);
  ScreenServices services{gs, sound, app};
  app.tree().register_screen("scenes/game", [&services] { return std::make_unique<LevelScreen>(services); });

  int rows = (static_cast<int>(levels.size()) + COLS - 1) / COLS;
  Image sheet;
  sheet.w = COLS * SHOT_W;
  sheet.h = rows * SHOT_H;
  sheet.rgba.assign(static_cast<size_t>(sheet.w) * sheet.h * 4, 255);
  for (size_t i = 0; i < levels.size(); ++i) {
    gs.pending = {{"level", levels[i]}, {"mode", "full"}};
    app.tree().change_screen("scenes/game");
    for (int f = 0; f < 30; ++f) app.step(App::FRAME_SEC);  // entering, framing, the before picture
    paste(sheet, app.capture(), static_cast<int>(i));
    std::printf("[roomshots] %s\n", levels[i].c_str());
  }
  std::filesystem::remove_all(dir);
  bool ok = save_png(sheet, out);
  std::printf("[roomshots] %s %s\n", out.c_str(), ok ? "saved" : "not saved");
  return ok ? 0 : 1;
}
