#pragma once
// Typing: text input and the phone's on-screen keyboard. While text input is on, typed and
// IME-committed text arrives as InputEvent::Kind::Text; on a phone the on-screen keyboard
// shows. Safe to call headless (nothing happens without a video system).
#include <string>

#include "platform/math2d.h"

namespace mopli::keyboard {

// Starts text input; `screen_rect` (logical pixels) is where the text is, so that an IME
// window or the on-screen keyboard can keep clear of it.
void show(const Rect2& screen_rect);
// Stops text input and hides the on-screen keyboard.
void hide();
bool shown();
// The clipboard's text, or "" when there is none.
std::string clipboard_text();
// Whether the command modifier (Ctrl, or Cmd on a Mac) is held.
bool command_held();

}  // namespace mopli::keyboard
