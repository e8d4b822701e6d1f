#include "ui/name_dialog.h"

#include <algorithm>
#include <random>

#include "audio/sfx.h"
#include "platform/anim.h"
#include "platform/scene_tree.h"
#include "platform/task.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_entry.h"
#include "state/game_state.h"
#include "state/order_tables.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color DIM{0.13f, 0.1f, 0.08f, 1};
constexpr float DIM_FIRST = 0.35f, DIM_RENAME = 0.55f;
constexpr double DIM_SEC = 0.25, GROW_SEC = 0.25, FADE_SEC = 0.2;
constexpr float CARD_W = 640, CARD_TOP = 90, START_SCALE = 0.9f;
constexpr Color IDEA = Color::hex(0xC9B8F0);
constexpr Color CANCEL = Color::hex(0xC9BBA5);
constexpr Vec2 IDEA_MIN{120, 54};
constexpr float BUTTON_H = 80;
constexpr float MASCOT = 120;

struct Form {
  const char* title;
  const char* sub;
  const char* confirm;
  float dim;
};
constexpr Form FIRST{"Chào bạn! Mình là Mopli.", "Bạn muốn mọi người trong thị trấn gọi bạn là gì?", "Bắt đầu thôi!", DIM_FIRST};
constexpr Form RENAME{"Đổi tên", "Tên mới của bạn là gì?", "Lưu tên", DIM_RENAME};

// Six ideas in a fresh random order on every opening.
std::vector<std::string_view> draw_ideas() {
  std::vector<std::string_view> ideas(OrderTables::NAME_IDEAS.begin(), OrderTables::NAME_IDEAS.end());
  std::shuffle(ideas.begin(), ideas.end(), std::mt19937(std::random_device{}()));
  ideas.resize(std::min<size_t>(ideas.size(), NameDialog::IDEAS_SHOWN));
  return ideas;
}

BoxStyle entry_box(Color border, float width) { return UIKit::box({1, 1, 1, 1}, 24, border, width, false, {16, 8, 16, 8}); }

}  // namespace

NameDialog& NameDialog::open(Node& parent, ScreenServices sv, Insets safe, bool is_first) {
  return parent.add<NameDialog>(sv, safe, is_first);
}

NameDialog::NameDialog(ScreenServices sv, Insets safe, bool is_first) : sv_(sv), safe_(safe), first_(is_first) {
  name = "name_dialog";
  filter = Filter::Stop;
  fill_parent();
  _build();
}

void NameDialog::_tap() { sv_.sfx.play("tap"); }

void NameDialog::_build() {
  const Form& form = first_ ? FIRST : RENAME;
  auto& dim = add<ColorBlock>(Color{DIM.r, DIM.g, DIM.b, 0});
  dim.fill_parent();
  dim.animate(to(&dim.color.a, form.dim, DIM_SEC));

  card_ = &add<Panel>(UIKit::box(UIKit::CARD, 40, UIKit::BORDER, 4, true, {28, 24, 28, 26}));
  const float top = CARD_TOP + safe_.top;
  card_->anchor(Anchors::top_center(), {-CARD_W / 2, top, CARD_W / 2, top});
  auto& col = card_->add<Column>(14);
  _build_head(col);
  _build_entry(col);
  col.add(UIKit::label("Hoặc chọn nhanh một tên:", 19, UIKit::INK_SOFT, 2));
  _build_ideas(col);
  _build_buttons(col);
  update_ok();
}

void NameDialog::_build_head(Widget& col) {
  const Form& form = first_ ? FIRST : RENAME;
  auto& head = col.add<Row>(14);
  if (TexturePtr face = picture_texture("logo_mascot")) head.add(UIKit::icon(face, MASCOT)).layout.v_align = Align::Center;
  auto& texts = head.add<Column>(4);
  texts.layout.h_expand = true;
  texts.layout.v_align = Align::Center;
  texts.add(UIKit::label(form.title, 30, UIKit::INK, 3)).set_wrap(true);
  texts.add(UIKit::label(form.sub, 22, UIKit::INK_SOFT, 2)).set_wrap(true);
}

void NameDialog::_build_entry(Widget& col) {
  auto& edit = col.add<TextEntry>();
  edit.name = "name_edit";
  edit.set_max_length(MAX_CHARS);
  edit.layout.min_size.y = 84;
  edit.set_text_align(Align::Center);
  edit.set_text_style(TextStyle{34, UIKit::bold(), UIKit::INK});
  Color ph = UIKit::INK_SOFT;
  ph.a = 0.6f;
  edit.set_placeholder(UIKit::T("Nhập tên của bạn"), ph);
  edit.set_caret_color(UIKit::TEAL_DARK);
  edit.set_styles(entry_box(UIKit::BORDER, 3), entry_box(UIKit::TEAL, 4));
  edit.set_text(sv_.state.player_name);
  edit.text_changed.connect([this](const std::string&) { update_ok(); }, this);
  edit.submitted.connect([this](const std::string&) { _confirm(); }, this);
  parts_.edit = &edit;
}

void NameDialog::_build_ideas(Widget& col) {
  auto& flow = col.add<Flow>(8, 8);
  for (std::string_view idea : draw_ideas()) {
    auto& b = flow.add(UIKit::button(std::string(idea), IDEA, 22, IDEA_MIN.y));
    b.layout.min_size.x = std::max(b.layout.min_size.x, IDEA_MIN.x);
    b.pressed.connect(
        [this, idea = std::string(idea)] {
          _tap();
          parts_.edit->set_text(idea);  // the idea as listed, not its translation
          update_ok();
        },
        this);
    parts_.ideas.emplace_back(idea, &b);
  }
}

void NameDialog::_build_buttons(Widget& col) {
  const Form& form = first_ ? FIRST : RENAME;
  auto& row = col.add<Row>(12);
  if (!first_) {
    auto& cancel = row.add(UIKit::button("Thôi", CANCEL, 26, BUTTON_H));
    cancel.layout.h_expand = true;
    cancel.pressed.connect(
        [this] {
          _tap();
          _close("");
        },
        this);
    parts_.cancel_btn = &cancel;
  }
  auto& ok = row.add(UIKit::button(form.confirm, UIKit::GREEN, 28, BUTTON_H));
  ok.layout.h_expand = true;
  ok.pressed.connect([this] { _confirm(); }, this);
  parts_.ok_btn = &ok;
}

void NameDialog::entered() {
  // The card grows into view from the frame after it is laid out, about its centre.
  Widget* card = card_;
  card->scale = {START_SCALE, START_SCALE};
  card->modulate.a = 0;
  tree()->start(
      [](Widget* c) -> Task {
        co_await next_frame();
        c->pivot = c->size * 0.5f;
        c->animate(par({to(&c->scale, Vec2{1, 1}, GROW_SEC, ease_back_out), to(&c->modulate.a, 1.0f, FADE_SEC)}));
      }(card),
      card);
}

void NameDialog::update_ok() { parts_.ok_btn->set_disabled(GameState::clean_name(parts_.edit->text()).empty()); }

void NameDialog::_confirm() {
  std::string n = GameState::clean_name(parts_.edit->text());
  if (n.empty() || closing_) return;
  sv_.sfx.play("coin");
  sv_.sfx.buzz(30);
  sv_.state.player_name = n;
  sv_.state.save();
  _close(std::move(n));
}

void NameDialog::_close(std::string n) {
  if (closing_) return;
  closing_ = true;
  parts_.edit->release_focus();  // hides the on-screen keyboard
  done.emit(n);
  queue_free();
}

}  // namespace mopli
