#pragma once
// CoinPill: the coin counter. It counts its shown amount up (or down) to the target a little
// every frame, fast at first and one coin a frame at the end, and shows each gain as a
// floating "+n" that rises above the pill and fades. The coin picture sticks out 16 pixels to
// the left of the pill. It ignores pointer input and holds no game state.
#include <cstdint>

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"

namespace mopli {

class CoinPill : public Panel {
 public:
  static constexpr Color FILL = Color::hex(0xFFF4D6);
  static constexpr Color EDGE = Color::hex(0xF0CF7A);
  static constexpr Color AMOUNT = Color::hex(0x8A5A12);
  static constexpr Color GAIN = Color::hex(0xFFE27A);
  static constexpr Color GAIN_OUTLINE = Color::hex(0x9A6410);
  static constexpr float COUNT_RATE = 8;  // of the remaining difference, per second
  static constexpr float COIN_PX = 64, COIN_OVERHANG = 16;

  CoinPill();

  // Sets the target; unless animate, the shown amount jumps to it at once.
  void set_value(int64_t v, bool animate = false);
  // Raises the target by n, bounces the coin and floats "+n" above everything.
  void gain(int64_t n);
  int64_t shown_amount() const { return shown_; }
  int64_t target() const { return target_; }
  Label& amount_label() { return *amount_; }
  Picture& coin() { return *coin_; }

 protected:
  void update(double dt_sec) override;
  void layout_children() override;

 private:
  void show(int64_t v);

  Label* amount_ = nullptr;
  Picture* coin_ = nullptr;
  int64_t shown_ = 0, target_ = 0;
};

}  // namespace mopli
