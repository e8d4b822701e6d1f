// The hub's one-time intro: a dim over the whole screen, a pulsing ring around what a step
// points at (the first house pin, then four tabs) and a card with the mascot, the step's text
// and its button.
#include "audio/sfx.h"
#include "hub/hub_entry.h"
#include "hub/hub_screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color DIM{0.1f, 0.08f, 0.06f, 0.55f};
constexpr Color RING_FILL{1, 1, 1, 0.12f};
constexpr float RING_GROW = 10, RING_EDGE = 6, RING_RADIUS = 28, RING_PULSE = 1.06f;
constexpr double RING_PULSE_SEC = 0.5;
constexpr Vec2 NO_TARGET{20, 20};
constexpr float CARD_W = 600, CARD_ABOVE_MIDDLE = 120, CARD_BELOW_MIDDLE = 40, TEXT_MIN_W = 420;
constexpr float MASCOT = 110;

}  // namespace

Rect2 HubScreen::_intro_target(size_t step) const {
  const IntroStep& s = INTRO[step];
  const Widget* w = nullptr;
  if (!s.tab) {
    for (const auto& [id, pin] : parts_.pins)
      if (!pin->is_queued_for_deletion()) {
        w = pin;
        break;
      }
  } else {
    for (const auto& [tab, b] : parts_.nav_buttons)
      if (tab == *s.tab) w = b;
  }
  if (!w) {
    Vec2 mid = tree()->visible_size() * 0.5f;
    return {mid - NO_TARGET * 0.5f, NO_TARGET};
  }
  // The widget's own rectangle, leaving out a pin's pulse.
  const Widget* parent = w->parent_widget();
  Vec2 at = parent ? parent->to_global(w->position) : w->position;
  return {at, w->size};
}

void HubScreen::_intro(size_t step) {
  _empty_sheet_layer();
  if (step >= INTRO.size()) {
    finish_intro(sv_.state);
    model_->open(HubSheet::daily);
    return;
  }
  intro_step_ = step;
  Layer& root = *parts_.sheet_root;
  auto& dim = root.add<ColorBlock>(DIM);
  dim.name = "intro_dim";
  dim.fill_parent();  // takes every press: only the card reacts

  auto& ring = root.add<Panel>(UIKit::box(RING_FILL, RING_RADIUS, UIKit::GOLD, RING_EDGE, false, {}));
  ring.name = "intro_ring";
  ring.filter = Filter::Ignore;
  ring.layout.floating = true;
  if (!sv_.state.reduced_motion)
    ring.animate(loop(seq({to(&ring.scale, Vec2{RING_PULSE, RING_PULSE}, RING_PULSE_SEC, ease_sine_in_out),
                           to(&ring.scale, Vec2{1, 1}, RING_PULSE_SEC, ease_sine_in_out)})));
  parts_.intro_ring = &ring;

  auto& card = root.add<Panel>(UIKit::box(UIKit::CARD, 32, UIKit::GOLD, 4, true, {24, 20, 24, 20}));
  card.name = "intro_card";
  parts_.intro_card = &card;
  auto& row = card.add<Row>(16);
  if (TexturePtr face = picture_texture("logo_mascot")) row.add(UIKit::icon(face, MASCOT)).layout.v_align = Align::Center;
  auto& col = row.add<Column>(14);
  col.layout.h_expand = true;
  auto& text = col.add(UIKit::label(INTRO[step].text, 26, UIKit::INK, 2));
  text.set_wrap(true);
  text.layout.min_size.x = TEXT_MIN_W;
  const bool last = step + 1 == INTRO.size();
  auto& next = col.add(UIKit::button(last ? "Bắt đầu" : "Tiếp", UIKit::GREEN, 26, 72));
  next.layout.h_align = Align::End;
  next.layout.min_size.x = 180;
  next.pressed.connect(
      [this, step] {
        _tap();
        _intro(step + 1);
      },
      this);
  parts_.intro_next = &next;
  _place_intro();
  // Tabs and pins get their final places when the frame is laid out; follow them.
  tree()->call_deferred([this] { _place_intro(); }, &ring);
}

void HubScreen::_place_intro() {
  if (!parts_.intro_ring || parts_.intro_ring->is_queued_for_deletion()) return;
  const Rect2 target = _intro_target(intro_step_).grow(RING_GROW);
  Widget& ring = *parts_.intro_ring;
  ring.position = target.pos;
  ring.layout.min_size = ring.size = target.size;
  ring.pivot = target.size * 0.5f;
  const float mid = tree()->visible_size().y / 2;
  const float top = target.center().y > mid ? mid - CARD_ABOVE_MIDDLE : mid + CARD_BELOW_MIDDLE;
  parts_.intro_card->anchor(Anchors::top_center(), {-CARD_W / 2, top, CARD_W / 2, top});
}

}  // namespace mopli
