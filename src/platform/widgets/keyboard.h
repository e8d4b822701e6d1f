#pragma once
// Typing: text input and the phone's on-screen keyboard. While text input is on, typed and
// IME-committed text arrives as InputEvent::Kind::Text; on a phone the on-screen keyboard
// shows. Safe to call headless (nothing happens without a video system).
#include <string>

#include "platform/math2d.h"

namespace mopli::keyboard {

// Starts text input; `screen_rect` is where the text is, in logical pixels of a visible screen
// of `screen_size`, so that an input method's window or the on-screen keyboard keeps clear of it.
void show(const Rect2& screen_rect, Vec2 screen_size);
// Stops text input and hides the on-screen keyboard.
void hide();
bool shown();
// The clipboard's text, or "" when there is none.
std::string clipboard_text();
// Whether the command modifier (Ctrl, or Cmd on a Mac) is held.
bool command_held();

}  // namespace mopli::keyboard
