#include "devtools/devtools.h"

#include "devtools/bot.h"
#include "devtools/input_probe.h"
#include "level/level_screen.h"

namespace mopli {

void attach_devtools(LevelScreen& g, const Switches& sw) {
  if (sw.has("--probe")) g.add<InputProbe>(g);
  if (sw.has("--bot")) g.add<Bot>(g, sw);
}

}  // namespace mopli
