#pragma once
// A zone's marker in the world: a pulsing ring at the marker point, the zone's name under it
// and its percentage on it. The progress display fills the percentage, tints the ring and
// says when the zone is done: the ring then holds an opaque disc under the tick.
#include <string>

#include "platform/sprite.h"
#include "platform/text.h"

namespace mopli {

// One line of text centred in a box whose top-left corner is the node's origin.
class BoxText : public Node {
 public:
  BoxText(Vec2 box, TextStyle style) : box(box), style(style) {}
  Vec2 box;
  TextStyle style;
  std::string text;
  void draw(DrawList& dl) override;
};

class ZoneMarker : public Node {
 public:
  static constexpr float RING_SCALE = 1.5f;
  static constexpr Vec2 NAME_BOX{420, 56};
  static constexpr float NAME_GAP = 94;  // from the marker point to the name box's top
  static constexpr Vec2 PCT_BOX{160, 60};

  // name: the zone's (translated) name; without `pulse` (reduced motion) the ring stands still.
  ZoneMarker(Vec2 at, const std::string& name, bool pulse = true);
  // Starts the ring's endless pulse; the marker must be in the tree.
  void entered() override;
  // Shows or hides the disc of a finished zone; its tick is drawn larger than a percentage.
  void set_done(bool done);

  Sprite* ring = nullptr;  // "ui_ring"; null when the picture is missing
  Sprite* disc = nullptr;  // "ui_disc_done", pulsing with the ring; null when missing
  BoxText* name_label = nullptr;
  BoxText* pct_label = nullptr;

 private:
  bool pulse_;
};

}  // namespace mopli
