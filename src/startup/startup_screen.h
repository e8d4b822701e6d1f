#pragma once
// The first screen of every run: at the end of its first frame it decides where the run goes
// and switches screens.
#include <functional>
#include <string>

#include "platform/node.h"

namespace mopli {

class StartupScreen : public Node {
 public:
  // go() returns the name of the screen to open ("scenes/hub", "scenes/game", ...), having
  // written whatever run request that screen reads.
  explicit StartupScreen(std::function<std::string()> go) : go_(std::move(go)) {}
  void entered() override;

 private:
  void _start();
  void _go();
  std::function<std::string()> go_;
};

}  // namespace mopli
