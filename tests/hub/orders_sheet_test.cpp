// The orders board on the hub, driven by real pointer input: opening it from its tab, "Nhận"
// leaving for the level screen, "Đổi đơn" rebuilding in place at the same scroll offset, the
// relaxed mode, and presses that must not count twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/scroll_area.h"

namespace mopli::test {
namespace {

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class OrdersSheetTest : public HubTest {
 protected:
  void open_board() {
    for (auto& [tab, b] : parts().nav_buttons)
      if (tab == HubTab::orders) tap(*b);
    settle();
    ASSERT_EQ(model().sheet(), HubSheet::orders);
  }
  Button* take(size_t i) { return parts().orders.take.at(i).second; }
  Button* swap(size_t i) { return parts().orders.swap.at(i).second; }
  // Two full taps at one spot, delivered within a single frame.
  void double_tap(const Widget& w) {
    const Vec2 p = w.screen_rect().center();
    for (int i = 0; i < 2; ++i) {
      app->inject_pointer(InputEvent::Kind::Press, p);
      app->inject_pointer(InputEvent::Kind::Release, p);
    }
    step();
  }
};

TEST_F(OrdersSheetTest, BeforeTheFirstRoomTheBoardShowsItsEmptyCardAndAClosedRelaxedMode) {
  enter();
  open_board();
  EXPECT_EQ(parts().sheet_title->shown_text(), "Đơn hàng");
  const auto shown = texts(*parts().sheet_content);
  for (const char* t : {"Cấp 1  ·  Thợ dọn tập sự", "Chưa có đơn nào", "Dọn thư giãn"}) EXPECT_TRUE(has(shown, t)) << t;
  EXPECT_TRUE(parts().orders.take.empty());
  ASSERT_NE(parts().orders.relaxed, nullptr);
  EXPECT_TRUE(parts().orders.relaxed->disabled());
  tap(*parts().orders.relaxed);
  EXPECT_EQ(screen_name(), "scenes/hub");
  EXPECT_TRUE(gs->pending.empty());
}

TEST_F(OrdersSheetTest, TakingAnOrderLeavesForTheLevelScreenOnceWithItsRecord) {
  set_stars("level01", 1);
  enter();
  open_board();
  ASSERT_EQ(parts().orders.take.size(), 3u);
  const Dict shown = gs->order_board[0];
  double_tap(*take(0));
  EXPECT_EQ(gs->pending, (Dict{{"level", shown["level"]}, {"mode", "order"}, {"task", shown}}));
  EXPECT_EQ(gs->order_board.size(), 3u);
  step();
  EXPECT_EQ(screen_name(), "scenes/game");
}

// "Nhận" then, in the same frame, another card's "Đổi đơn" and the relaxed mode: only the
// first press counts.
TEST_F(OrdersSheetTest, NothingElseRunsInTheFrameAnOrderIsTaken) {
  set_stars("level01", 1);
  enter();
  open_board();
  const Dict shown = gs->order_board[0];
  const std::vector<Dict> board = gs->order_board;
  for (const Widget* w : {static_cast<Widget*>(take(0)), static_cast<Widget*>(swap(1)),
                          static_cast<Widget*>(parts().orders.relaxed)}) {
    app->inject_pointer(InputEvent::Kind::Press, w->screen_rect().center());
    app->inject_pointer(InputEvent::Kind::Release, w->screen_rect().center());
  }
  step();
  EXPECT_EQ(gs->pending["mode"], "order");
  EXPECT_EQ(gs->pending["task"], shown);
  EXPECT_EQ(gs->order_board, board);
}

TEST_F(OrdersSheetTest, SwappingRebuildsTheBoardInPlaceAtTheSameScrollOffset) {
  set_stars("level01", 1);
  set_stars("level04", 1);
  enter();
  open_board();
  ScrollArea* scroll = parts().sheet_scroll;
  ASSERT_GT(scroll->max_offset().y, 0) << "the board fits the sheet: nothing to keep";
  const float y = scroll->max_offset().y / 2;  // within reach of a shorter new card too
  scroll->set_scroll_offset({0, y});
  step();
  const std::vector<Dict> before = gs->order_board;
  const int64_t serial = gs->order_serial;

  // A double tap: the second press falls on the board being rebuilt and swaps nothing more.
  double_tap(*swap(2));
  step(3);
  EXPECT_EQ(gs->order_serial, serial + 1);
  ASSERT_EQ(gs->order_board.size(), 3u);
  EXPECT_EQ(gs->order_board[0], before[0]);
  EXPECT_EQ(gs->order_board[1], before[1]);
  EXPECT_NE(gs->order_board[2]["id"], before[2]["id"]);
  EXPECT_EQ(model().sheet(), HubSheet::orders);
  EXPECT_NE(parts().sheet_scroll, scroll);  // a new sheet...
  EXPECT_FLOAT_EQ(parts().sheet_scroll->scroll_offset().y, y);  // ...where the old one was
  EXPECT_EQ(parts().orders.swap[2].first, gs->order_board[2]["id"]);
  EXPECT_EQ(parts().sheet_panel->modulate.a, 1.0f);  // no slide-in
}

TEST_F(OrdersSheetTest, TheRelaxedModeStartsAZenRun) {
  set_stars("level02", 1);
  enter();
  open_board();
  ASSERT_FALSE(parts().orders.relaxed->disabled());
  tap(*parts().orders.relaxed);
  EXPECT_EQ(gs->pending["mode"], "zen");
  EXPECT_EQ(gs->pending["level"], "level02");
  step();
  EXPECT_EQ(screen_name(), "scenes/game");
}

}  // namespace
}  // namespace mopli::test
