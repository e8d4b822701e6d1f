#include "startup/update_screen.h"

#include <cmath>

#include "platform/widgets/containers.h"
#include "platform/widgets/picture.h"
#include "startup/updater.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {
constexpr float MASCOT = 96;
constexpr Sides CARD_PAD{28, 24, 28, 26};
}  // namespace

std::string percent_text(float share) { return std::to_string(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)) + "%"; }

UpdateScreen::UpdateScreen(const Updater& updater) : updater_(updater) {
  name = "update_screen";
  auto& map = add<Picture>(picture_texture("town_map"), Picture::Fit::Cover);
  map.fill_parent();

  card = &add<Panel>(UIKit::box(UIKit::CARD, 40, UIKit::BORDER, 4, true, CARD_PAD));
  card->name = "update_card";
  card->anchor(Anchors::center(), {-CARD_W / 2, -CARD_TOP_ABOVE_MIDDLE, CARD_W / 2, -CARD_TOP_ABOVE_MIDDLE});
  card->layout.min_size.x = CARD_W;
  auto& col = card->add<Column>(14);

  auto& head = col.add<Row>(12);
  auto& mascot = head.add(UIKit::icon(picture_texture("logo_mascot"), MASCOT));
  mascot.layout.v_align = Align::Center;
  auto& words = head.add<Column>(4);
  words.layout.h_expand = true;
  words.layout.v_align = Align::Center;
  words.add(UIKit::label("Đang cập nhật", 30, UIKit::INK, 3));
  words.add(UIKit::label("Mopli đang tải nội dung mới, một lát thôi!", 21, UIKit::INK_SOFT, 2)).set_wrap(true);

  ribbon = &col.add<ProgressRibbon>();
  ribbon->layout.min_size.y = RIBBON_H;
  percent = &col.add(UIKit::label(percent_text(0), 21, UIKit::TEAL_DARK, 3));
  percent->set_text_align(Align::Center);
}

void UpdateScreen::update(double) {
  if (updater_.status() != UpdateStatus::downloading) return;
  ribbon->set_value(updater_.progress());
  percent->set_text(percent_text(updater_.progress()));
}

void UpdateScreen::show_done() {
  ribbon->set_value(1);
  percent->set_text(DONE_TEXT);
}

}  // namespace mopli
