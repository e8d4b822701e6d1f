#pragma once
// The tooltip bubble: a small dark panel with the tooltip's text, shown by the input routing
// above the widget it explains. It takes no input.
#include <memory>
#include <string>

#include "platform/widgets/widget.h"

namespace mopli {

std::unique_ptr<Widget> make_tooltip(const std::string& text);
// Puts the bubble just above the target (below it when there is no room), inside the screen.
void place_tooltip(Widget& bubble, Widget& host, const Rect2& target_on_screen);

}  // namespace mopli
