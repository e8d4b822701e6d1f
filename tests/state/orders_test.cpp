// Orders, experience, cleaner levels, titles and names.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "state/dict_read.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using Orders = StateTest;

// Adds a state with two starred rooms to the common fixture, since the order board stays empty
// until a room has a star.
class OrdersMade : public StateTest {
 protected:
  // Starts a new state on each call and sets the fields in memory only. The experience decides the
  // cleaner level, and with it the size and the pay of the orders.
  GameState& with_rooms(int64_t xp) {
    auto& s = start();
    s.stars = {{"level01", 3}, {"level04", 1}};
    s.cleaner_xp = xp;
    return s;
  }
};

// The draws are a contract: the same serial and state give these orders on every device.
TEST_F(OrdersMade, SerialsGiveFixedOrders) {
  auto& s = with_rooms(0);
  // At level 1 with one zone the coins are 40 + 5 = 45, the limit is 70 + 28 = 98 seconds and the
  // experience is 25.
  EXPECT_EQ(s.make_order(0), Dict::parse(R"({"id":"o0","seed":1377994922,"level":"level04","zones":["window"],
      "customer":"npc_baker","cname":"Chú Bảo","line":1,"thanks":2,"bonus":"","limit":98,"hard":1.0,"coins":45,
      "bonus_coins":0,"xp":25})"));
  // The bonus adds half the coins, 45 / 2 = 22 in whole numbers, and 10 experience.
  EXPECT_EQ(s.make_order(1), Dict::parse(R"({"id":"o1","seed":1394772541,"level":"level04","zones":["window"],
      "customer":"npc_baker","cname":"Chú Bảo","line":1,"thanks":0,"bonus":"no_hint","limit":98,"hard":1.0,
      "coins":45,"bonus_coins":22,"xp":35,"collectible":"col_toycar"})"));
  s.cleaner_xp = 1890;  // level 10
  // Three zones at level 10 give 3 * 40 + 50 = 170 coins, 85 bonus coins, a limit of 210 + 10 =
  // 220 and 75 + 10 = 85 experience.
  EXPECT_EQ(s.make_order(2), Dict::parse(R"({"id":"o2","seed":1344439684,"level":"level04",
      "zones":["floor","window","oven"],"customer":"npc_baker","cname":"Chú Bảo","line":1,"thanks":1,
      "bonus":"careful","limit":220,"hard":1.27,"coins":170,"bonus_coins":85,"xp":85})"));
}

TEST_F(OrdersMade, OrderContentsGrowWithTheCleanerLevel) {
  struct Case {
    int64_t xp, lv;
    size_t max_zones;
    std::set<std::string> bonuses;
    double hard;
  };
  const Case cases[] = {
      {0, 1, 1, {"", "no_hint"}, 1.0},
      {210, 3, 2, {"", "no_hint", "perfect", "speed"}, 1.06},
      {1890, 10, 3, {"", "no_hint", "perfect", "speed", "careful"}, 1.27},
  };
  for (const auto& c : cases) {
    auto& s = with_rooms(c.xp);
    // The formulas below use c.lv, so they mean nothing if the experience gives another level.
    ASSERT_EQ(s.cleaner_level(), c.lv);
    std::set<std::string> bonuses;
    std::set<size_t> sizes;
    // Sixty serials are enough for every bonus of the level and its largest order to turn up.
    // Changing how orders are drawn can break the set checks after this loop even when each single
    // order is valid.
    for (int serial = 0; serial < 60; ++serial) {
      Dict o = s.make_order(serial);
      const int64_t n = static_cast<int64_t>(o["zones"].size());
      const bool bonus = !text_at(o, "bonus").empty();
      sizes.insert(static_cast<size_t>(n));
      bonuses.insert(text_at(o, "bonus"));
      // Each zone gives 70 seconds, and the spare time shrinks by 2 seconds a level: 28 at level
      // 1, 24 at level 3, 10 at level 10. The lower bound of 0 would take hold from level 15.
      EXPECT_EQ(o["limit"], 70 * n + std::max<int64_t>(0, 30 - 2 * c.lv));
      EXPECT_EQ(o["coins"], 40 * n + 5 * c.lv);
      // Whole-number division drops the half coin: one zone at level 3 pays 55 coins and a bonus
      // of 27.
      EXPECT_EQ(o["bonus_coins"], bonus ? (40 * n + 5 * c.lv) / 2 : 0);
      EXPECT_EQ(o["xp"], 25 * n + (bonus ? 10 : 0));
      EXPECT_DOUBLE_EQ(num_at(o, "hard"), c.hard);
      // A set drops duplicates, so equal sizes mean that no zone is asked for twice in one order.
      std::set<std::string> distinct;
      for (const auto& z : o["zones"]) distinct.insert(z.get<std::string>());
      EXPECT_EQ(distinct.size(), o["zones"].size());
    }
    // Equality works both ways: no bonus appears before its level, and each one listed is really
    // drawn.
    EXPECT_EQ(bonuses, c.bonuses) << c.lv;
    EXPECT_EQ(*sizes.rbegin(), c.max_zones) << c.lv;
  }
}

TEST_F(Orders, BoardFillsOnlyOnceARoomHasAStar) {
  auto& s = start();
  // Asking for the board with no starred room must not write the save, so the file is compared
  // before and after.
  const std::string before = read_save();
  EXPECT_TRUE(s.orders().empty());
  EXPECT_EQ(read_save(), before);
  s.stars["level01"] = 1;
  // Reading the board is what fills it: three orders use up serials 0 to 2, and the result is
  // saved at once.
  const auto& board = s.orders();
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0]["id"], "o0");
  EXPECT_EQ(board[2]["id"], "o2");
  EXPECT_EQ(s.order_serial, 3);
  EXPECT_EQ(start().order_board.size(), 3u);

  // The new order takes the place of the old one and uses the next serial. An id not on the board
  // changes nothing and uses no serial.
  gs->swap_order("o1");
  EXPECT_EQ(gs->order_board[1]["id"], "o3");
  EXPECT_EQ(gs->order_serial, 4);
  gs->swap_order("o99");
  EXPECT_EQ(gs->order_serial, 4);
}

// A record the level screen could not deliver leaves the board and a fresh order takes a
// place; a later record under an id already shown would be removed with it on delivery.
TEST_F(Orders, BoardDropsOrdersThatCannotBeDelivered) {
  const Dict good = {{"id", "o1"}, {"level", "level01"}, {"zones", {"table"}}, {"bonus", "no_hint"},
                     {"coins", 45}, {"bonus_coins", 22}, {"xp", 35}};
  // Copies the good record and changes a single key, or removes it when the value is null, so that
  // each case fails for one reason only.
  const auto with = [&](const char* key, Dict v) {
    Dict o = good;
    if (v.is_null()) o.erase(key);
    else o[key] = std::move(v);
    return o;
  };
  struct Case {
    const char* why;
    Dict order;
    bool kept;
  };
  // Only a missing bonus is forgiven, as it reads as no bonus. Any other missing, mistyped or
  // unknown value here makes the record undeliverable, and so does a speed bonus with no limit.
  const Case cases[] = {
      {"a whole record", good, true},
      {"bonus missing: no bonus", with("bonus", nullptr), true},
      {"a speed bonus without its limit", with("bonus", "speed"), false},
      {"no id", with("id", nullptr), false},
      {"a room that no longer exists", with("level", "level05"), false},
      {"a level not in the catalogue", with("level", "level99"), false},
      {"no zones", with("zones", nullptr), false},
      {"zones the room lacks", with("zones", Dict::array({"attic_trunk"})), false},
      {"zones not texts", with("zones", Dict::array({1, 2})), false},
      {"no coins", with("coins", nullptr), false},
      {"coins as text", with("coins", "45"), false},
      {"negative experience", with("xp", -5), false},
      {"an unknown bonus", with("bonus", "turbo"), false},
      {"not a record", Dict::array({1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The previous pass saved its board, and start() would load it again.
    std::filesystem::remove(save_file());
    auto& s = start();
    s.stars["level01"] = 1;
    EXPECT_EQ(s.order_deliverable(c.order), c.kept);
    s.order_board = {c.order};
    // Fresh orders then start at o9 and cannot be confused with the o1 under test.
    s.order_serial = 9;
    // A copy and not a reference, because the last check of this pass compares it with the board
    // of a newly started state.
    const std::vector<Dict> board = s.orders();
    ASSERT_EQ(board.size(), 3u);
    // A record that is kept stays in first place. A dropped one leaves the board at three all the
    // same, as fresh orders fill it up.
    EXPECT_EQ(board[0] == c.order, c.kept);
    EXPECT_EQ(start().order_board, board);  // saved as shown
  }
  Dict speed = with("bonus", "speed");
  speed["limit"] = 94;
  EXPECT_TRUE(gs->order_deliverable(speed));

  // The second record repeats the id o1 with another zone. The first one stays, o2 moves up, and
  // the free place goes to serial 9.
  gs->order_board = {good, with("zones", Dict::array({"floor"})), with("id", "o2")};
  gs->order_serial = 9;
  const auto& board = gs->orders();
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0], good);
  EXPECT_EQ(board[1]["id"], "o2");
  EXPECT_EQ(board[2]["id"], "o9");
}

TEST_F(Orders, AnOrdersKeepsakeIsOneThePlayerCanStillFind) {
  auto& s = start();
  s.collection = {"col_key"};
  EXPECT_EQ(s.order_keepsake({{"collectible", "col_stamp"}}), "col_stamp");
  // The first id is already in the collection. The others are not, and still give an empty result
  // instead of a promise the order could not keep.
  for (const char* id : {"col_key", "col_nonsense", "col_xmas_ornament", "col_music_box", ""})
    EXPECT_EQ(s.order_keepsake({{"collectible", id}}), "") << id;
  // A number where a text belongs also gives an empty id and must not throw.
  EXPECT_EQ(s.order_keepsake({{"collectible", 7}}), "");
}

TEST_F(Orders, DeliveringPaysCoinsAndExperience) {
  // A two-zone "speed" order made at cleaner level 10.
  const Dict order = {{"id", "o5"}, {"level", "level01"}, {"zones", {"table", "floor"}}, {"bonus", "speed"},
                      {"limit", 150}, {"coins", 130}, {"bonus_coins", 65}, {"xp", 60}};
  struct Case {
    bool bonus_ok;
    int64_t coins, xp;
  };
  // Missing the bonus costs the 65 bonus coins and also 10 of the 60 experience.
  for (const Case c : {Case{true, 195, 60}, Case{false, 130, 50}}) {
    remove_save();
    auto& s = start();
    // Level 10 starts at 1890 and level 11 at 15 * 10 * 15 = 2250, so 60 more experience cannot
    // add level-up coins to the sums.
    s.cleaner_xp = 1890;
    // Only the order with the delivered id leaves the board; the other record stays.
    s.order_board = {Dict{{"id", "o4"}}, order};
    OrderPay r = s.complete_order(order, c.bonus_ok);
    EXPECT_EQ(r.order_coins, c.coins);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.gain.xp, c.xp);
    EXPECT_EQ(r.gain.leveled, false);
    EXPECT_EQ(s.coins, c.coins);
    EXPECT_EQ(s.cleaner_xp, 1890 + c.xp);
    EXPECT_EQ(s.orders_done, 1);
    ASSERT_EQ(s.order_board.size(), 1u);
    EXPECT_EQ(start().orders_done, 1);
  }
  // Without a bonus there is nothing to miss; a level-up's coins join the total.
  auto& s = start();
  // 80 + 25 = 105 passes the 90 that level 2 needs, which pays 120 coins: 45 + 120 = 165 in coins,
  // while order_coins stays at 45. The experience is not cut although bonus_ok is false.
  s.cleaner_xp = 80;
  OrderPay r = s.complete_order({{"id", "o9"}, {"bonus", ""}, {"coins", 45}, {"xp", 25}}, false);
  EXPECT_EQ(r.gain.xp, 25);
  EXPECT_EQ(r.gain.leveled, true);
  EXPECT_EQ(r.gain.level_coins, 120);
  EXPECT_EQ(r.coins, 165);
  EXPECT_EQ(r.order_coins, 45);
}

TEST_F(Orders, OrderTexts) {
  auto& s = start();
  const Dict o = {{"level", "level01"}, {"zones", {"shelf", "table"}}, {"customer", "npc_baker"}, {"line", 3},
                  {"bonus", "speed"}, {"limit", 94}};
  EXPECT_EQ(s.order_line(o), "Bột bay khắp nơi rồi, cứu chú với!");
  // An unknown customer still gets a line to say, so an old record never shows an empty speech.
  EXPECT_EQ(s.order_line({{"customer", "npc_stranger"}, {"line", 0}}), "Các cháu sắp về chơi, cháu dọn giúp bà nhé?");
  EXPECT_EQ(s.order_bonus_text(o), "Xong trong 94 giây");
  EXPECT_EQ(s.order_bonus_text({{"bonus", ""}}), "");
  EXPECT_EQ(s.order_bonus_text({{"bonus", "no_hint"}}), "Không cần gợi ý nào");
  EXPECT_EQ(s.order_zone_names(o), "Bàn trà, Kệ sách");  // in the room's order
  s.set_lang("en");
  EXPECT_EQ(s.order_bonus_text(o), "Done within 94 seconds");
  // The second name stays Vietnamese: a zone without an English text falls back to the original.
  EXPECT_EQ(s.order_zone_names(o), "Coffee table, Kệ sách");
}

TEST_F(Orders, ZenRunPicksAPlayedRoom) {
  auto& s = start();
  EXPECT_EQ(s.zen_pending()["level"], "level01");
  s.stars = {{"level04", 1}};
  EXPECT_EQ(s.zen_pending("level04")["level"], "level04");  // the only one, even if avoided
  s.stars["level01"] = 2;
  // The room is drawn anew on each call, so the check is repeated. With two starred rooms and one
  // avoided, the other has to come up every time.
  for (int i = 0; i < 20; ++i) {
    Dict z = s.zen_pending("level04");
    EXPECT_EQ(z["level"], "level01");
    EXPECT_EQ(z["mode"], "zen");
    EXPECT_TRUE(z["seed"].is_number_integer());
  }
}

using Experience = StateTest;

TEST_F(Experience, CleanerLevelFromExperience) {
  auto& s = start();
  // Level n starts at 15 * (n - 1) * (n + 4) experience: 15 * 1 * 6 = 90 for level 2 and 15 * 9 *
  // 14 = 1890 for level 10. Zero and negative experience both count as level 1.
  const std::array<std::pair<int64_t, int64_t>, 10> reach = {
      {{2, 90}, {3, 210}, {5, 540}, {7, 990}, {10, 1890}, {15, 3990}, {20, 6840}, {30, 14790}, {1, 0}, {1, -50}}};
  for (auto [level, xp] : reach) {
    s.cleaner_xp = xp;
    EXPECT_EQ(s.cleaner_level(), level) << xp;
    if (xp > 0) {
      // One point below the start must still give the level before it.
      s.cleaner_xp = xp - 1;
      EXPECT_EQ(s.cleaner_level(), level - 1) << xp - 1;
    }
  }
  s.cleaner_xp = 100;
  // 100 is 10 points past the start of level 2, and level 2 spans 210 - 90 = 120 points.
  EXPECT_EQ(s.cleaner_progress(), (std::array<int64_t, 2>{10, 120}));
  s.cleaner_xp = INT64_MAX / 2;  // a hostile save file does not hang the count
  const int64_t lv = s.cleaner_level();
  auto [into, span] = s.cleaner_progress();
  EXPECT_GE(into, 0);
  EXPECT_LT(into, span);
  // The level grows with the square root: 4.6e18 / 15 is about 3.1e17, whose root is about 5.5e8.
  // Counting up level by level would take that many steps.
  EXPECT_GT(lv, 500000000);
}

TEST_F(Experience, GainingPaysEveryLevelReached) {
  auto& s = start();
  XpGain r = s.gain_xp(300);
  // 300 experience passes both 90 and 210, so levels 2 and 3 are paid together: 120 + 140 = 260
  // coins. A level n pays 80 + 20 * n.
  EXPECT_EQ(r, (XpGain{.xp = 300, .level = 3, .leveled = true, .level_coins = 260}));
  EXPECT_EQ(s.coins, 260);
  const std::pair<int64_t, int64_t> pays[] = {{5, 180}, {7, 220}, {10, 280}, {15, 380}, {20, 480}, {30, 680}};
  for (auto [level, coins] : pays) {
    s.cleaner_xp = 15 * (level - 2) * (level + 3);  // the start of level - 1
    s.coins = 0;
    // Gains exactly the distance to the next level, for example 540 - 360 = 180 to reach level 5,
    // so a single level is paid.
    XpGain up = s.gain_xp(15 * (level - 1) * (level + 4) - s.cleaner_xp);
    EXPECT_EQ(up.level, level);
    EXPECT_EQ(up.level_coins, coins) << level;
    EXPECT_EQ(GameState::level_up_coins(level), coins) << level;
  }
  XpGain none = s.gain_xp(1);
  EXPECT_EQ(none.leveled, false);
  EXPECT_EQ(none.level_coins, 0);
  // The argument is the number of new stars, each worth 15 on top of a base of 30. A negative
  // count, from a run worse than the stored one, is treated as 0.
  EXPECT_EQ(GameState::xp_for_room(2), 60);
  EXPECT_EQ(GameState::xp_for_room(0), 30);
  EXPECT_EQ(GameState::xp_for_room(-1), 30);
}

TEST_F(Experience, TitlesByLevel) {
  auto& s = start();
  const std::pair<int64_t, const char*> titles[] = {
      {1, "Thợ dọn tập sự"}, {4, "Thợ dọn tập sự"}, {5, "Thợ dọn chăm chỉ"}, {29, "Bậc thầy lau chùi"},
      {30, "Huyền thoại Mopli"}, {40, "Huyền thoại Mopli"}, {0, "Thợ dọn tập sự"}};
  for (auto [lv, title] : titles) EXPECT_EQ(s.player_title(lv), title) << lv;
  // 3990 is the start of level 15. Without an argument the title follows the current level.
  s.cleaner_xp = 3990;
  EXPECT_EQ(s.player_title(), "Chuyên gia sạch sẽ");
}

TEST(PlayerName, IsCleanedByCharacters) {
  // Length is counted in composed characters, not bytes: a letter and its combining accents count
  // as one. Of an escape sequence only the control character goes, so "[31m" stays as plain text.
  // When adding cases, note that a \x escape takes in all hex digits after it, so a letter from a
  // to f cannot follow directly.
  const std::pair<std::string, std::string> cases[] = {
      {"   ", ""},
      {"  Bánh   Bao  ", "Bánh Bao"},
      {"Bánh\nBao", "Bánh Bao"},
      {"a\r\n\r\nb", "a b"},
      {"\tMây\t", "Mây"},
      {"Nguyễn Thị Ánh Tuyết", "Nguyễn Thị Ánh"},        // 14 characters, a cut before a space
      {"ẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮẮ", "ẮẮẮẮẮẮẮẮẮẮẮẮẮẮ"},  // 20 letters of three bytes each
      {"Mi\xffu", "Miu"},                             // a byte that is not UTF-8
      {"Su Su", "Su Su"},
      {"Tua\xcc\x82\xcc\x81n", "Tu\xe1\xba\xa5n"},  // "Tuấn" with combining accents, stored composed
      {"Nguye\xcc\x82\xcc\x83n Thi\xcc\xa3 A\xcc\x81nh Tuye\xcc\x82\xcc\x81t", "Nguyễn Thị Ánh"},  // counted as seen
      {"Lan\x01\x1b[31m\x7f\xc2\x85", "Lan[31m"},           // control characters dropped
  };
  for (const auto& [raw, clean] : cases) EXPECT_EQ(GameState::clean_name(raw), clean) << raw;
}

TEST_F(Experience, DisplayNameFallsBackToYou) {
  auto& s = start();
  EXPECT_EQ(s.display_name(), "Bạn");
  s.set_lang("en");
  EXPECT_EQ(s.display_name(), "You");
  // A name the player has set is shown in any language; only the fallback is translated.
  s.player_name = "Cốm";
  EXPECT_EQ(s.display_name(), "Cốm");
}

}  // namespace
}  // namespace mopli::test
