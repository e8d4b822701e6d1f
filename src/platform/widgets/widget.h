#pragma once
// The retained widget toolkit's base. A Widget is a Node with a rectangle: `position` is its
// top-left corner in its parent, `size` is set by layout. Widgets nest; the topmost widget of a
// nest (its parent is not a widget) is the nest's root: it lays the nest out before the nest is
// processed and drawn, whenever something changed, and routes pointer input through it.
//
// Layout. Every widget has a minimum size (its `layout.min_size` or what its content needs,
// whichever is larger) and a height for a given width (wrapped text grows downwards). A
// container (row, column, grid, flow, panel, scroll area) arranges its children by their
// minimum sizes, alignment and expand flags; a child marked `floating`, and every child of a
// plain widget, is placed by its anchors when it has them and otherwise stays where it is, at
// its minimum size. A nest root with no anchors also keeps its position and takes its minimum
// size; with anchors it is placed on the visible screen. The fields of `layout` and a child's
// visibility are watched, so changing them relays out at the next frame; subclasses call
// queue_layout() from their own setters.
//
// Input. Each widget has a filter: Stop takes a press and ends it there, Pass takes it and lets
// its parent widgets have it too, Ignore lets it fall through to whatever lies below. A press
// goes to the topmost widget under the pointer that does not ignore it, then up the chain of
// its parents while they pass it on. The widgets that took a press keep receiving that
// pointer's motion and release, wherever it goes, until it is released or a scroll area takes
// the drag over. A press that no widget stops goes on to the rest of the scene (the world).
// Clicks are releases inside the widget of a press that was not taken over.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim.h"
#include "platform/node.h"
#include "platform/scene_tree.h"
#include "platform/signal.h"
#include "platform/widgets/painter.h"

namespace mopli {

// Four values for left, top, right and bottom (margins, border widths, anchor offsets).
struct Sides {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr Sides() = default;
  constexpr explicit Sides(float all) : left(all), top(all), right(all), bottom(all) {}
  constexpr Sides(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  constexpr Vec2 total() const { return {left + right, top + bottom}; }
  constexpr bool operator==(const Sides&) const = default;
};

enum class Filter { Stop, Pass, Ignore };
// How a child sits in the space its container gives it, on one axis.
enum class Align { Fill, Begin, Center, End };

// Anchors are fractions of the parent's rectangle; offsets are added to them in pixels (a
// right offset of -14 keeps the right edge 14 pixels in from the parent's right side).
struct Anchors {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const Anchors&) const = default;
  static constexpr Anchors full() { return {0, 0, 1, 1}; }
  static constexpr Anchors top_wide() { return {0, 0, 1, 0}; }
  static constexpr Anchors bottom_wide() { return {0, 1, 1, 1}; }
  static constexpr Anchors top_center() { return {0.5f, 0, 0.5f, 0}; }
  static constexpr Anchors center() { return {0.5f, 0.5f, 0.5f, 0.5f}; }
};

struct LayoutProps {
  Vec2 min_size;  // the least size this widget takes
  Align h_align = Align::Fill, v_align = Align::Fill;
  bool h_expand = false, v_expand = false;  // takes a share of a container's spare room
  float stretch = 1;                        // the size of that share relative to others
  bool floating = false;                    // containers leave it out of their arrangement
  bool anchored = false;
  Anchors anchors;
  Sides offsets;
  // Which way an anchored widget grows when its anchors give it less than its minimum size.
  Align grow_h = Align::End, grow_v = Align::End;
  bool clip_contents = false;  // children are drawn and hit only inside this widget's rectangle
  bool operator==(const LayoutProps&) const = default;
};

class Widget : public Node {
 public:
  Widget();
  ~Widget() override;

  Vec2 size;
  LayoutProps layout;
  Filter filter = Filter::Stop;
  std::string tooltip;               // shown after a rest of the pointer (or a long press) on it
  SceneTree::AnimId scale_anim = 0;  // the running bounce, so that a new one replaces it

  // Pointer signals, with positions in this widget's coordinates.
  Signal<Vec2> pointer_down, pointer_drag, pointer_up;
  Signal<> clicked;

  // --- Building: adds a child this widget now owns and returns it ---
  template <class T, class... A>
  T& add(A&&... a) {
    T& c = Node::add<T>(std::forward<A>(a)...);
    children_changed();
    return c;
  }
  template <class T>
  T& add(std::unique_ptr<T> child) {
    T& c = *child;
    adopt(std::move(child));
    children_changed();
    return c;
  }

  // --- Placement helpers (set layout.anchors and layout.offsets) ---
  void anchor(Anchors a, Sides offsets);
  void fill_parent(Sides margins = {});

  // --- Layout ---
  void queue_layout();
  Vec2 minimum_size();  // its width, and the height needed at that width
  float height_for_width(float w);
  // Places this widget at a rectangle of its parent and lays out its children.
  void arrange(Rect2 r);
  // Lays out the whole nest this widget belongs to now (normally done once a frame).
  void layout_now();
  Rect2 rect() const { return {position, size}; }
  Rect2 screen_rect() const;  // bounding box on the screen
  Widget* parent_widget() const;
  // The children that are widgets, in order.
  const std::vector<Widget*>& widget_children() const;
  // Children came or went: forget what was known of them and lay out again.
  void children_changed();
  bool is_nest_root() const { return parent_widget() == nullptr; }

  // --- Animations owned by this widget; started when it joins the tree if it has not yet ---
  SceneTree::AnimId animate(Anim a);

  // --- Focus (text entries take it; buttons never do) ---
  bool has_focus() const;
  void grab_focus();
  void release_focus();

  // --- Node hooks: the toolkit's own; subclasses use update() and paint() ---
  void process(double dt_sec) final;
  void draw(DrawList& dl) final;
  bool input(const InputEvent& ev) final;
  void entered() override;

  // Router hooks (the routing lives in routing.cpp).
  virtual void on_press(Vec2 /*local*/) {}
  virtual void on_drag(Vec2 /*local*/) {}
  virtual void on_release(Vec2 /*local*/, bool /*inside*/) {}
  virtual void on_cancel() {}
  virtual void on_hover(bool /*inside*/) {}
  virtual void on_focus(bool /*focused*/) {}
  virtual bool on_key(const InputEvent& /*ev*/) { return false; }
  // A scroll area watches every press inside it, whatever the filters below it say.
  virtual bool watches_drags() const { return false; }
  // A press taken by this widget leaves the keyboard focus where it is.
  virtual bool keeps_focus() const { return false; }
  bool is_hovered() const;
  // Takes a pointer's drag over from every other widget that took its press (they are told
  // on_cancel and will not click). Used by scroll areas once a drag passes their dead zone.
  void take_over_pointer();

 protected:
  virtual void update(double /*dt_sec*/) {}
  virtual void paint(Painter& /*p*/) {}
  virtual Vec2 content_min_size() { return {}; }
  virtual float content_height_for_width(float /*w*/) { return content_min_size().y; }
  // Arranges the children inside this widget's size. The default places each freely.
  virtual void layout_children();
  void place_free(Widget& child);
  // Places the visible floating children freely (containers call it after their arrangement).
  void place_floating();
  // Children that take part in a container's arrangement: visible, widget, not floating.
  std::vector<Widget*> arranged_children() const;
  // Places a child in a cell by its alignment flags, at its height for the cell's width.
  void place_in_cell(Widget& child, Rect2 cell);

 private:
  friend struct WidgetAccess;
  void ensure_layout();
  bool watch_changes();
  Rect2 parent_rect() const;
  bool clip_rect(Rect2& out) const;  // from the clipping parent's last draw

  mutable const Node* parent_seen_ = nullptr;  // parent_widget() answers again only when it changes
  mutable Widget* parent_widget_ = nullptr;
  mutable std::vector<const Node*> child_nodes_;  // widget_children() is rebuilt when these change
  mutable std::vector<Widget*> child_widgets_;
  Widget* clip_parent_ = nullptr;  // the nearest clipping widget above, found by layout
  Rect2 drawn_clip_;               // where this widget's children were kept at the last draw
  bool drawn_clipped_ = false;
  Vec2 placed_at_;  // where layout last put it (an animation may move it on)
  bool placed_ = false;
  bool dirty_ = true;
  bool min_valid_ = false, hfw_valid_ = false;
  Vec2 min_cache_;
  float hfw_w_ = 0, hfw_h_ = 0;
  LayoutProps seen_props_;
  bool seen_visible_ = true;
  std::vector<Anim> pending_anims_;
};

}  // namespace mopli
