#include "devtools/tutorial_probe.h"

#include <cstdio>

#include "devtools/widget_walk.h"
#include "level/level_screen.h"
#include "platform/app.h"
#include "platform/user_dir.h"
#include "platform/widgets/panel.h"
#include "tutorial/tutorial_view.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color RING_RED = Color::hex(0xE02020);

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The steps captured with a ring on a tool button, by the tool they point at.
struct ToolShot {
  Tool tool;
  size_t step;
};
constexpr ToolShot TOOL_SHOTS[] = {{Tool::cloth, 3}, {Tool::spray, 5}, {Tool::sponge, 6}};
constexpr size_t ZONE_STEP = 1, DONE_STEP = 8;

}  // namespace

TutorialProbe::TutorialProbe(LevelScreen& g, TutorialView& tut) : g_(&g), tut_(&tut), out_dir_(user_dir::path()) {
  name = "tutorial_probe";
}

void TutorialProbe::entered() {
  if (started_) return;
  started_ = true;
  tree()->call_deferred([this] { tree()->start(_run(), this); }, this);
}

Task TutorialProbe::_run() {
  co_await seconds(1.5);
  LevelRun& run = *g_->run();
  tut_->show_step(ZONE_STEP);
  co_await seconds(1.0);
  auto zone = run.zones().find(std::string(TutorialSteps::ZONE));
  std::optional<Vec2> marker;
  if (zone != run.zones().end()) marker = g_->to_screen(zone->second.desc->marker);
  co_await _ring_shot("zone", marker);

  run.focus(std::string(TutorialSteps::ZONE), true);
  for (std::string_view id : TutorialSteps::ITEMS) {
    std::string item(id);
    if (run.items().find(item) == run.items().end()) continue;
    run.put_away(item);
    if (auto it = g_->parts().items.find(item); it != g_->parts().items.end()) it->second->visible = false;
  }
  for (ToolShot s : TOOL_SHOTS) {
    run.select_tool(Tool::hand);
    tut_->show_step(s.step);
    co_await seconds(0.9);
    co_await _ring_shot(std::string(tool_id(s.tool)), tut_->tool_point(s.tool));
  }
  tut_->show_step(DONE_STEP);
  co_await seconds(0.8);
  co_await _shot("done");
  tree()->quit();
}

Task TutorialProbe::_ring_shot(std::string shot_name, std::optional<Vec2> at) {
  Panel* ring = nullptr;
  if (at) {
    ring = &g_->parts().ui->add<Panel>(UIKit::box(UIKit::CLEAR, RING_D / 2, RING_RED, RING_BORDER, false, Sides{0}));
    ring->name = "probe_ring";
    ring->filter = Filter::Ignore;
    ring->layout.min_size = {RING_D, RING_D};
    ring->position = *at - Vec2{RING_D / 2, RING_D / 2};
  }
  auto finger = tut_->pointing_at();
  say("[probe] tutorial " + tut_->cur() + " ring at " + (at ? describe(*at) : std::string("none")) + " finger at " +
      (finger ? describe(*finger) : std::string("none")));
  co_await _shot(shot_name);
  if (ring) ring->queue_free();
}

Task TutorialProbe::_shot(std::string shot_name) {
  co_await next_drawn_frame();
  std::string file = out_dir_ + "/tut_" + shot_name + ".png";
  App& app = g_->services().app;
  if (!app.headless() && !app.capture_png(file)) say("[probe] could not save " + file);
}

}  // namespace mopli
