#include "startup/startup_screen.h"

#include <cstdio>

#include "platform/scene_tree.h"

namespace mopli {

void StartupScreen::entered() { tree()->call_deferred([this] { _start(); }, this); }

void StartupScreen::_start() { _go(); }

void StartupScreen::_go() {
  std::string next = go_ ? go_() : std::string();
  if (next.empty() || !tree()->change_screen(next)) std::fprintf(stderr, "[startup] no screen named '%s'\n", next.c_str());
}

}  // namespace mopli
