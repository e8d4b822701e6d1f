#pragma once
// A headless scene tree for widget tests, with pointer helpers and a "world" node that records
// the presses that reach it below the widgets.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/scene_tree.h"
#include "platform/widgets/widget.h"

namespace mopli {

// Stands for the level's world: takes every press that reaches it.
class World : public Node {
 public:
  std::vector<Vec2> presses;
  int motions = 0;
  bool input(const InputEvent& ev) override {
    if (ev.kind == InputEvent::Kind::Press) presses.push_back(ev.pos);
    if (ev.kind == InputEvent::Kind::Motion && ev.pressed) ++motions;
    return ev.kind == InputEvent::Kind::Press;
  }
};

// A widget of a fixed minimum size.
inline std::unique_ptr<Widget> block(float w, float h) {
  auto b = std::make_unique<Widget>();
  b->layout.min_size = {w, h};
  return b;
}

struct WidgetFixture : ::testing::Test {
  SceneTree tree;
  World& world = tree.root().add<World>();

  // Puts a built widget on the tree's root and returns it.
  template <class T>
  T& put(std::unique_ptr<T> w) {
    T& ref = *w;
    tree.root().adopt(std::move(w));
    return ref;
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) tree.frame(1.0 / 60.0);
  }
  bool send(InputEvent::Kind kind, Vec2 pos, int pointer = 0, bool pressed = false) {
    InputEvent ev;
    ev.kind = kind;
    ev.pos = pos;
    ev.pointer = pointer;
    ev.pressed = pressed;
    return tree.dispatch_input(ev);
  }
  bool press(Vec2 p, int pointer = 0) { return send(InputEvent::Kind::Press, p, pointer, true); }
  bool drag(Vec2 p, int pointer = 0) { return send(InputEvent::Kind::Motion, p, pointer, true); }
  bool hover(Vec2 p) { return send(InputEvent::Kind::Motion, p, 0, false); }
  bool release(Vec2 p, int pointer = 0) { return send(InputEvent::Kind::Release, p, pointer, false); }
  bool tap(Vec2 p) {
    bool stopped = press(p);
    release(p);
    return stopped;
  }
};

}  // namespace mopli
