#include "platform/widgets/routing.h"

#include <algorithm>

#include "platform/widgets/tooltip.h"
#include "platform/widgets/widget.h"

namespace mopli {

namespace {

constexpr double TOOLTIP_REST_SEC = 0.6;  // hover rest or long press before a tooltip shows
constexpr float LONG_PRESS_SLOP_PX = 10;

// A weak hold on a widget: it may go at any time.
struct Held {
  Widget* w = nullptr;
  std::weak_ptr<bool> alive;
  bool watcher = false;  // a scroll area watching a press that was not its own
  Held() = default;
  explicit Held(Widget* x, bool watch = false)
      : w(x), alive(x ? x->lifetime_token() : std::weak_ptr<bool>{}), watcher(watch) {}
  Widget* get() const { return w && !alive.expired() ? w : nullptr; }
};

// The widgets of one nest that took one pointer's press. Presses that no widget stops may
// be taken in several nests at once, one capture each.
struct Capture {
  int pointer = 0;
  Widget* root = nullptr;
  std::vector<Held> holders;  // deepest first
  bool stopped = false;
  Vec2 press_pos;
  uint64_t frame = 0;  // of the press
};

struct Tip {
  Held target;       // the widget whose tooltip is wanted
  double since = 0;  // when the wait began (tree time)
  bool by_press = false;
  int pointer = 0;  // the pointer held down, for a long press
  Held popup;
};

struct RouterState {
  std::vector<Capture> captures;
  Held hovered, focused;
  Tip tip;
};

RouterState& state() {
  static RouterState s;
  return s;
}

Widget* nest_root_of(Widget* w) {
  while (Widget* p = w->parent_widget()) w = p;
  return w;
}

bool in_nest(Widget* w, Widget& root) { return w && nest_root_of(w) == &root; }

Widget* hit(Widget& w, Vec2 screen, const Xform& parent, bool ignored) {
  if (!w.visible || w.is_queued_for_deletion()) return nullptr;
  Xform x = parent * w.local_xform();
  Vec2 local = x.inverse().apply(screen);
  bool inside = Rect2({}, w.size).has_point(local);
  if (w.layout.clip_contents && !inside) return nullptr;
  std::vector<Widget*> kids = w.widget_children();
  std::stable_sort(kids.begin(), kids.end(), [](Widget* a, Widget* b) { return a->draw_above < b->draw_above; });
  Xform cx = x * w.child_xform();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Widget* h = hit(**it, screen, cx, ignored)) return h;
  return inside && (ignored || w.filter != Filter::Ignore) ? &w : nullptr;
}

Xform parent_xform_of(Widget& root) { return root.parent() ? root.parent()->global_xform() : Xform{}; }

// The widgets a press on `top` reaches: it, then its parents while they pass it on, then
// every scroll area above that watches drags.
Capture chain_from(Widget* top, Vec2 pos) {
  Capture c;
  c.press_pos = pos;
  c.holders.emplace_back(top);
  c.stopped = top->filter == Filter::Stop;
  for (Widget* w = top->parent_widget(); w && !c.stopped; w = w->parent_widget()) {
    if (w->filter == Filter::Ignore) continue;
    c.holders.emplace_back(w);
    c.stopped = w->filter == Filter::Stop;
  }
  for (Widget* w = top->parent_widget(); w; w = w->parent_widget()) {
    bool held = std::any_of(c.holders.begin(), c.holders.end(), [&](const Held& h) { return h.w == w; });
    if (!held && w->watches_drags()) c.holders.emplace_back(w, true);
  }
  return c;
}

void set_hover(Widget* w) {
  RouterState& s = state();
  Widget* old = s.hovered.get();
  if (old == w) return;
  s.hovered = Held(w);
  if (old) old->on_hover(false);
  if (w) w->on_hover(true);
}

void hide_tip() {
  Tip& t = state().tip;
  if (Widget* p = t.popup.get()) p->queue_free();
  t = {};
}

// The nearest widget under the point, ignored ones included, that has a tooltip.
Widget* tooltip_owner(Widget& root, Vec2 pos) {
  for (Widget* w = hit(root, pos, parent_xform_of(root), true); w; w = w->parent_widget())
    if (!w->tooltip.empty()) return w;
  return nullptr;
}

void arm_tip(Widget& root, Vec2 pos, bool by_press, int pointer) {
  Widget* owner = tooltip_owner(root, pos);
  Tip& t = state().tip;
  if (owner && owner == t.target.get() && !by_press) return;
  hide_tip();
  if (!owner || !root.tree()) return;
  t.target = Held(owner);
  t.since = root.tree()->now_sec();
  t.by_press = by_press;
  t.pointer = pointer;
}

// A long press's tooltip stays while its own finger is down; anything else ends with a press.
void hide_tip_for_press(int pointer) {
  const Tip& t = state().tip;
  if (!(t.by_press && t.pointer != pointer && t.target.get())) hide_tip();
}

void hide_tip_for(int pointer) {
  if (state().tip.by_press && state().tip.pointer == pointer) hide_tip();
}

Capture* capture_in(Widget& root, int pointer) {
  for (Capture& c : state().captures)
    if (c.pointer == pointer && c.root == &root) return &c;
  return nullptr;
}

void drop_capture(Widget& root, int pointer) {
  std::erase_if(state().captures, [&](const Capture& c) { return c.pointer == pointer && c.root == &root; });
}

// A new press starts a new gesture: what still holds the pointer from an earlier press (whose
// release never came) lets it go. Nests that took this same press keep theirs.
void drop_stale(const InputEvent& ev, uint64_t frame) {
  std::vector<Held> gone;
  std::erase_if(state().captures, [&](Capture& c) {
    bool stale = c.pointer == ev.pointer && (c.frame != frame || c.press_pos != ev.pos);
    if (stale) gone.insert(gone.end(), c.holders.begin(), c.holders.end());
    return stale;
  });
  for (const Held& h : gone)
    if (Widget* w = h.get()) w->on_cancel();
}

bool route_press(Widget& root, const InputEvent& ev) {
  RouterState& s = state();
  hide_tip_for_press(ev.pointer);
  const uint64_t frame = root.tree() ? root.tree()->frame_count() : 0;
  drop_stale(ev, frame);
  Widget* top = hit(root, ev.pos, parent_xform_of(root), false);
  if (!top) {
    if (in_nest(s.focused.get(), root)) s.focused.get()->release_focus();
    return false;
  }
  if (Widget* f = s.focused.get(); f && f != top && !top->keeps_focus()) f->release_focus();
  Capture c = chain_from(top, ev.pos);
  c.pointer = ev.pointer;
  c.root = &root;
  c.frame = frame;
  bool stopped = c.stopped;
  std::vector<Held> holders = c.holders;
  drop_capture(root, ev.pointer);
  s.captures.push_back(std::move(c));
  for (const Held& h : holders) {
    Widget* w = h.get();
    if (!w) continue;
    Vec2 local = w->to_local(ev.pos);
    w->on_press(local);
    if (!h.watcher && h.get()) w->pointer_down.emit(local);
  }
  if (!state().tip.target.get()) arm_tip(root, ev.pos, true, ev.pointer);
  return stopped;
}

bool route_motion(Widget& root, const InputEvent& ev) {
  if (Capture* c = capture_in(root, ev.pointer)) {
    bool stopped = c->stopped;
    if (c->press_pos.distance_to(ev.pos) > LONG_PRESS_SLOP_PX) hide_tip_for(ev.pointer);
    std::vector<Held> holders = c->holders;  // a handler may take the pointer over
    for (const Held& h : holders) {
      Widget* w = h.get();
      if (!w) continue;
      Capture* now = capture_in(root, ev.pointer);
      bool still =
          now && std::any_of(now->holders.begin(), now->holders.end(), [&](const Held& x) { return x.w == w; });
      if (!still) continue;
      Vec2 local = w->to_local(ev.pos);
      w->on_drag(local);
      if (!h.watcher && h.get()) w->pointer_drag.emit(local);
    }
    return stopped;
  }
  if (ev.pressed) return false;  // a drag that began outside every widget
  Widget* top = hit(root, ev.pos, parent_xform_of(root), false);
  if (top || in_nest(state().hovered.get(), root)) set_hover(top);
  if (!state().tip.by_press) arm_tip(root, ev.pos, false, ev.pointer);
  return top && chain_from(top, ev.pos).stopped;
}

bool route_release(Widget& root, const InputEvent& ev) {
  Capture* c = capture_in(root, ev.pointer);
  if (!c) return false;
  Capture done = std::move(*c);
  drop_capture(root, ev.pointer);
  hide_tip_for(ev.pointer);
  for (const Held& h : done.holders) {
    Widget* w = h.get();
    if (!w) continue;
    Vec2 local = w->to_local(ev.pos);
    bool inside = w->is_visible_in_tree() && Rect2({}, w->size).has_point(local);
    w->on_release(local, inside);
    if (h.watcher || !h.get()) continue;
    w->pointer_up.emit(local);
    if (inside && h.get()) w->clicked.emit();
  }
  return done.stopped;
}

}  // namespace

bool route_input(Widget& root, const InputEvent& ev) {
  switch (ev.kind) {
    case InputEvent::Kind::Press:
      return route_press(root, ev);
    case InputEvent::Kind::Motion:
      return route_motion(root, ev);
    case InputEvent::Kind::Release:
      return route_release(root, ev);
    case InputEvent::Kind::Key:
    case InputEvent::Kind::Text: {
      Widget* f = state().focused.get();
      return in_nest(f, root) && f->on_key(ev);
    }
  }
  return false;
}

void route_tick(Widget& root) {
  Tip& t = state().tip;
  Widget* target = t.target.get();
  if (!target || t.popup.get() || !in_nest(target, root) || !root.tree()) return;
  if (root.tree()->now_sec() - t.since < TOOLTIP_REST_SEC) return;
  if (!target->is_visible_in_tree()) return;
  Widget& popup = root.add(make_tooltip(target->tooltip));
  place_tooltip(popup, root, target->screen_rect());
  t.popup = Held(&popup);
}

// ---- Widget members that belong to routing ----

bool Widget::input(const InputEvent& ev) { return is_nest_root() && route_input(*this, ev); }

bool Widget::is_hovered() const { return state().hovered.get() == this; }
bool Widget::has_focus() const { return state().focused.get() == this; }

void Widget::grab_focus() {
  RouterState& s = state();
  Widget* old = s.focused.get();
  if (old == this) return;
  s.focused = Held(this);
  if (old) old->on_focus(false);
  on_focus(true);
}

void Widget::release_focus() {
  RouterState& s = state();
  if (s.focused.get() != this) return;
  s.focused = {};
  on_focus(false);
}

void Widget::take_over_pointer() {
  for (Capture& c : state().captures) {
    auto me = std::find_if(c.holders.begin(), c.holders.end(), [&](const Held& h) { return h.get() == this; });
    if (me == c.holders.end()) continue;
    Held keep = *me;
    std::vector<Held> others;
    for (const Held& h : c.holders)
      if (h.w != this) others.push_back(h);
    c.holders = {keep};
    for (const Held& h : others)
      if (Widget* w = h.get()) w->on_cancel();
    hide_tip_for(c.pointer);
    return;
  }
}

}  // namespace mopli
