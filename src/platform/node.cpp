#include "platform/node.h"

#include <algorithm>

#include "platform/scene_tree.h"

namespace mopli {

Node::~Node() {
  // Children go first, so that they never see a half-destroyed parent.
  children_.clear();
}

Node& Node::adopt(std::unique_ptr<Node> child) {
  Node& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) ref.set_tree(tree_);
  return ref;
}

std::unique_ptr<Node> Node::release_child(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::set_tree(SceneTree* t) {
  bool joined = t && !tree_;
  tree_ = t;
  if (joined) entered();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->set_tree(t);
}

void Node::queue_free() {
  queued_free_ = true;
  if (tree_) tree_->note_queued_free();
}

bool Node::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible) return false;
  return true;
}

Xform Node::local_xform() const {
  Vec2 s = scale;
  if (mirror_x) s.x = -s.x;
  return Xform::translate(position + pivot) * Xform::rotate(rotation) * Xform::scale(s) *
         Xform::translate(pivot * -1.0f);
}

Xform Node::global_xform() const {
  Xform x = local_xform();
  for (const Node* p = parent_; p; p = p->parent_) x = p->local_xform() * p->child_xform() * x;
  return x;
}

void Node::sweep_freed() {
  std::erase_if(children_, [](const auto& c) { return c->queued_free_; });
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->sweep_freed();
}

}  // namespace mopli
