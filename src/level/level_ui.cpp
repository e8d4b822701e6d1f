// The play interface of the level screen.
#include "audio/sfx.h"
#include "level/level_screen.h"
#include "level/level_widgets.h"
#include "state/game_state.h"
#include "startup/services.h"

namespace mopli {

std::vector<LevelDrop> LevelScreen::_drop_defs() const { return _desc.drops; }

void LevelScreen::_build_ui() {
  ui = &add<Node>();
  ui->name = "ui";
  ui->draw_above = 10;
  uv_light = &world->add<Sprite>(picture_texture("fx_soft"));
  uv_light->name = "uv_light";
  uv_light->centered = true;
  uv_light->blend = Blend::Additive;
  uv_light->modulate = {0.62f, 0.35f, 1.0f, 0};
  cursor = &ui->add<Sprite>();
  cursor->visible = false;
}

void LevelScreen::_select_tool(const std::string& t) { tool = t; }

void LevelScreen::_layout_targets() {}

void LevelScreen::_place_ui() {}

void LevelScreen::_highlight_targets() {}

float LevelScreen::_chip_h() const {
  return run_mode == "order" && !task.value("bonus", std::string()).empty() ? 50.0f : 0.0f;
}

void LevelScreen::_on_back() {
  sfx().play("tap");
  if (mode == "focus" && !_single_zone_job()) {
    _go_room();
  } else if (mode != "busy") {
    _leave_to_town();
  }
}

void LevelScreen::_leave_to_town() {
  sfx().release_all();
  game_state().pending = Dict::object();
  tree()->change_screen("scenes/hub");
}

void LevelScreen::_burst_ui(Vec2 /*screen_pt*/) {}

}  // namespace mopli
