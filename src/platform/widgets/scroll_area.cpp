/*
 * Turns pointer drags into a clamped scroll offset and places the content at minus that offset.
 * The drag hooks go through move_to, which stores the offset and queues a layout; layout_children
 * then clamps it again against the fresh content size, arranges the content and computes the bar's
 * thumbs. A release may leave a speed behind, which update spends frame by frame through the same
 * move_to. max_offset reads content_size_, which is written during layout, so its answer is as old
 * as the last layout.
 */
#include "platform/widgets/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/box_style.h"

namespace mopli {

namespace {
constexpr double FLING_WINDOW_SEC = 0.1;  // drag samples that set the glide speed
constexpr float FRICTION = 3.0f;          // the glide's speed falls by e every 1/3 s
constexpr float STOP_SPEED = 20;          // px/s
constexpr double BAR_SHOW_SEC = 0.6, BAR_FADE_SEC = 0.3;
constexpr float BAR_THICKNESS = 6, BAR_INSET = 4, BAR_MIN_LENGTH = 40;
const Color BAR_COLOR{0.35f, 0.28f, 0.22f, 0.35f};
}  // namespace

// The position bar along the right (or bottom) edge, drawn above the content.
class ScrollArea::Bar : public Widget {
 public:
  Bar() {
    filter = Filter::Ignore;
    layout.floating = true;
    fill_parent();
    draw_above = 1;
    style_.fill = BAR_COLOR;
    style_.radius = BAR_THICKNESS / 2;
  }
  Rect2 vertical, horizontal;  // in the bar's own coordinates (the scroll area's)

 protected:
  void paint(Painter& p) override {
    if (vertical.size.y > 0) v_.paint(p, vertical, style_);
    if (horizontal.size.x > 0) h_.paint(p, horizontal, style_);
  }

 private:
  BoxStyle style_;
  BoxPainter v_, h_;
};

ScrollArea::ScrollArea(bool vertical, bool horizontal) : vertical_(vertical), horizontal_(horizontal) {
  layout.clip_contents = true;
  bar_ = &add<Bar>();
  bar_->modulate.a = 0;
}

void ScrollArea::set_directions(bool vertical, bool horizontal) {
  vertical_ = vertical;
  horizontal_ = horizontal;
  queue_layout();
}

// A child queued for deletion is passed over, so a replacement added beside it becomes the content
// at once.
Widget* ScrollArea::content() const {
  for (Widget* w : widget_children())
    if (w != bar_ && !w->layout.floating && !w->is_queued_for_deletion()) return w;
  return nullptr;
}

Vec2 ScrollArea::max_offset() const {
  return {std::max(0.0f, content_size_.x - size.x), std::max(0.0f, content_size_.y - size.y)};
}

// The offset is not clamped here, since content_size_ may be stale; the queued layout does that. A
// running glide ends, and moved_at_ stays as it was, so a jump made by code does not bring up the
// bar.
void ScrollArea::set_scroll_offset(Vec2 offset) {
  offset_ = along(offset);
  velocity_ = {};
  queue_layout();
}

double ScrollArea::now() const { return tree() ? tree()->now_sec() : 0.0; }

void ScrollArea::move_to(Vec2 offset) {
  Vec2 mx = max_offset();
  Vec2 o{std::clamp(offset.x, 0.0f, mx.x), std::clamp(offset.y, 0.0f, mx.y)};
  o = along(o);
  // An unchanged offset leaves moved_at_ alone, and update takes it as the sign that a glide has
  // hit an end.
  if (o == offset_) return;
  offset_ = o;
  moved_at_ = now();
  queue_layout();
}

// A scrolling direction asks for no room, as its content may be larger than the view. Height
// depends on the width, so content_height_for_width answers for it.
Vec2 ScrollArea::content_min_size() {
  Widget* c = content();
  if (!c) return {};
  return {horizontal_ ? 0.0f : c->minimum_size().x, 0};
}

float ScrollArea::content_height_for_width(float w) {
  Widget* c = content();
  return c && !vertical_ ? c->height_for_width(w) : 0.0f;
}

void ScrollArea::layout_children() {
  if (Widget* c = content()) {
    // Content is stretched to at least the view: 300 px of content in a 500 px view gets 500,
    // which makes max_offset 0 on that axis.
    float w = horizontal_ ? std::max(c->minimum_size().x, size.x) : size.x;
    float h = vertical_ ? std::max(c->height_for_width(w), size.y) : size.y;
    content_size_ = {w, h};
    Vec2 mx = max_offset();
    offset_ = along({std::clamp(offset_.x, 0.0f, mx.x), std::clamp(offset_.y, 0.0f, mx.y)});
    c->arrange({offset_ * -1.0f, content_size_});
  } else {
    content_size_ = {};
    offset_ = {};
  }
  // The bar's thumbs show the visible share of the content and where it lies.
  bar_->vertical = bar_->horizontal = {};
  Vec2 mx = max_offset();
  if (vertical_ && mx.y > 0) {
    // With a view of 400 and content of 1600 the thumb is 100 long; at offset 600 of 1200 it
    // starts at (400 - 100) * 600 / 1200 = 150.
    float len = std::max(BAR_MIN_LENGTH, size.y * size.y / content_size_.y);
    float y = (size.y - len) * offset_.y / mx.y;
    bar_->vertical = {size.x - BAR_INSET - BAR_THICKNESS, y, BAR_THICKNESS, len};
  }
  if (horizontal_ && mx.x > 0) {
    float len = std::max(BAR_MIN_LENGTH, size.x * size.x / content_size_.x);
    float x = (size.x - len) * offset_.x / mx.x;
    bar_->horizontal = {x, size.y - BAR_INSET - BAR_THICKNESS, len, BAR_THICKNESS};
  }
  place_floating();
}

void ScrollArea::on_press(Vec2 local) {
  tracking_ = true;
  dragging_ = false;
  press_ = last_ = local;
  // A press catches a gliding view and stops it.
  velocity_ = {};
  samples_.clear();
}

void ScrollArea::on_drag(Vec2 local) {
  if (!tracking_) return;
  if (!dragging_) {
    Vec2 d = along(local - press_);
    float dist = d.length();
    if (dist <= dead_zone) return;
    dragging_ = true;
    take_over_pointer();
    // With a dead zone of 10 and a first pull of 12 px, last_ lands 10 px from the press, so the
    // view moves by 2 px instead of jumping by 12.
    last_ = press_ + d * (dead_zone / dist);  // the dead zone's distance does not scroll
    samples_.clear();
  }
  move_to(offset_ - along(local - last_));
  // last_ follows the pointer even when move_to was clamped, so turning back at an end scrolls at
  // once.
  last_ = local;
  double t = now();
  // Old samples leave from the front, but two are kept so that a release has a span to measure.
  samples_.emplace_back(t, offset_);
  while (samples_.size() > 2 && t - samples_.front().first > FLING_WINDOW_SEC) samples_.pop_front();
}

void ScrollArea::on_release(Vec2, bool) {
  if (dragging_ && samples_.size() >= 2) {
    auto [t0, o0] = samples_.front();
    double dt = now() - t0;
    // 60 px over 0.1 s gives 600 px/s. A pointer that rested for the whole window before letting
    // go has a last sample too old, so no glide starts; the lower bound on dt keeps the division
    // from blowing up.
    if (dt > 1e-3 && now() - samples_.back().first < FLING_WINDOW_SEC) velocity_ = (offset_ - o0) / float(dt);
  }
  tracking_ = dragging_ = false;
}

void ScrollArea::on_cancel() { tracking_ = dragging_ = false; }

void ScrollArea::update(double dt) {
  if (velocity_.length() > STOP_SPEED) {
    Vec2 before = offset_;
    move_to(offset_ + velocity_ * float(dt));
    // Exponential decay makes the speed independent of the frame rate: two steps of dt / 2 slow it
    // as much as one of dt. From 600 px/s it takes about 1.1 s to reach STOP_SPEED.
    velocity_ = velocity_ * std::exp(-FRICTION * float(dt));
    if (offset_ == before) velocity_ = {};  // reached an end
  } else {
    velocity_ = {};
  }
  // The bar shows while the view moves and fades out after it stops.
  double still = dragging_ || moved_at_ < 0 ? 0.0 : now() - moved_at_ - BAR_SHOW_SEC;
  // A negative moved_at_ means the view has not moved yet, so the bar stays hidden. At 0.75 s
  // after the last move, still is 0.15 and the opacity is 0.5.
  float a = dragging_ ? 1.0f : moved_at_ < 0 ? 0.0f : float(1 - std::max(0.0, still) / BAR_FADE_SEC);
  bar_->modulate.a = std::clamp(a, 0.0f, 1.0f);
}

}  // namespace mopli
