// The update prompt: once a content patch has been downloaded, it covers the hub, saves the
// game and restarts it into the patch. It cannot be dismissed and shows at most once.
#include "hub/hub_screen.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "startup/updater.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color PROMPT_DIM{0.13f, 0.1f, 0.08f, 0.5f};
constexpr float CARD_HALF_W = 300, CARD_ABOVE_MIDDLE = 120;
constexpr double RESTART_SEC = 2.2;

}  // namespace

void HubScreen::_watch_updates() {
  if (!updater_) return;
  updater_->update_ready.connect([this](const std::string&) { _auto_update(); }, this);
  if (updater_->has_ready_update()) tree()->call_deferred([this] { _auto_update(); }, this);
}

void HubScreen::_auto_update() {
  if (updating_ || !updater_ || !updater_->has_ready_update()) return;
  updating_ = true;
  auto& layer = add<Layer>();
  layer.name = "update_prompt";
  auto& dim = layer.add<ColorBlock>(PROMPT_DIM);
  dim.fill_parent();  // takes every press: nothing under it reacts
  const float y = tree()->visible_size().y / 2 - CARD_ABOVE_MIDDLE;
  auto& card = layer.add<Panel>(UIKit::box(UIKit::CARD, 34, UIKit::BORDER, 3, true, {28, 24, 28, 28}));
  card.filter = Filter::Ignore;
  card.anchor(Anchors::top_center(), {-CARD_HALF_W, y, CARD_HALF_W, y});
  auto& col = card.add<Column>(10);
  auto& mascot = col.add(UIKit::icon(picture_texture("logo_mascot"), 96));
  mascot.layout.h_align = Align::Center;
  auto& title = col.add(UIKit::label("Có nội dung mới!", 34, UIKit::INK, 3));
  title.set_text_align(Align::Center);
  title.set_wrap(true);
  const std::string& notes = updater_->ready_notes();
  auto& text = col.add(UIKit::label(notes.empty() ? "Game sẽ tự mở lại để cập nhật." : notes, 24, UIKit::INK_SOFT, 1));
  text.set_text_align(Align::Center);
  text.set_wrap(true);
  parts_.update_prompt = &layer;

  sv_.state.save();
  tree()->after(RESTART_SEC, [this] { updater_->restart_app(&sv_.state); }, this);
}

}  // namespace mopli
