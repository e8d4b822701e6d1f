/*
 * Builds a text bubble that the caller owns, then centres it above a target rectangle or below it
 * when the top is too close. The target is in screen coordinates; the result is converted to the
 * host's.
 */
#include "platform/widgets/tooltip.h"

#include <algorithm>

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace mopli {

namespace {
constexpr float GAP = 10, SCREEN_MARGIN = 8, MAX_WIDTH = 520;
}  // namespace

std::unique_ptr<Widget> make_tooltip(const std::string& text) {
  BoxStyle s;
  s.fill = Color(0.29f, 0.38f, 0.37f, 0.95f);
  s.radius = 18;
  s.shadow_color = Color(0.35f, 0.25f, 0.15f, 0.16f);
  s.shadow_size = 8;
  s.shadow_offset = {0, 3};
  s.margin = {16, 8, 16, 10};
  auto bubble = std::make_unique<Panel>(s);
  bubble->filter = Filter::Ignore;
  bubble->layout.floating = true;
  bubble->draw_above = 100;
  TextStyle ts;
  ts.size = 24;
  ts.weight = FontWeight::Bold;
  ts.color = Color::hex(0xFFFFFF);
  auto& l = bubble->add<Label>(text, ts);
  // Only text wider than the limit wraps, and the minimum width then holds the label at that
  // limit; shorter text keeps its own width.
  if (text_size(text, ts).x > MAX_WIDTH) {
    l.set_wrap(true);
    l.layout.min_size.x = MAX_WIDTH;
  }
  return bubble;
}

void place_tooltip(Widget& bubble, Widget& host, const Rect2& target) {
  // The bubble's size is read below, so it must be laid out first.
  bubble.layout_now();
  Vec2 screen = host.tree() ? host.tree()->visible_size() : Vec2{1080, 1920};
  Vec2 s = bubble.size;
  float x = target.center().x - s.x / 2;
  float y = target.pos.y - GAP - s.y;
  if (y < SCREEN_MARGIN) y = target.end().y + GAP;
  // The inner max keeps the upper bound from falling below the lower one when the bubble is wider
  // than the screen, which std::clamp does not allow.
  x = std::clamp(x, SCREEN_MARGIN, std::max(SCREEN_MARGIN, screen.x - SCREEN_MARGIN - s.x));
  bubble.position = host.to_local({x, y});
  bubble.layout_now();
}

}  // namespace mopli
