#pragma once
// A word-wrapped label appended to a column of a sheet, shown through T.
#include <string>

#include "platform/widgets/containers.h"
#include "ui/ui_kit.h"

namespace mopli {

inline Label& add_wrapped(Column& col, const std::string& text, int size, Color ink, int weight = 1) {
  Label& l = col.add(UIKit::label(text, size, ink, weight));
  l.set_wrap(true);
  return l;
}

}  // namespace mopli
