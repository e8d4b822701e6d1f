#pragma once
// A stand-in for a screen that is not built yet: a titled page that shows the loop and screen
// changes working and, in capture runs, saves itself and quits.
#include <string>

#include "platform/node.h"

namespace mopli {

class App;

class EmptyScreen : public Node {
 public:
  // capture_path empty: stays; otherwise saves the drawn screen there and quits the app.
  EmptyScreen(App& app, std::string title, std::string capture_path);
  void entered() override;

 private:
  App& app_;
  std::string title_, capture_path_;
};

}  // namespace mopli
