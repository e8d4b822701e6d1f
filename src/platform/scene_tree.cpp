#include "platform/scene_tree.h"

#include <algorithm>

namespace mopli {

namespace {
std::weak_ptr<bool> token_of(const Lifetime* owner) { return owner ? owner->lifetime_token() : std::weak_ptr<bool>{}; }
}  // namespace

// ---- Awaitables ----

void detail::WaitAwaiter::await_suspend(Task::Handle h) {
  RoutineRoot* root = h.promise().root;
  root->resume_point = h;
  root->tree->arm_wait(*root, std::move(state));
}

detail::WaitAwaiter seconds(double s) { return {WaitState{WaitState::Kind::Seconds, s, 0, 0, {}}}; }
detail::WaitAwaiter next_frame() { return {WaitState{WaitState::Kind::Frame, 0, 0, 0, {}}}; }
detail::WaitAwaiter next_drawn_frame() { return {WaitState{WaitState::Kind::DrawnFrame, 0, 0, 0, {}}}; }
detail::WaitAwaiter until(std::function<bool()> ready) {
  return {WaitState{WaitState::Kind::Until, 0, 0, 0, std::move(ready)}};
}

// ---- Tree ----

SceneTree::SceneTree() : root_(std::make_unique<Node>()) {
  root_->name = "root";
  root_->set_tree(this);
}

SceneTree::~SceneTree() {
  for (auto& r : routines_) destroy_routine(*r);
  routines_.clear();
  root_.reset();
}

void SceneTree::set_visible_size(Vec2 s) {
  if (s == visible_size_) return;
  visible_size_ = s;
  size_changed.emit();
}

void SceneTree::frame(double dt_sec) {
  ++frames_;
  now_sec_ += dt_sec;
  process_node(*root_, dt_sec);
  run_anims(dt_sec);
  run_routines();
  run_deferred();
  if (sweep_needed_) {
    sweep_needed_ = false;
    root_->sweep_freed();
    if (screen_ && screen_->parent() == nullptr) screen_ = nullptr;
  }
  apply_screen_change();
}

void SceneTree::process_node(Node& n, double dt) {
  if (n.is_queued_for_deletion()) return;
  n.process(dt);
  for (size_t i = 0; i < n.children().size(); ++i) process_node(*n.children()[i], dt);
}

bool SceneTree::dispatch_input(const InputEvent& ev) { return input_node(*root_, ev); }

bool SceneTree::input_node(Node& n, const InputEvent& ev) {
  if (!n.visible || n.is_queued_for_deletion()) return false;
  // Topmost first: later siblings (and higher draw_above) are drawn over earlier ones.
  std::vector<Node*> order;
  order.reserve(n.children().size());
  for (const auto& c : n.children()) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(), [](Node* a, Node* b) { return a->draw_above < b->draw_above; });
  std::weak_ptr<bool> alive = n.lifetime_token();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (input_node(**it, ev)) return true;
    if (alive.expired()) return true;  // a handler freed this branch
  }
  return n.input(ev);
}

void SceneTree::record(DrawList& dl) {
  dl.clear();
  record_node(*root_, dl, Xform{}, Color{});
  dl.sort_by_layer();
}

void SceneTree::record_node(Node& n, DrawList& dl, const Xform& parent, const Color& color) {
  if (!n.visible) return;
  Color c = color * n.modulate;
  if (c.a <= 0.0f) return;
  Xform x = parent * n.local_xform();
  int saved_layer = dl.current_layer;
  dl.current_layer += n.draw_above;
  dl.current_xform = x;
  dl.current_color = c;
  n.draw(dl);
  Xform cx = x * n.child_xform();
  for (size_t i = 0; i < n.children().size(); ++i) record_node(*n.children()[i], dl, cx, c);
  dl.current_layer = saved_layer;
}

void SceneTree::mark_drawn() { ++drawn_; }

// ---- Routines ----

void SceneTree::start(Task task, const Lifetime* owner) {
  Task::Handle h = task.release();
  if (!h) return;
  auto r = std::make_unique<Routine>();
  r->root = std::make_unique<RoutineRoot>();
  r->root->tree = this;
  r->root->resume_point = h;
  r->top = h;
  r->owner = token_of(owner);
  r->bound = owner != nullptr;
  h.promise().root = r->root.get();
  RoutineRoot* root = r->root.get();
  routines_.push_back(std::move(r));
  h.resume();  // runs until its first wait
  if (root->done) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& x) { return x->root.get() == root; });
    if (it != routines_.end()) {
      destroy_routine(**it);
      routines_.erase(it);
    }
  }
}

void SceneTree::arm_wait(RoutineRoot& root, WaitState w) {
  switch (w.kind) {
    case WaitState::Kind::Seconds: w.until_sec = now_sec_ + w.seconds; break;
    case WaitState::Kind::Frame: w.after = frames_; break;
    case WaitState::Kind::DrawnFrame: w.after = drawn_; break;
    default: break;
  }
  root.wait = std::move(w);
}

bool SceneTree::wait_ready(const WaitState& w) const {
  switch (w.kind) {
    case WaitState::Kind::Seconds: return now_sec_ + 1e-9 >= w.until_sec;
    case WaitState::Kind::Frame: return frames_ > w.after;
    case WaitState::Kind::DrawnFrame: return drawn_ > w.after;
    case WaitState::Kind::Until: return !w.ready || w.ready();
    case WaitState::Kind::None: return true;
  }
  return true;
}

void SceneTree::destroy_routine(Routine& r) {
  if (r.top) r.top.destroy();
  r.top = {};
}

void SceneTree::run_routines() {
  // Routines started while this runs are appended and already ran up to their first wait.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    Routine& r = *routines_[i];
    if (!r.top || r.root->done) continue;
    if (r.bound && r.owner.expired()) {
      destroy_routine(r);
      continue;
    }
    if (!wait_ready(r.root->wait)) continue;
    r.root->wait = {};
    r.root->resume_point.resume();
  }
  for (auto& r : routines_)
    if (r->top && (r->root->done || (r->bound && r->owner.expired()))) destroy_routine(*r);
  std::erase_if(routines_, [](const auto& r) { return !r->top; });
}

// ---- Deferred calls and timers ----

void SceneTree::call_deferred(std::function<void()> fn, const Lifetime* owner) {
  deferred_.push_back({std::move(fn), token_of(owner), owner != nullptr});
}

void SceneTree::after(double delay_sec, std::function<void()> fn, const Lifetime* owner) {
  start([](double d, std::function<void()> f) -> Task {
    co_await seconds(d);
    f();
  }(delay_sec, std::move(fn)), owner);
}

void SceneTree::run_deferred() {
  // Calls queued by deferred calls run in the same phase, up to a bound against endless chains.
  for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto& d : batch)
      if (!d.bound || !d.owner.expired()) d.fn();
  }
}

// ---- Animations ----

SceneTree::AnimId SceneTree::animate(const Lifetime& owner, Anim a) {
  if (!a) return 0;
  a->start();
  anims_.push_back({next_anim_, std::move(a), owner.lifetime_token()});
  return next_anim_++;
}

void SceneTree::stop_anim(AnimId id) {
  for (auto& a : anims_)
    if (a.id == id) a.anim = nullptr;
}

void SceneTree::run_anims(double dt) {
  for (size_t i = 0; i < anims_.size(); ++i) {
    if (!anims_[i].anim || anims_[i].owner.expired()) {
      anims_[i].anim = nullptr;
      continue;
    }
    Anim a = anims_[i].anim;  // a callback may start more animations
    if (a->advance(dt) >= 0) anims_[i].anim = nullptr;
  }
  std::erase_if(anims_, [](const RunningAnim& a) { return !a.anim; });
}

// ---- Screens ----

void SceneTree::register_screen(const std::string& name, ScreenFactory f) { screens_[name] = std::move(f); }

bool SceneTree::change_screen(const std::string& name) {
  if (!screens_.count(name)) return false;
  next_screen_ = name;
  return true;
}

void SceneTree::apply_screen_change() {
  if (next_screen_.empty()) return;
  std::string name = std::exchange(next_screen_, {});
  if (screen_) root_->release_child(*screen_);  // freed here, with everything it built
  screen_ = nullptr;
  auto s = screens_[name]();
  screen_name_ = name;
  if (s) screen_ = &root_->adopt(std::move(s));
}

}  // namespace mopli
