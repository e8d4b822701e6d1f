#pragma once
// The scene tree's node. A node owns its children; draw order is tree order (children after
// their parent, siblings in order, a higher draw_above later among siblings). Visibility and
// colour/opacity (modulate) are inherited. queue_free() marks a node; the tree removes it at
// the end of the frame. Connections, routines and animations bound to a node end with it.
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/math2d.h"
#include "platform/signal.h"

namespace mopli {

class SceneTree;
struct InputEvent;

class Node : public Lifetime {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  std::string name;
  Vec2 position;
  Vec2 scale{1, 1};
  Vec2 pivot;  // local point that rotation and scale turn about
  float rotation = 0;  // radians
  bool mirror_x = false;
  bool visible = true;
  Color modulate;  // multiplied into this node and its children; alpha is opacity
  int draw_above = 0;

  // Adds a child this node now owns and returns it.
  template <class T, class... A>
  T& add(A&&... a) {
    auto p = std::make_unique<T>(std::forward<A>(a)...);
    T& ref = *p;
    adopt(std::move(p));
    return ref;
  }
  Node& adopt(std::unique_ptr<Node> child);
  // Detaches a child and hands it back (for moving it under another parent).
  std::unique_ptr<Node> release_child(Node& child);

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  SceneTree* tree() const { return tree_; }

  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }
  bool is_visible_in_tree() const;

  Xform local_xform() const;
  Xform global_xform() const;  // local -> screen (through cameras above)
  Vec2 to_global(Vec2 local) const { return global_xform().apply(local); }
  Vec2 to_local(Vec2 global) const { return global_xform().inverse().apply(global); }

  // Per-frame work; dt_sec is the frame's duration.
  virtual void process(double /*dt_sec*/) {}
  // Records this node's own drawing in local coordinates.
  virtual void draw(DrawList& /*dl*/) {}
  // Input in screen coordinates, delivered to the topmost nodes first; true stops it.
  virtual bool input(const InputEvent& /*ev*/) { return false; }
  // Called when the node joins a tree (after its parent did).
  virtual void entered() {}

  // Tree internals.
  virtual Xform child_xform() const { return {}; }  // extra transform applied to children (cameras)
  void set_tree(SceneTree* t);
  void sweep_freed();

 private:
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool queued_free_ = false;
};

}  // namespace mopli
