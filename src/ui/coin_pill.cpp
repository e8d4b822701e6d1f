#include "ui/coin_pill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr double RISE_SEC = 0.7, FADE_DELAY_SEC = 0.3, FADE_SEC = 0.7;
constexpr float RISE_ABOVE_PX = 30;
constexpr int FLOAT_LAYER = 100;  // draw_above of the floating gain: over every widget

// The highest node above `n` that is not the tree's root: where the floating text goes.
Node& float_host(Node& n) {
  Node* host = &n;
  while (host->parent() && (!host->tree() || host->parent() != &host->tree()->root())) host = host->parent();
  return *host;
}

}  // namespace

CoinPill::CoinPill() : Panel(UIKit::box(FILL, 30, EDGE, 3, true, {54, 6, 20, 6})) {
  filter = Filter::Ignore;
  layout.min_size = {140, 56};
  amount_ = &add(UIKit::label("0", 28, AMOUNT, 3));
  amount_->set_translator(nullptr);
  amount_->set_text_align(Align::End, Align::Center);
  coin_ = &add(UIKit::icon(picture_texture("coin"), COIN_PX));
  coin_->layout.floating = true;
}

void CoinPill::show(int64_t v) {
  shown_ = v;
  amount_->set_text(std::to_string(v));
}

void CoinPill::set_value(int64_t v, bool animate) {
  target_ = v;
  if (!animate) show(v);
}

void CoinPill::update(double dt) {
  if (shown_ == target_) return;
  int64_t diff = target_ - shown_;
  int64_t dist = std::llabs(diff);
  auto step = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(dist) * dt * COUNT_RATE));
  show(shown_ + (diff > 0 ? 1 : -1) * std::min(step, dist));
}

void CoinPill::layout_children() {
  Panel::layout_children();
  coin_->arrange({{-COIN_OVERHANG, (size.y - COIN_PX) / 2}, {COIN_PX, COIN_PX}});
}

void CoinPill::gain(int64_t n) {
  target_ += n;
  UIKit::pop(*coin_, 1.3f);
  auto text = UIKit::outline(UIKit::label("+" + std::to_string(n), 26, GAIN, 3), GAIN_OUTLINE, 8);
  text->set_translator(nullptr);
  text->layout.floating = true;
  text->draw_above = FLOAT_LAYER;
  Node& host = float_host(*this);
  Vec2 start = host.to_local(to_global({10, size.y}));
  float top = host.to_local(to_global({0, 0})).y - RISE_ABOVE_PX;
  text->position = start;
  Label& t = *text;
  host.adopt(std::move(text));
  t.animate(seq({
      par({
          to(&t.position.y, top, RISE_SEC, ease_quad_out),
          seq({wait(FADE_DELAY_SEC), to(&t.modulate.a, 0.0f, FADE_SEC)}),
      }),
      call([&t] { t.queue_free(); }),
  }));
}

}  // namespace mopli
