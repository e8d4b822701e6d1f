#include "level/level_widgets.h"

#include "platform/widgets/containers.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {
constexpr Color GLOW_TINT{1, 0.72f, 0.22f, 0};
constexpr Color ICON_LIT{1.2f, 1.2f, 1.12f, 1};
constexpr Color ICON_DIM{0.9f, 0.9f, 0.9f, 0.7f};
}  // namespace

ToolButton::ToolButton(Tool tool, const std::string& caption, TexturePtr tex, int level, bool lang_vi) : tool(tool) {
  name = std::string(tool_id(tool));
  flat = true;
  layout.min_size = MIN_SIZE;
  auto& vb = add<Column>(0);
  vb.name = "VB";
  vb.filter = Filter::Pass;
  vb.layout.h_align = Align::Center;
  vb.layout.v_align = Align::End;
  holder = &vb.add<Widget>();
  holder->name = "Holder";
  holder->filter = Filter::Pass;
  holder->layout.min_size = HOLDER;

  glow = &holder->add(UIKit::icon(picture_texture("fx_soft"), 170));
  glow->name = "Glow";
  glow->position = {-30, -45};
  glow->pivot = {85, 85};
  glow->modulate = GLOW_TINT;

  bool vacuum = tool == Tool::vacuum;
  Vec2 icon_size = vacuum ? Vec2{108, 92} : Vec2{84, 84};
  icon_rest = vacuum ? Vec2{1, 2} : Vec2{13, 8};
  icon = &holder->add<Picture>(std::move(tex));
  icon->name = "Icon";
  icon->layout.min_size = icon_size;
  icon->position = icon_rest;
  icon->pivot = {icon_size.x / 2, 70};
  icon->modulate = ICON_DIM;

  cap = &vb.add(UIKit::label(caption, lang_vi ? 19 : 17, UIKit::INK_SOFT, 2));
  cap->name = "Cap";
  cap->set_text_align(Align::Center);
  cap->layout.h_align = Align::Center;

  if (level > 1) {
    stars = &add(UIKit::label(std::string(), 15, UIKit::GOLD_DARK, 3));
    std::string row;
    for (int i = 1; i < level; ++i) row += "★";
    stars->set_translator(nullptr);
    stars->set_text(row);
    stars->layout.floating = true;
    stars->layout.min_size = {MIN_SIZE.x, 20};
    stars->position = {0, 4};
    stars->set_text_align(Align::Center);
  }
}

void ToolButton::show_selected(bool selected) {
  if (!tree()) return;
  if (icon_anim) tree()->stop_anim(icon_anim);
  Vec2 at = icon_rest - Vec2{0, selected ? LIFT : 0};
  float k = selected ? 1.24f : 1.0f;
  icon_anim = animate(par({to(&icon->position, at, 0.22, ease_back_out), to(&icon->scale, Vec2{k, k}, 0.22, ease_back_out),
                           to(&icon->modulate, selected ? ICON_LIT : ICON_DIM, 0.18, ease_back_out)}));
  cap->set_color(selected ? UIKit::TEAL_DARK : UIKit::INK_SOFT);
  cap->set_weight(selected ? UIKit::black() : UIKit::bold());

  if (glow_anim) tree()->stop_anim(glow_anim);
  glow_anim = 0;
  glow->modulate = GLOW_TINT;
  glow->scale = {1, 1};
  if (!selected) return;
  Color& m = glow->modulate;
  glow_anim = animate(loop(seq({par({to(&m, m.with_alpha(1), 0.5, ease_sine_in_out),
                                     to(&glow->scale, Vec2{1.08f, 1.08f}, 0.5, ease_sine_in_out)}),
                                par({to(&m, m.with_alpha(0.7f), 0.7, ease_sine_in_out),
                                     to(&glow->scale, Vec2{0.95f, 0.95f}, 0.7, ease_sine_in_out)})})));
}

void ToolButton::pulse(bool selected) {
  if (!tree()) return;
  if (pulse_anim) tree()->stop_anim(pulse_anim);
  constexpr Vec2 SWELL{1.3f, 1.3f};
  Vec2 rest = selected ? Vec2{1.24f, 1.24f} : Vec2{1, 1};
  pulse_anim = animate(loop(seq({to(&icon->scale, SWELL, 0.12), to(&icon->scale, rest, 0.12)}), 2));
}

DropTarget::DropTarget(const std::string& target_id, TexturePtr tex, const std::string& caption_text)
    : Picture(std::move(tex)), id(target_id) {
  name = target_id;
  filter = Filter::Ignore;
  layout.min_size = {SIDE, SIDE};
  pivot = {SIDE / 2, SIDE / 2};
  caption = &add(UIKit::outline(UIKit::label(caption_text, 21, UIKit::INK, 2), Color::hex(0xFFFFFF), 8));
  caption->layout.floating = true;
  caption->layout.min_size = {170, 30};
  caption->position = {-23, 116};
  caption->set_text_align(Align::Center);
  caption_name = caption->shown_text();
}

}  // namespace mopli
