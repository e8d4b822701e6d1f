// The orders board: the cleaner's level panel, a card per open order with its take and swap
// buttons, the relaxed mode and the board's note.
#include "hub/hub_screen.h"
#include "hub/orders_model.h"
#include "hub/sheet_text.h"
#include "platform/content.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "ui/progress_ribbon.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color LEVEL_FILL = Color::hex(0xEAF4F1);
constexpr Color BONUS_INK = Color::hex(0x8A5A12);
constexpr Color SWAP = Color::hex(0xC9BBA5);
constexpr Color RELAXED_BTN = Color::hex(0x9C7BD1);
constexpr float PORTRAIT_PX = 92, PANEL_ICON_PX = 84, RIBBON_H = 22;
constexpr Vec2 TAKE_MIN{130, 64}, SWAP_MIN{130, 48};
constexpr const char* NOTE =
    "Giao xong đơn nào, đơn mới đến ngay. Cấp càng cao, đơn càng nhiều khu và thưởng càng lớn. Thưởng thêm "
    "chỉ là phần cộng, không làm hỏng đơn.";

// Handed to OrdersModel, which keeps file lookups out of the model and lets it choose the mascot
// when a customer has no picture.
bool picture_exists(const std::string& name) { return content::exists("assets/img/" + name + ".png"); }

// A card of its own colours, holding one row.
Row& tinted_card(Column& content, Color fill, Color border) {
  auto& card = content.add<Panel>(UIKit::box(fill, 28, border, 3, false, {16, 14, 16, 14}));
  card.filter = Filter::Pass;
  return card.add<Row>(14);
}

}  // namespace

// Builds the whole board from a fresh reading of the model. It runs on opening and again after
// each successful swap, so nothing on the sheet is updated piece by piece.
void HubScreen::_open_orders() {
  // Opened from outside the model (the entry chain): the model's sheet follows, and its
  // change comes back here through _show_sheet.
  if (model_->sheet() != HubSheet::orders) return model_->open(HubSheet::orders);
  // Made on the first opening and kept afterwards, so its leaving flag outlasts a rebuild of the
  // sheet. A fresh model would accept a second run.
  if (!orders_) orders_ = std::make_unique<OrdersModel>(sv_.state, picture_exists);
  const OrdersBoard board = orders_->board();
  Column& content = _sheet(HubModel::sheet_title(HubSheet::orders));

  Row& level_row = tinted_card(content, LEVEL_FILL, UIKit::TEAL);
  level_row.add(UIKit::icon(picture_texture("ui_orders"), PANEL_ICON_PX)).layout.v_align = Align::Center;
  auto& level_col = level_row.add<Column>(6);
  level_col.layout.h_expand = true;
  level_col.layout.v_align = Align::Center;
  add_wrapped(level_col, board.cleaner.level_line, 28, UIKit::TEAL_DARK, 3);
  auto& ribbon = level_col.add<ProgressRibbon>();
  ribbon.layout.min_size.y = RIBBON_H;
  // Takes the share from 0 to 1, not the experience points; the points still missing are in the
  // line below.
  ribbon.set_value(board.cleaner.progress);
  add_wrapped(level_col, board.cleaner.done_line, 22, UIKit::INK_SOFT);

  // With no orders a card explains how to get the first one. The loop below then adds nothing, and
  // the relaxed card and the note still follow.
  if (board.orders.empty())
    _text_col(_card(content), "Chưa có đơn nào", "Dọn xong Phòng khách nhà bà Mai để nhận đơn đầu tiên.");
  for (const OrderCard& o : board.orders) _order_card(content, o);

  Row& relaxed = tinted_card(content, UIKit::LAVENDER, UIKit::LAVENDER_EDGE);
  relaxed.add(UIKit::icon(picture_texture("logo_mascot"), PANEL_ICON_PX)).layout.v_align = Align::Center;
  _text_col(relaxed, "Dọn thư giãn",
            "Một căn phòng ngẫu nhiên. Không sao, không gợi ý, không đồng hồ. Chỉ có tiếng dọn dẹp.");
  // The button is disabled by what the board said when the sheet was built. start_relaxed() checks
  // again at the press, and the hub is left only when it answers `started`.
  parts_.orders.relaxed = &_small_btn(
      relaxed, "Bắt đầu", RELAXED_BTN,
      [this] {
        if (orders_->start_relaxed() == StartResult::started) _on_leave(HubExit::game);
      },
      board.relaxed_open);

  add_wrapped(content, NOTE, 22, UIKit::INK_SOFT);
}

// Adds one order as picture, texts and a column of two buttons. A bonus shows twice, as a gold
// border and as a line of its own; without one both are left out.
void HubScreen::_order_card(Column& content, const OrderCard& o) {
  Row& row = _card(content, o.bonus.empty() ? UIKit::BORDER : UIKit::GOLD);
  row.add(UIKit::icon(picture_texture(o.portrait), PORTRAIT_PX)).layout.v_align = Align::Begin;
  Column& text = _text_col(row, o.title, o.line);
  add_wrapped(text, o.zones, 22, UIKit::INK);
  if (!o.bonus.empty()) add_wrapped(text, o.bonus, 22, BONUS_INK, 2);
  add_wrapped(text, o.reward, 22, UIKit::GOLD_DARK, 3);

  auto& buttons = row.add<Column>(10);
  buttons.layout.v_align = Align::Center;
  auto& take = buttons.add(UIKit::button("Nhận", UIKit::GREEN, 24, TAKE_MIN.y));
  take.layout.min_size = TAKE_MIN;
  auto& swap = buttons.add(UIKit::button("Đổi đơn", SWAP, 18, SWAP_MIN.y));
  swap.layout.min_size = SWAP_MIN;
  // Copied for the handlers, because `o` belongs to the board that _open_orders holds only while
  // it builds.
  const std::string id = o.id;
  take.pressed.connect(
      [this, id] {
        _tap();
        // A second press in the same frame gets `leaving`, and an order no longer on the board
        // gets `gone`. Neither leaves the hub.
        if (orders_->take(id) == StartResult::started) _on_leave(HubExit::game);
      },
      this);
  swap.pressed.connect(
      [this, id] {
        _tap();
        // Only a real swap rebuilds the sheet, which also replaces the button being pressed. After
        // `gone` or `kept` the cards stay as they are.
        if (orders_->swap(id) == SwapResult::swapped) _reopen([this] { _open_orders(); });
      },
      this);
  // Kept under the order's id, so that a button can be found by its order. Both lists are emptied
  // with the sheet's other parts, before a rebuild adds the new buttons.
  parts_.orders.take.emplace_back(id, &take);
  parts_.orders.swap.emplace_back(id, &swap);
}

}  // namespace mopli
