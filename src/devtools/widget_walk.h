#pragma once
// Which widgets would catch a press at a screen point: a depth-first walk of the whole scene
// tree for widgets that are visible, take pointer input and cover the point.
#include <string>
#include <vector>

#include "platform/math2d.h"

namespace mopli {

class Node;

struct WidgetHit {
  std::string path;  // node names from the tree's root, "/"-joined (#index for a nameless node)
  std::string kind;  // the widget's class and its filter ("Button stop")
  Rect2 rect;        // on the screen
};

// In tree order: the last one is drawn on top and gets the press first.
std::vector<WidgetHit> widgets_at(const Node& root, Vec2 screen_pt);

std::string describe(Vec2 p);     // "(x, y)"
std::string describe(Rect2 r);    // "(x, y, w, h)"

}  // namespace mopli
