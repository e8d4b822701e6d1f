#pragma once
// A picture widget. Its minimum size is layout.min_size (the picture's own size does not
// count); the picture is drawn inside its rectangle:
//   Contain — scaled to fit inside, aspect kept, centred (the default);
//   Cover   — scaled to cover the rectangle, aspect kept, centred, what overflows cut off;
//   Stretch — stretched to the rectangle.
// Without a texture it draws nothing but still takes its space. It ignores pointer input by
// default. Tint and opacity come from the node's modulate.
#include "platform/gfx.h"
#include "platform/widgets/widget.h"

namespace mopli {

class Picture : public Widget {
 public:
  enum class Fit { Contain, Cover, Stretch };

  Picture();
  explicit Picture(TexturePtr tex, Fit fit = Fit::Contain);

  TexturePtr texture;
  Fit fit = Fit::Contain;
  bool flip_h = false;
  Blend blend = Blend::Alpha;

  // Where the picture lands inside the widget, and the part of the texture shown there.
  void placement(Rect2& rect, Rect2& uv) const;

 protected:
  void paint(Painter& p) override;
};

}  // namespace mopli
