// The profile sheet: the head panel, the experience panel, the ways to earn experience, the
// titles and the player's counts.
#include "hub/hub_screen.h"
#include "hub/profile_sheet_model.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "ui/progress_ribbon.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color XP_FILL = Color::hex(0xEAF4F1);
constexpr Color REACHED_FILL = Color::hex(0xFFF4D6);
constexpr Color UNREACHED_FILL = Color::hex(0xF1ECE6);
constexpr Sides PANEL_PAD{16, 14, 16, 14};
constexpr float GRID_GAP = 8;

// The caller adds its own Row or Column to the returned panel, so one helper serves panels of
// either layout.
Panel& panel(Column& content, Color fill, Color edge) {
  auto& p = content.add<Panel>(UIKit::box(fill, 28, edge, 3, false, PANEL_PAD));
  p.filter = Filter::Pass;
  return p;
}

Label& wrapped(Widget& parent, const std::string& text, int size, Color col, int weight) {
  auto& l = parent.add(UIKit::label(text, size, col, weight));
  l.set_wrap(true);
  return l;
}

}  // namespace

void HubScreen::_open_profile() {
  // The model lives only for this statement. p holds its own numbers and translated strings, so
  // the sheet shows the state of this moment and changes only when it is built again.
  ProfileSheet p = ProfileSheetModel(sv_.state).sheet();
  Column& content = _sheet(HubModel::sheet_title(HubSheet::profile));

  auto& head = panel(content, UIKit::LAVENDER, UIKit::LAVENDER_EDGE).add<Row>(14);
  head.add(UIKit::icon(picture_texture("logo_mascot"), 112)).layout.v_align = Align::Center;
  auto& who = head.add<Column>(2);
  // The text column takes the width that the picture and the rename button leave.
  who.layout.h_expand = true;
  who.layout.v_align = Align::Center;
  wrapped(who, p.name, 32, UIKit::INK, 3);
  wrapped(who, p.title, 24, UIKit::LAVENDER_INK, 2);
  wrapped(who, p.level_text, 24, UIKit::TEAL_DARK, 3);
  // The way back after the name dialog: _rename runs it only if the sheet shown is still the one
  // it was asked from, and the name is then read afresh by this method.
  _rename_btn(head, [this] { _open_profile(); });

  auto& xp = panel(content, XP_FILL, UIKit::TEAL).add<Column>(8);
  wrapped(xp, p.xp_text, 26, UIKit::INK, 2);
  auto& bar = xp.add<ProgressRibbon>();
  bar.layout.min_size.y = 22;
  // A fraction of the level, not a percentage: 10 of 90 KN gives about 0.11.
  bar.set_value(p.xp);
  wrapped(xp, p.next_text, 22, UIKit::GOLD_DARK, 2);

  wrapped(content, "Nhận kinh nghiệm (KN)", 30, UIKit::INK, 3);
  for (const XpSource& s : p.sources) {
    Row& row = _card(content);
    row.add(UIKit::icon(picture_texture(s.picture), 60)).layout.v_align = Align::Center;
    _text_col(row, s.title, s.text);
  }

  wrapped(content, "Danh hiệu", 30, UIKit::INK, 3);
  auto& titles = content.add<Grid>(2, GRID_GAP, GRID_GAP);
  for (const TitleTile& t : p.titles) {
    // One flag, t.reached, picks the fill, the edge and both inks, so a tile cannot come out half
    // in each state.
    auto& tile = titles.add<Panel>(UIKit::box(t.reached ? REACHED_FILL : UNREACHED_FILL, 22,
                                              t.reached ? UIKit::GOLD : UIKit::BORDER, 3, false, PANEL_PAD));
    tile.filter = Filter::Pass;
    tile.layout.h_expand = true;
    auto& col = tile.add<Column>(2);
    wrapped(col, t.title, 24, t.reached ? UIKit::INK : UIKit::INK_SOFT, 3);
    wrapped(col, t.sub, 20, t.reached ? UIKit::GOLD_DARK : UIKit::INK_SOFT, 2);
  }

  wrapped(content, "Thành tích", 30, UIKit::INK, 3);
  auto& counts = content.add<Grid>(2, GRID_GAP, GRID_GAP);
  // In two columns the model's six counts fill three rows.
  for (const CountTile& c : p.counts) {
    auto& tile = counts.add<Panel>(UIKit::box(UIKit::CARD, 22, UIKit::BORDER, 3, false, PANEL_PAD));
    tile.filter = Filter::Pass;
    tile.layout.h_expand = true;
    auto& row = tile.add<Row>(10);
    row.add(UIKit::label(std::to_string(c.number), 40, UIKit::TEAL_DARK, 3)).layout.v_align = Align::Center;
    // Only the caption expands and wraps, so a long one breaks into lines beside the number.
    auto& l = row.add(UIKit::label(c.label, 22, UIKit::INK_SOFT, 2));
    l.set_wrap(true);
    l.layout.h_expand = true;
    l.layout.v_align = Align::Center;
  }
}

}  // namespace mopli
