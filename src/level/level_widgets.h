#pragma once
// The level screen's own widgets: the toolbar's tool button, the drop target in a screen
// corner, and the tool cursor that follows the finger.
#include <string>

#include "level/tool.h"
#include "platform/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"

namespace mopli {

// A flat button of a tool: a column "VB" with the holder "Holder" (the glow "Glow" behind the
// icon "Icon") and the caption "Cap"; stars across the top for an upgraded tool. The icon is
// found by the path "VB/Holder/Icon".
class ToolButton : public Button {
 public:
  static constexpr Vec2 MIN_SIZE{110, 146};
  static constexpr Vec2 HOLDER{110, 96};
  static constexpr float LIFT = 16;  // how far the selected tool's icon rises

  // level: the tool's upgrade level; icon may be null. lang_vi picks the caption size.
  ToolButton(Tool tool, const std::string& caption, TexturePtr icon, int level, bool lang_vi);

  Tool tool;
  Widget* holder = nullptr;
  Picture* glow = nullptr;
  Picture* icon = nullptr;
  Label* cap = nullptr;
  Label* stars = nullptr;  // null at level 1
  Vec2 icon_rest;          // the icon's place when not selected
  SceneTree::AnimId icon_anim = 0, glow_anim = 0, pulse_anim = 0;

  // Lifts, tints and glows the icon of the selected tool; settles every other one.
  void show_selected(bool selected);
  // Swells the icon twice to point at this tool; it settles at the size of its selection.
  void pulse(bool selected);
};

// A drop target: the picture fitted in 124 × 124, its caption under it. Presses go through.
class DropTarget : public Picture {
 public:
  static constexpr float SIDE = 124;

  DropTarget(const std::string& target_id, TexturePtr tex, const std::string& caption_text);
  std::string id;
  std::string caption_name;  // the caption as shown (translated)
  Label* caption = nullptr;
};

// The tool cursor: the picture centred at `offset` picture pixels from the finger point.
class CursorSprite : public Sprite {
 public:
  Vec2 offset;
  void draw(DrawList& dl) override {
    if (texture) dl.quad({offset - size * 0.5f, size}, texture);
  }
};

}  // namespace mopli
