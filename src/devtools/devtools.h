#pragma once
// Attaches the development tools that the run's switches ask for to the level screen, as its
// children: the input probe for "--probe", the auto-play bot for "--bot", the tutorial probe
// for "--tutorial-probe" (when the tutorial is attached).
#include "platform/switches.h"

namespace mopli {

class LevelScreen;

void attach_devtools(LevelScreen& g, const Switches& sw);

}  // namespace mopli
