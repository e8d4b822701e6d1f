#pragma once
// The name dialog: asks what the town should call the player. The first-time form greets on
// the mascot's behalf and closes only with a saved name; the rename form can be cancelled.
// A confirmed name is cleaned, stored in the game state and saved at once. The dialog covers
// the window and takes every press while it is open.
#include <string>
#include <vector>

#include "platform/safe_area.h"
#include "platform/signal.h"
#include "platform/widgets/widget.h"
#include "ui/screen_services.h"

namespace mopli {

class Button;
class TextEntry;

class NameDialog : public Widget {
 public:
  static constexpr int MAX_CHARS = 14;
  static constexpr int IDEAS_SHOWN = 6;

  // Makes a dialog of the given form on top of `parent` and returns it; callers wait for done.
  static NameDialog& open(Node& parent, ScreenServices sv, Insets safe, bool is_first = true);

  NameDialog(ScreenServices sv, Insets safe, bool is_first);

  // The dialog is closing: the confirmed, cleaned name, or "" when the rename form was cancelled.
  Signal<std::string> done;

  // Enables the confirm button exactly when the entry holds a name that survives cleaning;
  // code that changes the entry's text itself calls it.
  void update_ok();

  struct Parts {
    TextEntry* edit = nullptr;
    Button* ok_btn = nullptr;
    Button* cancel_btn = nullptr;                          // null in the first-time form
    std::vector<std::pair<std::string, Button*>> ideas;  // idea as listed -> its button
  };
  const Parts& parts() const { return parts_; }
  bool first() const { return first_; }

  void entered() override;

 private:
  void _build();
  void _build_head(Widget& col);
  void _build_entry(Widget& col);
  void _build_ideas(Widget& col);
  void _build_buttons(Widget& col);
  void _confirm();
  void _close(std::string n);
  void _tap();

  ScreenServices sv_;
  Insets safe_;
  bool first_;
  bool closing_ = false;
  Parts parts_;
  Widget* card_ = nullptr;
};

}  // namespace mopli
