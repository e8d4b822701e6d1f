#include "startup/name_screen.h"

#include <cstdio>

#include "audio/sfx.h"
#include "platform/app.h"
#include "platform/scene_tree.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_entry.h"
#include "state/game_state.h"
#include "ui/name_dialog.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {
constexpr double SHOT_WAIT_SEC = 0.8, TYPED_WAIT_SEC = 0.3;
constexpr const char* SHOT_NAME = "Mochi";
}  // namespace

NameScreen::NameScreen(ScreenServices sv, Switches sw, std::string shots_dir)
    : sv_(sv), switches_(std::move(sw)), shots_dir_(std::move(shots_dir)) {
  name = "name_screen";
}

void NameScreen::entered() {
  if (dialog_) return;
  auto& root = add<Layer>();
  root.add<ColorBlock>(UIKit::CREAM).fill_parent();
  if (TexturePtr map = picture_texture("town_map")) root.add<Picture>(map, Picture::Fit::Cover).fill_parent();
  sv_.sfx.play_music("music_town");
  dialog_ = &NameDialog::open(root, sv_, UIKit::safe_insets(*tree(), switches_), true);
  if (!shots_dir_.empty()) {
    tree()->start(_shots(), this);
    return;
  }
  dialog_->done.connect(
      [this](std::string) {
        sv_.state.pending = Dict{{"level", "level01"}, {"mode", "full"}};
        tree()->change_screen("scenes/game");
      },
      this);
}

Task NameScreen::_shots() {
  auto capture = [this](const char* file) {
    std::string path = shots_dir_ + "/" + file;
    bool ok = sv_.app.capture_png(path);
    std::printf("[capture] %s %s\n", path.c_str(), ok ? "saved" : "not saved (no drawing)");
  };
  co_await seconds(SHOT_WAIT_SEC);
  co_await next_drawn_frame();
  capture("name_first.png");
  dialog_->parts().edit->set_text(SHOT_NAME);  // typed in, not confirmed: nothing is stored
  dialog_->update_ok();
  co_await seconds(TYPED_WAIT_SEC);
  co_await next_drawn_frame();
  capture("name_typed.png");
  tree()->quit();
}

}  // namespace mopli
