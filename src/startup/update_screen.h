#pragma once
// The update screen of the start-up check: the town map covering the screen, and a card with
// the mascot, a title and a line, a progress ribbon and a percentage. While the updater
// downloads, every frame feeds its progress to the ribbon and the percentage; show_done()
// ends on a full ribbon and the restart line.
#include <string>

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/progress_ribbon.h"

namespace mopli {

class Updater;

// A share 0..1 as a whole percentage: "0%" .. "100%".
std::string percent_text(float share);

class UpdateScreen : public Layer {
 public:
  static constexpr float CARD_W = 600, CARD_TOP_ABOVE_MIDDLE = 150, RIBBON_H = 26;
  static constexpr const char* DONE_TEXT = "Xong! Đang mở lại game…";

  explicit UpdateScreen(const Updater& updater);
  void show_done();

  // What it shows, for tests.
  Panel* card = nullptr;
  ProgressRibbon* ribbon = nullptr;
  Label* percent = nullptr;

 protected:
  void update(double dt_sec) override;

 private:
  const Updater& updater_;
};

}  // namespace mopli
