// The story box of Bà Mai's letters: the open chapters in full, then what the next one needs.
// The album shows it at its top; the letters also have a sheet of their own.
#include "hub/hub_screen.h"
#include "hub/sheet_text.h"
#include "hub/story_model.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color BOX_FILL = Color::hex(0xFFF3F0);
constexpr Color TITLE_INK = Color::hex(0x9A4E5A);
constexpr float LETTER_ICON_PX = 84;
constexpr const char* TITLE = "Lá thư của bà Mai";

}  // namespace

void HubScreen::_story_section(Column& content) {
  StoryModel story(sv_.state);
  story.mark_seen();
  if (parts_.album_badge) parts_.album_badge->visible = story.popup_due();
  const StoryBox b = story.box();

  auto& box = content.add<Panel>(UIKit::box(BOX_FILL, 28, UIKit::PINK, 3, false, {18, 16, 18, 18}));
  box.name = "story_box";
  box.filter = Filter::Pass;
  auto& col = box.add<Column>(10);
  auto& head = col.add<Row>(14);
  head.add(UIKit::icon(picture_texture("col_letter"), LETTER_ICON_PX)).layout.v_align = Align::Center;
  auto& head_text = head.add<Column>(4);
  head_text.layout.h_expand = true;
  head_text.layout.v_align = Align::Center;
  add_wrapped(head_text, TITLE, 30, TITLE_INK, 3);
  add_wrapped(head_text, b.progress, 22, UIKit::INK_SOFT);
  for (const StoryLetter& l : b.letters) {
    add_wrapped(col, l.heading, 26, l.open ? UIKit::INK : UIKit::INK_SOFT, 3);
    add_wrapped(col, l.text, 22, l.open ? UIKit::INK : UIKit::INK_SOFT);
  }
}

void HubScreen::_open_story() { _story_section(_sheet(HubModel::sheet_title(HubSheet::story))); }

}  // namespace mopli
