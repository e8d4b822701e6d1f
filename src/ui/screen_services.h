#pragma once
// The long-lived objects a screen works with, handed to it by its factory when it is made.
// The screen keeps the references; the objects outlive every screen.
namespace mopli {

class App;
class GameState;
class Sfx;

struct ScreenServices {
  GameState& state;
  Sfx& sfx;
  App& app;
};

}  // namespace mopli
