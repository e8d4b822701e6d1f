#pragma once
// The long-lived objects of a run, created by main before the first screen and reached by name
// from every screen. Tests that need them create their own and install them here.
namespace mopli {

class GameState;
class Sfx;
class App;

GameState& game_state();
Sfx& sfx();
App& app();
bool services_ready();
void install_services(GameState* state, Sfx* sfx, App* app);

}  // namespace mopli
