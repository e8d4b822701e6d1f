#include "startup/services.h"

#include <cassert>

namespace mopli {

namespace {
GameState* g_state = nullptr;
Sfx* g_sfx = nullptr;
App* g_app = nullptr;
}  // namespace

GameState& game_state() {
  assert(g_state);
  return *g_state;
}
Sfx& sfx() {
  assert(g_sfx);
  return *g_sfx;
}
App& app() {
  assert(g_app);
  return *g_app;
}
bool services_ready() { return g_state && g_sfx && g_app; }

void install_services(GameState* state, Sfx* s, App* a) {
  g_state = state;
  g_sfx = s;
  g_app = a;
}

}  // namespace mopli
