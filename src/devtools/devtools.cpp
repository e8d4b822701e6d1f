#include "devtools/devtools.h"

#include "devtools/bot.h"
#include "devtools/input_probe.h"
#include "devtools/tutorial_probe.h"
#include "level/level_screen.h"
#include "tutorial/tutorial_view.h"

namespace mopli {

void attach_devtools(LevelScreen& g, const Switches& sw) {
  if (sw.has("--probe")) g.add<InputProbe>(g);
  if (sw.has("--bot")) g.add<Bot>(g, sw);
  if (auto* tut = dynamic_cast<TutorialView*>(g.tutorial()); tut && sw.has("--tutorial-probe")) g.add<TutorialProbe>(g, *tut);
}

}  // namespace mopli
