#pragma once
// The card that tells of a find just picked up: its picture beside "Tìm thấy kỷ vật!", its
// name and its story. Centred on the screen, it pops in, stays a moment, fades out and frees
// itself; it never takes presses, so play goes on under it.
#include <string>

#include "platform/widgets/panel.h"

namespace mopli {

class FoundCard : public Panel {
 public:
  static constexpr float HALF_W = 280, ABOVE = 170, BELOW = 40;  // from the screen's centre
  static constexpr double STAY_SEC = 2.6;

  // name and story are shown translated; an empty story shows no story line.
  FoundCard(TexturePtr picture, const std::string& name, const std::string& story);
  // Starts the pop in, the stay and the fade out, after which the card frees itself.
  void show();
};

}  // namespace mopli
