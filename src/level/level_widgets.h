#pragma once
// The level screen's own widgets: the toolbar's tool button and the drop target.
#include <string>

#include "platform/widgets/widget.h"

namespace mopli {

class ToolButton : public Widget {
 public:
  std::string tool;
};

class DropTarget : public Widget {
 public:
  std::string id;
  std::string caption;  // the caption name, as shown (translated)
};

}  // namespace mopli
