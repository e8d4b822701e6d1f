#pragma once
// Input events in logical screen coordinates. The mouse is the first touch (pointer 0).
#include <cstdint>
#include <string>

#include "platform/math2d.h"

namespace mopli {

struct InputEvent {
  enum class Kind { Press, Release, Motion, Key, Text } kind = Kind::Motion;
  Vec2 pos;          // logical screen position (Press, Release, Motion)
  Vec2 rel;          // movement since the last Motion of this pointer
  int pointer = 0;   // 0 the mouse or first finger
  bool pressed = false;  // Motion: a button or finger is down
  int key = 0;       // Key: SDL key code
  bool key_down = false;
  std::string text;  // Text: typed UTF-8 text
};

}  // namespace mopli
