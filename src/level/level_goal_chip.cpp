// The goal chip of an order with a bonus: a strip under the top bar that tells whether the
// bonus is still within reach, counting the seconds down for the "speed" bonus.
#include <cmath>
#include <string>

#include "level/level_screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "startup/services.h"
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

double speed_limit(const Dict& task) { return num_at(task, "limit", SPEED_LIMIT_SEC); }

}  // namespace

bool LevelScreen::_order_bonus_ok() const {
  std::string bonus = text_at(task, "bonus");
  if (bonus == "no_hint") return hints_shown == 0;
  if (bonus == "perfect") return wrong_hits == 0;
  if (bonus == "speed") return _play_t <= speed_limit(task);
  if (bonus == "careful") return rework == 0;
  return true;
}

void LevelScreen::_build_goal_chip() {
  if (_chip_h() <= 0) return;
  auto& chip = root_ui->add<Panel>(UIKit::box(CHIP_FILL, 22, UIKit::GOLD, 3, true, {16, 8, 16, 8}));
  chip.name = "goal_chip";
  chip.filter = Filter::Ignore;
  _goal_chip = &chip;
  _goal_label = &chip.add(UIKit::label("", 20, CHIP_INK, 2));
  _goal_label->set_translator(nullptr);  // the text is put together already translated
  _goal_label->set_text_align(Align::Center);
  _goal_label->set_overrun(Label::Overrun::Ellipsis);
  _place_goal_chip();
  _refresh_goal_chip();
}

void LevelScreen::_place_goal_chip() {
  if (!_goal_chip) return;
  float chip_top = top_h + CHIP_GAP;
  _goal_chip->anchor(Anchors::top_center(), {-CHIP_HALF_W, chip_top, CHIP_HALF_W, chip_top});
}

void LevelScreen::_refresh_goal_chip() {
  if (!_goal_chip) return;
  _goal_chip->visible = mode != "done";
  GameState& gs = game_state();
  bool ok = _order_bonus_ok();
  std::string text;
  if (text_at(task, "bonus") == "speed") {
    double left = std::ceil(speed_limit(task) - _play_t);
    text = left > 0 ? fill_text(gs.T("Thưởng thêm: còn %d giây"), {std::to_string(static_cast<int64_t>(left))})
                    : gs.T("Hết giờ thưởng, cứ thong thả nhé");
  } else {
    text = gs.T("Thưởng thêm: ") + gs.order_bonus_text(task);
  }
  _goal_label->set_text((ok ? "★ " : "✗ ") + text);
  _goal_label->set_color(ok ? CHIP_INK : UIKit::INK_SOFT);
}

}  // namespace mopli
