#include "tutorial/tutorial_view.h"

#include "audio/sfx.h"
#include "dirt/dirt_layer.h"
#include "level/level_widgets.h"
#include "level/zone_marker.h"
#include "platform/sprite.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color SKIP_COL = Color::hex(0xB9AA98);

const DirtLayer* layer(const LevelRun& run, std::string_view id) {
  auto it = run.layers().find(std::string(id));
  return it == run.layers().end() ? nullptr : it->second;
}

std::string fill_name(std::string text, const std::string& name) {
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

}  // namespace

TutorialView::TutorialView(LevelScreen& g) : g_(g), steps_(*g.run()) {
  name = "tutorial";
  _build();
  steps_.shown.connect([this](StepId id) { _show_step(id); }, this);
  steps_.finger_changed.connect([this] { _start_finger(); }, this);
  steps_.finished.connect([this] { _finish(); }, this);
  steps_.show(0);
}

void TutorialView::_build() {
  auto& root = add<Widget>();
  root.name = "tutorial_root";
  root.filter = Filter::Ignore;
  root.fill_parent();

  auto& bubble = root.add<Panel>(UIKit::box(UIKit::CARD, 28, UIKit::BORDER, 3, true, {MASCOT_ROOM, 16, 20, 16}));
  bubble.name = "tutorial_bubble";
  parts_.bubble = &bubble;
  _place_bubble();
  auto& col = bubble.add<Column>(12);
  auto& text = col.add(UIKit::label("", TEXT_SIZE, UIKit::INK, 2));
  text.set_wrap(true);
  text.layout.min_size = {TEXT_MIN_W, 0};
  parts_.text = &text;
  auto& row = col.add<Row>(12);
  auto& skip = row.add(UIKit::button("Bỏ qua", SKIP_COL, 22, SKIP_SIZE.y));
  skip.layout.min_size = SKIP_SIZE;
  skip.pressed.connect([this] { g_.services().sfx.play("tap"); steps_.skip(); }, this);
  parts_.skip_btn = &skip;
  auto& next = row.add(UIKit::button("", UIKit::GREEN, 22, SKIP_SIZE.y));
  next.layout.h_expand = true;
  next.pressed.connect([this] { g_.services().sfx.play("tap"); steps_.advance(); }, this);
  parts_.next_btn = &next;

  TexturePtr face = picture_texture("logo_mascot");
  auto& mascot = root.add(UIKit::icon(face, MASCOT_SIZE));
  mascot.name = "tutorial_mascot";
  parts_.mascot = &mascot;

  TexturePtr tex = picture_texture("ui_finger");
  if (!tex) tex = picture_texture("tool_hand");
  auto& finger = add<Sprite>(tex);
  finger.name = "tutorial_finger";
  finger.size = {FINGER_SIZE, FINGER_SIZE};
  finger.pivot = TIP;
  finger.visible = false;
  parts_.finger = &finger;
}

// Under the top bar, whose height follows the safe area of the window's size.
void TutorialView::_place_bubble() {
  if (g_.top_h() == bubble_top_h_) return;
  bubble_top_h_ = g_.top_h();
  float top = bubble_top_h_ + BUBBLE_GAP;
  parts_.bubble->anchor(Anchors::top_center(), {-BUBBLE_W / 2, top, BUBBLE_W / 2, top});
}

void TutorialView::_show_step(StepId id) {
  const StepInfo& info = TutorialSteps::STEPS[static_cast<size_t>(id)];
  const GameState& gs = g_.services().state;
  bool named = id == StepId::hello && !gs.player_name.empty();
  std::string text(step_text(id, named));
  parts_.text->set_text(named ? fill_name(gs.T(text), gs.player_name) : text);
  parts_.next_btn->visible = !info.button.empty();
  if (!info.button.empty()) parts_.next_btn->set_text(std::string(info.button));
  UIKit::pop(*parts_.bubble, 1.04f, 0.25f);
}

void TutorialView::_start_finger() {
  finger_t_ = 0;
  _place_finger();
}

std::optional<Vec2> TutorialView::tool_point(Tool t) const {
  const auto& buttons = g_.parts().tool_buttons;
  auto it = buttons.find(std::string(tool_id(t)));
  if (it == buttons.end() || !it->second->icon) return std::nullopt;
  return it->second->icon->screen_rect().center();
}

std::optional<finger::Pose> TutorialView::_pose() const {
  const LevelRun& run = *g_.run();
  FingerPlan plan = steps_.finger();
  switch (plan.demo) {
    case Demo::none: return std::nullopt;
    case Demo::tap_marker: {
      auto z = run.zones().find(std::string(TutorialSteps::ZONE));
      if (z == run.zones().end()) return std::nullopt;
      return finger::tap(g_.to_screen(z->second.desc->marker), finger_t_);
    }
    case Demo::tap_tool: {
      auto at = tool_point(plan.tool);
      if (!at) return std::nullopt;
      return finger::tap(*at, finger_t_);
    }
    case Demo::tap_stain: {
      const DirtLayer* l = layer(run, TutorialSteps::COFFEE);
      if (!l) return std::nullopt;
      return finger::tap(g_.to_screen(l->rect.center()), finger_t_);
    }
    case Demo::swipe_crumbs: {
      const DirtLayer* l = layer(run, TutorialSteps::CRUMBS);
      if (!l) return std::nullopt;
      finger::Pose p = finger::swipe(l->rect, finger_t_);
      p.tip = g_.to_screen(p.tip);
      return p;
    }
    case Demo::drag_item: {
      if (plan.item.empty()) return std::nullopt;
      const RunItem& item = run.items().at(plan.item);
      auto target = g_.parts().targets.find(item.desc->target);
      if (target == g_.parts().targets.end()) return std::nullopt;
      return finger::drag(g_.to_screen(item.pos), target->second->screen_rect().center(), finger_t_);
    }
  }
  return std::nullopt;
}

std::optional<Vec2> TutorialView::pointing_at() const {
  auto p = _pose();
  if (!p) return std::nullopt;
  return p->tip;
}

void TutorialView::_place_finger() {
  Sprite& f = *parts_.finger;
  auto p = _pose();
  f.visible = p.has_value() && p->alpha > 0;
  if (!p) return;
  f.position = p->tip - TIP;
  f.scale = {p->scale, p->scale};
  f.modulate.a = p->alpha;
}

void TutorialView::process(double dt_sec) {
  if (steps_.ended()) return;
  steps_.tick(dt_sec);
  if (steps_.ended()) return;
  _place_bubble();
  const Panel& b = *parts_.bubble;
  parts_.mascot->position = b.position + Vec2{12, b.size.y / 2 - 70};
  finger_t_ += dt_sec;
  _place_finger();
}

void TutorialView::_finish() {
  GameState& gs = g_.services().state;
  gs.tutorial_done = true;
  gs.save();
  parts_.finger->visible = false;
  g_.end_tutorial();
}

std::unique_ptr<TutorialOverlay> make_tutorial(LevelScreen& g) { return std::make_unique<TutorialView>(g); }

}  // namespace mopli
