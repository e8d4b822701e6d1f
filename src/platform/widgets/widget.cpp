#include "platform/widgets/widget.h"

#include <algorithm>

#include "platform/widgets/routing.h"

namespace mopli {

namespace {

constexpr Vec2 DEFAULT_SCREEN{1080, 1920};

// One axis of an anchored placement: from the anchors and offsets, grown to the minimum.
void place_axis(float parent_pos, float parent_len, float a0, float a1, float o0, float o1, float min_len, Align grow,
                float& pos, float& len) {
  pos = parent_pos + parent_len * a0 + o0;
  float end = parent_pos + parent_len * a1 + o1;
  len = end - pos;
  if (len >= min_len) return;
  float extra = min_len - len;
  if (grow == Align::Begin)
    pos -= extra;
  else if (grow == Align::Center)
    pos -= extra / 2;
  len = min_len;
}

Rect2 anchored_rect(Widget& w, Rect2 parent) {
  const LayoutProps& l = w.layout;
  Rect2 r;
  place_axis(parent.pos.x, parent.size.x, l.anchors.left, l.anchors.right, l.offsets.left, l.offsets.right,
             w.minimum_size().x, l.grow_h, r.pos.x, r.size.x);
  place_axis(parent.pos.y, parent.size.y, l.anchors.top, l.anchors.bottom, l.offsets.top, l.offsets.bottom,
             w.height_for_width(r.size.x), l.grow_v, r.pos.y, r.size.y);
  return r;
}

Rect2 bounds_of(const Xform& x, Vec2 size) {
  Vec2 c[4] = {x.apply({0, 0}), x.apply({size.x, 0}), x.apply(size), x.apply({0, size.y})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
  if (Widget* p = dynamic_cast<Widget*>(parent())) p->children_changed();
}

void Widget::children_changed() {
  child_nodes_.clear();
  child_widgets_.clear();
  queue_layout();
}

void Widget::anchor(Anchors a, Sides offsets) {
  layout.anchored = true;
  layout.anchors = a;
  layout.offsets = offsets;
}

void Widget::fill_parent(Sides m) { anchor(Anchors::full(), {m.left, m.top, -m.right, -m.bottom}); }

Widget* Widget::parent_widget() const {
  if (parent() != parent_seen_) {
    parent_seen_ = parent();
    parent_widget_ = dynamic_cast<Widget*>(parent());
  }
  return parent_widget_;
}

const std::vector<Widget*>& Widget::widget_children() const {
  const auto& kids = children();
  bool same = kids.size() == child_nodes_.size();
  for (size_t i = 0; same && i < kids.size(); ++i) same = kids[i].get() == child_nodes_[i];
  if (!same) {
    child_nodes_.clear();
    child_widgets_.clear();
    for (const auto& c : kids) {
      child_nodes_.push_back(c.get());
      if (auto* w = dynamic_cast<Widget*>(c.get())) child_widgets_.push_back(w);
    }
  }
  return child_widgets_;
}

void Widget::queue_layout() {
  for (Widget* w = this; w; w = w->parent_widget()) {
    w->dirty_ = true;
    w->min_valid_ = false;
    w->hfw_valid_ = false;
  }
}

Vec2 Widget::minimum_size() {
  if (!min_valid_) {
    float w = std::max(layout.min_size.x, content_min_size().x);
    min_cache_ = {w, std::max(layout.min_size.y, content_height_for_width(w))};
    min_valid_ = true;
  }
  return min_cache_;
}

float Widget::height_for_width(float w) {
  w = std::max(w, minimum_size().x);
  if (!hfw_valid_ || hfw_w_ != w) {
    hfw_w_ = w;
    hfw_h_ = std::max(layout.min_size.y, content_height_for_width(w));
    hfw_valid_ = true;
  }
  return hfw_h_;
}

void Widget::arrange(Rect2 r) {
  Widget* pw = parent_widget();
  clip_parent_ = pw ? (pw->layout.clip_contents ? pw : pw->clip_parent_) : nullptr;
  if (!placed_ || r.pos != placed_at_) {
    position = r.pos;
    placed_at_ = r.pos;
    placed_ = true;
  }
  bool resized = r.size != size;
  size = r.size;
  if (!dirty_ && !resized) return;
  dirty_ = false;
  layout_children();
}

std::vector<Widget*> Widget::arranged_children() const {
  std::vector<Widget*> out;
  for (Widget* w : widget_children())
    if (w->visible && !w->layout.floating && !w->is_queued_for_deletion()) out.push_back(w);
  return out;
}

void Widget::layout_children() {
  for (Widget* w : widget_children())
    if (w->visible) place_free(*w);
}

void Widget::place_free(Widget& child) {
  if (child.layout.anchored) {
    child.arrange(anchored_rect(child, {{}, size}));
    return;
  }
  float w = child.minimum_size().x;
  child.arrange({child.position, {w, child.height_for_width(w)}});
}

void Widget::place_floating() {
  for (Widget* c : widget_children())
    if (c->visible && c->layout.floating) place_free(*c);
}

void Widget::place_in_cell(Widget& child, Rect2 cell) {
  const LayoutProps& l = child.layout;
  Vec2 mn = child.minimum_size();
  auto offset = [](Align a, float room, float len) {
    switch (a) {
      case Align::Center:
        return (room - len) / 2;
      case Align::End:
        return room - len;
      default:
        return 0.0f;
    }
  };
  float w = l.h_align == Align::Fill ? std::max(cell.size.x, mn.x) : mn.x;
  float h = child.height_for_width(w);
  if (l.v_align == Align::Fill) h = std::max(h, cell.size.y);
  Vec2 pos{cell.pos.x + offset(l.h_align, cell.size.x, w), cell.pos.y + offset(l.v_align, cell.size.y, h)};
  child.arrange({pos, {w, h}});
}

Rect2 Widget::parent_rect() const { return {{}, tree() ? tree()->visible_size() : DEFAULT_SCREEN}; }

bool Widget::watch_changes() {
  if (!(layout == seen_props_)) {
    seen_props_ = layout;
    queue_layout();
  }
  for (Widget* w : widget_children()) {
    if (w->visible != w->seen_visible_) {
      w->seen_visible_ = w->visible;
      queue_layout();
    }
    w->watch_changes();
  }
  return dirty_;
}

void Widget::ensure_layout() {
  bool dirty = watch_changes();
  if (layout.anchored) {
    arrange(anchored_rect(*this, parent_rect()));  // also follows the screen's size
  } else if (dirty) {
    float w = minimum_size().x;
    arrange({position, {w, height_for_width(w)}});
  }
}

void Widget::layout_now() {
  Widget* root = this;
  while (Widget* p = root->parent_widget()) root = p;
  root->ensure_layout();
}

Rect2 Widget::screen_rect() const { return bounds_of(global_xform(), size); }

bool Widget::clip_rect(Rect2& out) const {
  if (!clip_parent_ || !clip_parent_->drawn_clipped_) return false;
  out = clip_parent_->drawn_clip_;
  return true;
}

SceneTree::AnimId Widget::animate(Anim a) {
  if (tree()) return tree()->animate(*this, std::move(a));
  pending_anims_.push_back(std::move(a));
  return 0;
}

void Widget::entered() {
  if (Widget* p = parent_widget()) p->children_changed();
  for (auto& a : std::exchange(pending_anims_, {})) tree()->animate(*this, std::move(a));
}

void Widget::process(double dt_sec) {
  if (is_nest_root()) {
    ensure_layout();
    route_tick(*this);
  }
  update(dt_sec);
}

void Widget::draw(DrawList& dl) {
  if (is_nest_root()) ensure_layout();
  Rect2 clip;
  bool clipped = clip_rect(clip);
  // A clipping widget keeps its children inside its rectangle (and what clips it): they are
  // drawn after it in the same frame and read this.
  if (layout.clip_contents) {
    Rect2 mine = bounds_of(dl.current_xform, size);
    if (clipped) {
      Vec2 lo{std::max(clip.pos.x, mine.pos.x), std::max(clip.pos.y, mine.pos.y)};
      Vec2 hi{std::min(clip.end().x, mine.end().x), std::min(clip.end().y, mine.end().y)};
      mine = {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
    }
    drawn_clip_ = mine;
    drawn_clipped_ = true;
  }
  Painter p(dl, clipped ? &clip : nullptr);
  paint(p);
}

}  // namespace mopli
