#pragma once
// A scroll area: shows its content (its first child that is not floating) through its own
// rectangle, moved by the scroll offset, and cuts off the rest. It scrolls vertically,
// horizontally or both. A drag anywhere inside it, also one that starts on a button, scrolls
// once it has moved more than `dead_zone` pixels along a scrolling direction: the scroll area
// then takes the drag over and the button is not pressed. Shorter drags and taps reach the
// widgets inside as usual. A released drag glides on and slows down; a thin bar shows where
// the view is while it moves.
#include <deque>

#include "platform/widgets/widget.h"

namespace mopli {

class ScrollArea : public Widget {
 public:
  explicit ScrollArea(bool vertical = true, bool horizontal = false);

  float dead_zone = 10;

  void set_directions(bool vertical, bool horizontal);
  bool scrolls_vertically() const { return vertical_; }
  bool scrolls_horizontally() const { return horizontal_; }

  // The offset of the content (how far it is moved up and left); kept within the content's
  // range when the area is laid out.
  Vec2 scroll_offset() const { return offset_; }
  void set_scroll_offset(Vec2 offset);
  Vec2 max_offset() const;
  Widget* content() const;
  bool is_dragging() const { return dragging_; }

  void on_press(Vec2 local) override;
  void on_drag(Vec2 local) override;
  void on_release(Vec2 local, bool inside) override;
  void on_cancel() override;
  bool watches_drags() const override { return true; }

 protected:
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;
  void update(double dt_sec) override;

 private:
  Vec2 along(Vec2 v) const { return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0}; }
  void move_to(Vec2 offset);
  double now() const;

  class Bar;
  bool vertical_, horizontal_;
  Vec2 offset_;
  Vec2 content_size_;
  bool tracking_ = false, dragging_ = false;
  Vec2 press_, last_;
  Vec2 velocity_;
  std::deque<std::pair<double, Vec2>> samples_;  // recent (time, offset) while dragging
  double moved_at_ = -1;                         // when the view last moved, for the bar
  Bar* bar_ = nullptr;
};

}  // namespace mopli
