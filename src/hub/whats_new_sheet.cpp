// The what's-new sheet, shown once per save.
#include "hub/hub_screen.h"
#include "hub/whats_new.h"
#include "platform/widgets/containers.h"
#include "ui/ui_kit.h"

namespace mopli {

void HubScreen::_whats_new() { model_->open_whats_new(); }

void HubScreen::_build_whats_new() {
  Column& content = _sheet(HubModel::sheet_title(HubSheet::whats_new));
  auto exists = [](const std::string& name) { return picture_texture(name) != nullptr; };
  for (const NewsCard& c : whats_new_cards(sv_.state, exists)) {
    Row& row = _card(content);
    row.add(UIKit::icon(picture_texture(c.picture), 80)).layout.v_align = Align::Center;
    _text_col(row, c.title, c.text);
  }
  auto& b = content.add(UIKit::button("Xem Đơn hàng", UIKit::GREEN, 28, 66));
  b.name = "see_orders";
  b.pressed.connect(
      [this] {
        _tap();
        model_->open(HubSheet::orders);
      },
      this);
  parts_.settings.see_orders = &b;
}

}  // namespace mopli
