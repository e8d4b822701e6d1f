// The goal chip of an order with a bonus: a strip under the top bar that tells whether the
// bonus is still within reach, counting the seconds down for the "speed" bonus.
#include <cmath>
#include <string>

#include "level/level_screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/text_fill.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float CHIP_HALF_W = 300;
constexpr float CHIP_GAP = 2;  // under the band of the top bar
constexpr Color CHIP_FILL{1, 0.97f, 0.88f, 0.95f};
constexpr Color CHIP_INK = Color::hex(0x8A5A12);
constexpr double SPEED_LIMIT_SEC = 90;

}  // namespace

void LevelScreen::_build_goal_chip() {
  if (_chip_h() <= 0) return;
  auto& chip = parts_.root_ui->add<Panel>(UIKit::box(CHIP_FILL, 22, UIKit::GOLD, 3, true, {16, 8, 16, 8}));
  chip.name = "goal_chip";
  chip.filter = Filter::Ignore;
  parts_.goal_chip = &chip;
  Label& label = chip.add(UIKit::label("", 20, CHIP_INK, 2));
  parts_.goal_label = &label;
  label.set_translator(nullptr);  // the text is put together already translated
  label.set_text_align(Align::Center);
  label.set_overrun(Label::Overrun::Ellipsis);
  _place_goal_chip();
  _refresh_goal_chip();
}

void LevelScreen::_place_goal_chip() {
  if (!parts_.goal_chip) return;
  float chip_top = top_h_ + CHIP_GAP;
  parts_.goal_chip->anchor(Anchors::top_center(), {-CHIP_HALF_W, chip_top, CHIP_HALF_W, chip_top});
}

void LevelScreen::_refresh_goal_chip() {
  if (!parts_.goal_chip) return;
  parts_.goal_chip->visible = run_->mode() != ScreenMode::done;
  GameState& gs = sv_.state;
  const Dict& task = run_->request().task;
  bool ok = run_->order_bonus_ok();
  std::string text;
  if (text_at(task, "bonus") == "speed") {
    double left = std::ceil(num_at(task, "limit", SPEED_LIMIT_SEC) - run_->play_sec);
    text = left > 0 ? fill_text(gs.T("Thưởng thêm: còn %d giây"), {std::to_string(static_cast<int64_t>(left))})
                    : gs.T("Hết giờ thưởng, cứ thong thả nhé");
  } else {
    text = gs.T("Thưởng thêm: ") + gs.order_bonus_text(task);
  }
  parts_.goal_label->set_text((ok ? "★ " : "✗ ") + text);
  parts_.goal_label->set_color(ok ? CHIP_INK : UIKit::INK_SOFT);
}

}  // namespace mopli
