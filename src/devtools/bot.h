#pragma once
// The auto-play bot ("--bot"): cleans the level zone by zone as a player would, by feeding
// world points to the run's commands, as the screen's input does. It takes numbered
// screenshots of each stage into its capture directory (none when headless), records the work
// and the overdraw of every frame while it plays, prints summaries and the zones' state, and
// ends the program.
#include <functional>
#include <string>
#include <vector>

#include "devtools/bot_plan.h"
#include "level/tool.h"
#include "platform/math2d.h"
#include "platform/node.h"
#include "platform/switches.h"
#include "platform/task.h"

namespace mopli {

class LevelRun;
class LevelScreen;

class Bot : public Node {
 public:
  static constexpr int PASSES = 8;          // scrubbing passes per layer at most
  static constexpr float UV_RADIUS = 80;    // the lamp's one pass over hidden germs
  static constexpr int LIFT_MOVES = 12;     // moves that carry an item to its target
  static constexpr float SPRAY_GROW = 30;   // the extra sweep sprays a little past the layer

  // Reads "--bot-order=" and "--bot-out=" from sw. The run starts once g has entered.
  Bot(LevelScreen& g, const Switches& sw);
  void entered() override;
  void process(double dt_sec) override;

  // The frame-time summary of the run so far.
  std::string perf_report() const;

  LevelScreen* g;
  LevelRun* run;
  std::string out_dir;             // the capture directory
  std::vector<std::string> order;  // the zones to clean, in order
  int shot_n = 0;
  static constexpr int RESULT_ENTRY_FRAMES = 3;  // reported one by one: the result's opening

  bot_plan::FrameLog _frames;      // work of each measured frame and the stage it fell in
  std::vector<float> _od;          // overdraw of each measured frame (filled ÷ screen pixels)
  std::vector<float> _shot_ms;     // each screenshot's capture, in milliseconds
  bool _capture_frame = false;     // the last frame held a capture: left out of _frames and _od
  bool _measure = false;

  Task _run();
  Task _do_zone(std::string zone_id);
  Task _put_away_items(std::string zone_id);
  Task _items_round(std::string zone_id);
  Task _clean_sources(std::string zone_id);
  Task _extra_sweep(std::string zone_id);
  Task _scrub(Rect2 r, float radius, int passes, std::function<bool()> stop);
  Task _spray_taps(Rect2 r);
  Task _shot(std::string name);

 private:
  int _items_left(const std::string& zone_id) const;
  float _radius(Tool tool) const;

  bool _residue_shot = false;  // the zone's residue shot has been taken
  bool _mug_shot = false;      // the lifted mug has been captured
  bool _started = false;
  bool _result_seen = false;
};

}  // namespace mopli
