#pragma once
// Panels and plain surfaces.
//   Panel      — draws a BoxStyle and lays its children inside the style's content margins
//                (each child by its own alignment flags); stops presses.
//   ColorBlock — a plain colour rectangle; stops presses (a dimmer that takes every press).
//   Layer      — a full-screen, invisible layer that follows the visible screen size; it
//                ignores presses itself, so only what is placed in it takes them.
#include "platform/widgets/box_style.h"
#include "platform/widgets/widget.h"

namespace mopli {

class Panel : public Widget {
 public:
  Panel() = default;
  explicit Panel(const BoxStyle& s) : style_(s) {}
  const BoxStyle& style() const { return style_; }
  void set_style(const BoxStyle& s);

 protected:
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;
  void paint(Painter& p) override;
  // The style whose margins place the content (buttons: their normal style).
  virtual const BoxStyle& layout_style() const { return style_; }
  BoxPainter box_;

 private:
  BoxStyle style_;
};

class ColorBlock : public Widget {
 public:
  ColorBlock() = default;
  explicit ColorBlock(Color c) : color(c) {}
  Color color;
  // A sibling drawn in front whose rectangle the block leaves undrawn while that sibling shows
  // fully opaque: a dimmer under a sheet then fills only what the sheet leaves in view.
  // `cut_inset` of its sides (x) and of its top and bottom (y) stay drawn, under soft edges and
  // rounded corners.
  const Widget* cut_out = nullptr;
  Vec2 cut_inset;

 protected:
  void paint(Painter& p) override;
};

class Layer : public Widget {
 public:
  Layer();
};

}  // namespace mopli
