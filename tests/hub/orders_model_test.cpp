// The orders board's model over a real game state and the packaged content: what the board
// shows, and swaps, takes and relaxed runs read back through a fresh game state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "hub/orders_model.h"
#include "hub_helpers.h"
#include "platform/content.h"
#include "platform/rng.h"
#include "state/dict_read.h"

namespace mopli::test {
namespace {

bool picture_exists(const std::string& name) { return content::exists("assets/img/" + name + ".png"); }

// Orders as the board keeps them, made at cleaner level 1 for the living room.
Dict order(const std::string& id, const std::string& bonus, int64_t coins, int64_t bonus_coins, int64_t xp) {
  return {{"id", id},       {"seed", 1},       {"level", "level01"},   {"zones", {"table", "floor"}},
          {"customer", "npc_mai"}, {"cname", "Bà Mai"}, {"line", 1}, {"thanks", 0},
          {"bonus", bonus}, {"limit", 170},    {"hard", 1.0},          {"coins", coins},
          {"bonus_coins", bonus_coins},        {"xp", xp}};
}

class OrdersModelTest : public HubTest {
 protected:
  OrdersModel& board_model() {
    if (!orders) orders = std::make_unique<OrdersModel>(*gs, picture_exists);
    return *orders;
  }
  std::string save_text() const {
    std::ifstream f(gs->SAVE_PATH);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::unique_ptr<OrdersModel> orders;
};

TEST_F(OrdersModelTest, BeforeTheFirstRoomThereIsNothingToTakeOrStart) {
  OrdersBoard b = board_model().board();
  EXPECT_TRUE(b.orders.empty());
  EXPECT_FALSE(b.relaxed_open);
  EXPECT_EQ(b.cleaner.level_line, "Cấp 1  ·  Thợ dọn tập sự");
  EXPECT_EQ(b.cleaner.done_line, "Đã giao 0 đơn · còn 90 KN để lên cấp");
  EXPECT_EQ(board_model().start_relaxed(), StartResult::closed);
  EXPECT_EQ(board_model().take("o0"), StartResult::gone);
  EXPECT_TRUE(gs->pending.empty());
  EXPECT_FALSE(board_model().leaving());
}

TEST_F(OrdersModelTest, CardsShowCustomerRequestZonesBonusAndReward) {
  set_stars("level01", 1);
  gs->cleaner_xp = 100;  // level 2, 10 of 120 into it
  gs->orders_done = 4;
  Dict plain = order("o4", "", 120, 0, 50);
  plain["customer"] = "npc_stranger";  // no portrait: the mascot
  plain["cname"] = "";                 // no name: the room alone
  Dict keepsake = order("o5", "", 45, 0, 25);
  keepsake["collectible"] = "col_stamp";
  gs->order_board = {order("o3", "no_hint", 120, 60, 60), plain, keepsake};
  gs->order_serial = 6;

  OrdersBoard b = board_model().board();
  EXPECT_EQ(b.cleaner.level_line, "Cấp 2  ·  Thợ dọn tập sự");
  EXPECT_EQ(b.cleaner.done_line, "Đã giao 4 đơn · còn 110 KN để lên cấp");
  EXPECT_FLOAT_EQ(b.cleaner.progress, 10.0f / 120.0f);
  EXPECT_TRUE(b.relaxed_open);
  ASSERT_EQ(b.orders.size(), 3u);
  const OrderCard& bonus = b.orders[0];
  EXPECT_EQ(bonus.id, "o3");
  EXPECT_EQ(bonus.portrait, "npc_mai");
  EXPECT_EQ(bonus.title, "Bà Mai · Phòng khách");
  EXPECT_EQ(bonus.line, "“Bà lỡ tay làm bừa rồi, cháu giúp bà một tay với!”");
  EXPECT_EQ(bonus.zones, "Dọn: Bàn uống nước, Sàn nhà");
  EXPECT_EQ(bonus.bonus, "★ Thưởng thêm: Không cần gợi ý nào (+60 xu)");
  EXPECT_EQ(bonus.reward, "+120 xu · +60 KN");
  EXPECT_EQ(b.orders[1].portrait, "logo_mascot");
  EXPECT_EQ(b.orders[1].title, "Phòng khách");
  EXPECT_EQ(b.orders[1].bonus, "");
  EXPECT_EQ(b.orders[2].reward, "+45 xu · +25 KN · 1 kỷ vật");
  gs->collection = {"col_stamp"};  // found meanwhile: no longer promised
  EXPECT_EQ(board_model().board().orders[2].reward, "+45 xu · +25 KN");

  gs->set_lang("en");
  const OrderCard en = board_model().board().orders[0];
  EXPECT_EQ(en.title, "Grandma Mai · Living Room");
  EXPECT_EQ(en.bonus.rfind("★ Bonus: ", 0), 0u) << en.bonus;
  EXPECT_EQ(en.reward, "+120 coins · +60 XP");
}

TEST_F(OrdersModelTest, SwapReplacesExactlyThatOrderInItsPlaceAndSaves) {
  set_stars("level01", 1);
  set_stars("level04", 2);
  const std::vector<Dict> before = gs->orders();
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(board_model().swap("o1"), SwapResult::swapped);
  const std::vector<Dict> after = reload()->order_board;
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1]["id"], "o3");
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(reload()->order_serial, 4);
  EXPECT_EQ(gs->coins, 0);  // swapping is free

  // A press on a card whose order has gone changes nothing, the file included.
  const std::string saved = save_text();
  EXPECT_EQ(board_model().swap("o1"), SwapResult::gone);
  EXPECT_EQ(save_text(), saved);
  EXPECT_EQ(gs->order_serial, 4);

  // With no starred room left no new order can be made: the order stays.
  gs->stars.clear();
  EXPECT_EQ(board_model().swap("o0"), SwapResult::kept);
  EXPECT_EQ(gs->order_board[0], before[0]);
}

TEST_F(OrdersModelTest, TakingWritesACopyOfTheRecordAndThenRefusesEverything) {
  set_stars("level01", 1);
  const Dict shown = gs->orders()[1];
  EXPECT_EQ(board_model().take(shown["id"]), StartResult::started);
  EXPECT_EQ(gs->pending, (Dict{{"level", shown["level"]}, {"mode", "order"}, {"task", shown}}));
  EXPECT_TRUE(board_model().leaving());

  // The level screen changing its task leaves the board's record as it was.
  gs->pending["task"]["coins"] = 0;
  gs->pending["task"]["zones"].push_back("sofa");
  EXPECT_EQ(gs->order_board[1], shown);

  // A second press in the frame the screen changes: nothing is started or swapped.
  const Dict pending = gs->pending;
  const int64_t serial = gs->order_serial;
  EXPECT_EQ(board_model().take(gs->order_board[0]["id"]), StartResult::leaving);
  EXPECT_EQ(board_model().swap(gs->order_board[2]["id"]), SwapResult::leaving);
  EXPECT_EQ(board_model().start_relaxed(), StartResult::leaving);
  EXPECT_EQ(gs->pending, pending);
  EXPECT_EQ(gs->order_serial, serial);
}

TEST_F(OrdersModelTest, RelaxedRunStartsInAStarredRoom) {
  set_stars("level04", 1);
  EXPECT_EQ(board_model().start_relaxed(), StartResult::started);
  EXPECT_EQ(gs->pending["mode"], "zen");
  EXPECT_EQ(gs->pending["level"], "level04");
  EXPECT_TRUE(gs->pending["seed"].is_number_integer());
}

// A saved board with broken records and a room whose file is gone still opens with three
// orders, every one of them deliverable; nothing else of the save is touched.
TEST_F(OrdersModelTest, ABrokenSavedBoardOffersOnlyDeliverableOrders) {
  set_stars("level01", 1);
  gs->coins = 321;
  gs->collection = {"col_key", "col_unknown_thing"};
  gs->order_board = {Dict{{"id", "o1"}, {"level", "level01"}}, order("o2", "", 45, 0, 25),
                     order("o3", "", 45, 0, 25), Dict::array({"junk"})};
  gs->order_board[2]["level"] = "level99";
  gs->order_serial = 7;
  gs->save();
  OrdersBoard b = board_model().board();
  ASSERT_EQ(b.orders.size(), 3u);
  EXPECT_EQ(b.orders[0].id, "o2");
  auto fresh = reload();
  for (const Dict& o : fresh->order_board) EXPECT_TRUE(fresh->order_deliverable(o)) << o.dump();
  EXPECT_EQ(fresh->coins, 321);
  EXPECT_EQ(fresh->collection, (TextList{"col_key", "col_unknown_thing"}));
}

// Random presses on the board, each followed by what the level screen would do with a taken
// order (delivering it, with or without its bonus): the board stays three deliverable orders
// under ids never seen before, coins never fall, and the save file holds what the state holds.
TEST_F(OrdersModelTest, RandomSwapsTakesAndDeliveriesKeepTheBoardAndTheSaveWhole) {
  set_stars("level01", 1);
  set_stars("level04", 3);
  Rng rng(20260310);
  std::set<std::string> seen;
  for (const Dict& o : gs->orders()) seen.insert(text_at(o, "id"));
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE(step);
    OrdersModel board(*gs, picture_exists);
    const std::vector<OrderCard> cards = board.board().orders;
    ASSERT_EQ(cards.size(), 3u);
    const std::string id = cards[rng.next_u32() % 3].id;
    const int64_t coins = gs->coins;
    switch (rng.next_u32() % 3) {
      case 0:
        EXPECT_EQ(board.swap(id), SwapResult::swapped);
        EXPECT_EQ(board.swap(id), SwapResult::gone);
        break;
      case 1: {
        ASSERT_EQ(board.take(id), StartResult::started);
        const OrderPay pay = gs->complete_order(gs->pending["task"], rng.next_u32() % 2 == 0);
        EXPECT_GE(pay.order_coins, 0);
        break;
      }
      default:
        EXPECT_EQ(board.start_relaxed(), StartResult::started);
        EXPECT_EQ(board.take(id), StartResult::leaving);
    }
    EXPECT_GE(gs->coins, coins);
    for (const Dict& o : gs->orders()) {
      const std::string oid = text_at(o, "id");
      if (std::none_of(cards.begin(), cards.end(), [&](const OrderCard& c) { return c.id == oid; })) {
        EXPECT_TRUE(seen.insert(oid).second) << oid << " came back";
      }
      EXPECT_TRUE(gs->order_deliverable(o)) << o.dump();
    }
    auto fresh = reload();
    ASSERT_EQ(fresh->order_board, gs->order_board);
    ASSERT_EQ(fresh->coins, gs->coins);
    ASSERT_EQ(fresh->order_serial, gs->order_serial);
  }
}

}  // namespace
}  // namespace mopli::test
