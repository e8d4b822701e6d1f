#pragma once
// The first start of a player without a name: the town map with the first-time name dialog
// over it. Once a name is saved the first room opens. In the capture run it photographs the
// dialog empty and with a name typed in, then quits without storing anything.
#include <string>

#include "platform/node.h"
#include "platform/switches.h"
#include "platform/task.h"
#include "ui/screen_services.h"

namespace mopli {

class NameDialog;

class NameScreen : public Node {
 public:
  // `shots_dir` empty: wait for the name; otherwise capture into that folder and quit.
  NameScreen(ScreenServices sv, Switches sw, std::string shots_dir = "");
  void entered() override;

  NameDialog* dialog() const { return dialog_; }

 private:
  Task _shots();

  ScreenServices sv_;
  Switches switches_;
  std::string shots_dir_;
  NameDialog* dialog_ = nullptr;
};

}  // namespace mopli
