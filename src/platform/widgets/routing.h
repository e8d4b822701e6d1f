#pragma once
// Pointer and keyboard routing inside widget nests (the rules are in widget.h). Internal to the
// toolkit: Widget calls these from its Node hooks.
#include "platform/input.h"

namespace mopli {

class Widget;

// Routes one event through the nest under `root`; true when a widget stopped it.
bool route_input(Widget& root, const InputEvent& ev);
// Per-frame work of a nest root: shows a tooltip once the pointer has rested long enough.
void route_tick(Widget& root);

}  // namespace mopli
