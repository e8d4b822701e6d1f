#pragma once
// TopBar: the bar across the top of the level screen. One row: the back button, a column with
// the title and percentage, the progress ribbon and one pip per zone, and the coin counter.
// The owner feeds it values; it holds no game state.
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "ui/coin_pill.h"
#include "ui/progress_ribbon.h"

namespace mopli {

class TopBar : public Panel {
 public:
  // The three looks of a pip.
  enum class PipLook { Done, Current, Other };
  struct PipStyle {
    Color fill, border;
    float border_w, opacity;
    bool badge;
  };
  static constexpr PipStyle PIP_LOOKS[] = {
      {Color::hex(0xEAF6EE), Color::hex(0x86C59A), 3, 1.0f, true},    // done
      {Color::hex(0xE3F2F0), Color::hex(0x6FB3AC), 3, 1.0f, false},   // current (not done)
      {Color::hex(0xF4ECDD), Color::hex(0xEADBC4), 2, 0.75f, false},  // other
  };
  // A pip is a disc big enough for its zone's icon to read at a glance.
  static constexpr float PIP_PX = 60, PIP_PICTURE_INSET = 7, PIP_RADIUS = PIP_PX / 2;
  static constexpr float BADGE_PX = 24;
  static constexpr Vec2 BADGE_AT{40, -4};

  struct Pip {
    Panel* panel = nullptr;
    Panel* badge = nullptr;
    bool done = false;
  };

  TopBar();

  Signal<> back_pressed;
  Button* back_btn = nullptr;
  Label* title = nullptr;
  Label* pct = nullptr;
  ProgressRibbon* ribbon = nullptr;
  Row* pip_row = nullptr;
  std::vector<std::pair<std::string, Pip>> pips;  // zone id -> pip, in the order added
  CoinPill* coins = nullptr;

  // Appends a pip for zone `id` showing `tex`, with `tip` as its tooltip.
  void add_pip(const std::string& id, TexturePtr tex, const std::string& tip);
  // Gives the pip its look (done wins over current); a pip turning done for the first time
  // bounces. Nothing happens for an unknown id.
  void set_pip(const std::string& id, bool done, bool current);
  // Sets the ribbon's value and shows v x 100 rounded, followed by "%".
  void set_progress(float v);
  Pip* pip(const std::string& id);

 private:
  static void apply_look(Pip& p, PipLook look);
};

}  // namespace mopli
