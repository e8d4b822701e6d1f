#include "ui/top_bar.h"

#include <cmath>

#include "ui/ui_kit.h"

namespace mopli {

TopBar::TopBar() : Panel(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {14, 12, 18, 12})) {
  auto& row = add<Row>(14);
  back_btn = &row.add(UIKit::round_button("‹", UIKit::TEAL, 66, 46));
  back_btn->layout.v_align = Align::Center;
  back_btn->pressed.connect([this] { back_pressed.emit(); }, this);

  auto& middle = row.add<Column>(4);
  middle.layout.h_expand = true;
  middle.layout.v_align = Align::Center;
  auto& title_row = middle.add<Row>(10);
  title = &title_row.add(UIKit::label("", 27, UIKit::INK, 3));
  title->layout.h_expand = true;
  title->set_overrun(Label::Overrun::Ellipsis);
  pct = &title_row.add(UIKit::label("0%", 26, UIKit::TEAL_DARK, 3));
  pct->set_translator(nullptr);
  ribbon = &middle.add<ProgressRibbon>();
  ribbon->layout.min_size.y = 24;
  pip_row = &middle.add<Row>(8);

  coins = &row.add<CoinPill>();
  coins->layout.v_align = Align::Center;
}

void TopBar::add_pip(const std::string& id, TexturePtr tex, const std::string& tip) {
  Pip p;
  p.panel = &pip_row->add<Panel>();
  p.panel->filter = Filter::Ignore;
  p.panel->layout.min_size = {PIP_PX, PIP_PX};
  p.panel->tooltip = tip;
  auto& picture = p.panel->add(UIKit::icon(std::move(tex), PIP_PX - 2 * PIP_PICTURE_INSET));
  picture.layout.floating = true;
  picture.fill_parent(Sides(PIP_PICTURE_INSET));

  p.badge = &p.panel->add<Panel>(UIKit::box(UIKit::GREEN, BADGE_PX / 2, Color::hex(0xFFFFFF), 2, false, Sides()));
  p.badge->filter = Filter::Ignore;
  p.badge->layout.floating = true;
  p.badge->layout.min_size = {BADGE_PX, BADGE_PX};
  p.badge->position = BADGE_AT;
  auto& tick = p.badge->add(UIKit::label("✓", 17, Color::hex(0xFFFFFF), 3));
  tick.set_text_align(Align::Center, Align::Center);
  apply_look(p, PipLook::Other);
  pips.emplace_back(id, p);
}

TopBar::Pip* TopBar::pip(const std::string& id) {
  for (auto& [k, p] : pips)
    if (k == id) return &p;
  return nullptr;
}

void TopBar::apply_look(Pip& p, PipLook look) {
  const PipStyle& s = PIP_LOOKS[static_cast<int>(look)];
  p.panel->set_style(UIKit::box(s.fill, PIP_RADIUS, s.border, s.border_w, false, Sides()));
  p.panel->modulate.a = s.opacity;
  p.badge->visible = s.badge;
}

void TopBar::set_pip(const std::string& id, bool done, bool current) {
  Pip* p = pip(id);
  if (!p) return;
  apply_look(*p, done ? PipLook::Done : current ? PipLook::Current : PipLook::Other);
  bool turned_done = done && !p->done;
  p->done = done;
  if (turned_done) UIKit::pop(*p->panel, 1.35f, 0.35f);
}

void TopBar::set_progress(float v) {
  ribbon->set_value(v);
  pct->set_text(std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
}

}  // namespace mopli
