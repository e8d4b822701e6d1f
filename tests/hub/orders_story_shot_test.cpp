// The orders board with a bonus order, the new-chapter popup and the letters, drawn by the
// GLES back end at two screen sizes and in both languages. The pictures go to $MOPLI_SHOT_DIR
// for review; the checks catch a board whose bonus card lost its gold border.
#include <gtest/gtest.h>

#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/scroll_area.h"

namespace mopli::test {
namespace {

// Puts a fixed save in place, opens the hub's sheets in turn and takes a picture of each once it
// has settled. order() builds the board entries that seed_state() stores; run() seeds before
// enter(), then samples one pixel of the board picture with gold(). Each test picks a window size
// through its fixture and, for English, sets the language before run() enters the hub. Without a
// GL context the tests skip.
Dict order(const std::string& id, const std::string& level, Dict zones, const std::string& customer,
           const std::string& cname, const std::string& bonus, int64_t coins, int64_t xp) {
  // Integer halving: the bonus order worth 95 coins and 50 xp gets 47 bonus_coins and 60 xp, while
  // an order with no bonus gets 0 and keeps its plain xp.
  return {{"id", id},         {"seed", 1},           {"level", level},  {"zones", std::move(zones)},
          {"customer", customer}, {"cname", cname}, {"line", 0},       {"thanks", 0},
          {"bonus", bonus},   {"limit", 150},        {"hard", 1.06},    {"coins", coins},
          {"bonus_coins", bonus.empty() ? 0 : coins / 2},              {"xp", xp + (bonus.empty() ? 0 : 10)}};
}

bool gold(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return p[0] > 220 && p[1] > 170 && p[1] < 215 && p[2] < 120;
}

// The size is a template parameter so that run() can scale by W. TEST_F needs a plain class name,
// hence the two aliases below.
template <int W, int H>
class OrdersShot : public HubShotTest {
 protected:
  OrdersShot() {
    opts.window_w = W;
    opts.window_h = H;
  }
  void seed_state() {
    gs->player_name = "Lan";
    gs->coins = 840;
    gs->cleaner_xp = 330;  // level 3
    gs->orders_done = 5;
    for (const char* l : {"level01", "level02", "level04"}) set_stars(l, 2);
    gs->collection = {"col_key", "col_stamp", "col_photo"};
    gs->story_seen = 0;
    Dict keepsake = order("o7", "level01", {"table"}, "npc_mai", "Bà Mai", "", 55, 25);
    keepsake["collectible"] = "col_ticket";
    // The bonus order must stay first, because run() samples the card behind take[0].
    gs->order_board = {order("o5", "level04", {"counter", "display"}, "npc_baker", "Chú Bảo", "speed", 95, 50),
                       order("o6", "level02", {"sink"}, "npc_mai", "Bà Mai", "", 55, 25), keepsake};
    gs->order_serial = 8;
  }
  void run(const std::string& tag) {
    if (app->headless()) GTEST_SKIP() << "no GL context";
    seed_state();
    enter();
    model().open(HubSheet::orders);
    settle();
    ASSERT_EQ(parts().orders.take.size(), 3u);
    Image board = shot("orders_board_" + tag);
    ASSERT_FALSE(board.empty());
    // The bonus card's gold border, left of its portrait, in window pixels.
    auto* card_panel = dynamic_cast<Widget*>(parts().orders.take[0].second->parent()->parent()->parent());
    ASSERT_NE(card_panel, nullptr);
    const Rect2 card = card_panel->screen_rect();
    // screen_rect() is in tree units and the picture in pixels. If 1080 units span the 720 window,
    // k is 2/3 and the 1.5 units inside the card's edge come to 1 pixel.
    const float k = float(W) / app->tree().visible_size().x;
    EXPECT_TRUE(gold(board, int((card.pos.x + 1.5f) * k), int((card.pos.y + card.size.y / 2) * k)));

    parts().sheet_scroll->set_scroll_offset(parts().sheet_scroll->max_offset());
    settle();
    shot("orders_board_end_" + tag);

    model().open(HubSheet::story_popup);
    settle();
    shot("story_popup_" + tag);

    gs->collection = {"col_key", "col_stamp", "col_photo", "col_earring", "col_marble"};
    model().open(HubSheet::story);
    settle();
    shot("story_letters_" + tag);
  }
};

using OrdersShotLarge = OrdersShot<1080, 1920>;
using OrdersShotSmall = OrdersShot<720, 1280>;

TEST_F(OrdersShotLarge, BoardPopupAndLetters) { run("1080"); }
TEST_F(OrdersShotSmall, BoardPopupAndLetters) { run("720"); }
TEST_F(OrdersShotLarge, BoardPopupAndLettersInEnglish) {
  gs->set_lang("en");
  run("1080_en");
}
TEST_F(OrdersShotSmall, BoardPopupAndLettersInEnglish) {
  gs->set_lang("en");
  run("720_en");
}

}  // namespace
}  // namespace mopli::test
