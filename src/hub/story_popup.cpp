// The new-chapter popup: the newest open letter of Bà Mai, and the way to the album.
#include "hub/hub_screen.h"
#include "hub/sheet_text.h"
#include "hub/story_model.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float MAI_PX = 110, ALBUM_BTN_H = 66;
constexpr Sides LETTER_PAD{18, 0, 18, 0};

}  // namespace

void HubScreen::_story_popup() {
  // Opened by the entry chain: the model's sheet follows, and comes back here.
  if (model_->sheet() != HubSheet::story_popup) return model_->open(HubSheet::story_popup);
  StoryModel story(sv_.state);
  const StoryPopup p = story.popup();
  Column& content = _sheet(HubModel::sheet_title(HubSheet::story_popup));
  Row& card = _card(content, UIKit::PINK);
  card.add(UIKit::icon(picture_texture("npc_mai"), MAI_PX)).layout.v_align = Align::Center;
  _text_col(card, p.title, p.sub);
  if (!p.text.empty()) {
    // Indented as the card's own text, so the letter reads as part of it.
    auto& letter = content.add<Panel>(UIKit::box(UIKit::CLEAR, 0, UIKit::CLEAR, 0, false, LETTER_PAD));
    letter.filter = Filter::Pass;
    add_wrapped(letter.add<Column>(0), p.text, 24, UIKit::INK);
  }
  story.mark_seen();
  _refresh();

  auto& album = content.add(UIKit::button("Mở Sưu tập", UIKit::GREEN, 26, ALBUM_BTN_H));
  album.pressed.connect(
      [this] {
        _tap();
        model_->open(HubSheet::album);
      },
      this);
  parts_.story_album = &album;
}

}  // namespace mopli
