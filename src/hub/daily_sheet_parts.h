#pragma once
// The live parts of the daily sheet while it is shown, for tests and captures (owned by the
// node tree; empty while another sheet or none is shown).
#include <string>
#include <utility>
#include <vector>

namespace mopli {

class Button;
class Panel;
class Picture;
class ProgressRibbon;
class Widget;

struct DailySheetParts {
  Widget* visit_panel = nullptr;
  std::vector<Panel*> visit_cells;
  Button* visit_claim = nullptr;
  Widget* event_panel = nullptr;  // null outside events
  Picture* event_banner = nullptr;
  ProgressRibbon* event_ribbon = nullptr;
  Button* event_claim = nullptr;
  Widget* week_panel = nullptr;
  ProgressRibbon* week_ribbon = nullptr;
  Button* week_claim = nullptr;  // null while no week tier can be claimed
  std::vector<std::pair<std::string, Button*>> task_buttons;  // task id -> its button
  std::vector<Panel*> task_cards;
};

}  // namespace mopli
