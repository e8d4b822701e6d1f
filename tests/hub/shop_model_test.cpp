// The shop's model over a real game state: what each tab shows for a given state, what each
// command changes, that every change is in the save file, and a random run of purchases and
// equips that never breaks the economy.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "hub/shop_model.h"
#include "hub_helpers.h"
#include "platform/content.h"
#include "platform/rng.h"

namespace mopli::test {
namespace {

// Presses the shop's commands on ShopModel directly and compares three things: the ShopResult, the
// cards the model then shows, and the game state. The model works on the live gs, so tests change
// gs between calls and ask for the cards again. owned() turns the state into one value, and
// reread() loads a second state from the same folder; when the two agree, the change has reached
// the file. packaged() is the picture lookup handed to the model, and one test wraps it to hide
// some pictures.
bool packaged(const std::string& name) { return content::exists("assets/img/" + name + ".png"); }

class ShopModelTest : public HubTest {
 protected:
  // The save file read back by a new store over the same folder.
  std::unique_ptr<GameState> reread() {
    // Language, date and clock are fixed, so what is read back depends on the folder and not on
    // the machine or the day.
    StateInputs in;
    in.data_dir = dir;
    in.locale_language = "vi";
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t(1773144000); };
    return std::make_unique<GameState>(std::move(in));
  }
  // Everything the shop can change, as one comparable value.
  static auto owned(const GameState& g) {
    // The tuple holds copies, so a value taken before a press stays a true snapshot. Coins must
    // stay first, since the random test reads them with std::get<0>. A new field the shop can
    // change has to be added here, or neither the save check nor the refused-press check will
    // notice it.
    return std::tuple(g.coins, g.tool_levels, g.owned_skins, g.equipped_skins, g.furniture, g.owned_fskins, g.fskin,
                      g.owned_home, g.home_wall, g.home_floor, g.owned_decor);
  }
  // The returned tile lives in cache_, which the next call to look() overwrites. Use the result
  // within the same expression, or copy it.
  const LookTile& look(ShopModel& m, std::string_view tool, std::string_view style) {
    for (const SkinCard& c : cache_ = m.skins())
      if (c.tool == tool)
        for (const LookTile& l : c.tiles)
          if (l.style == style) return l;
    throw std::runtime_error("no such look");
  }
  // Returns a reference into the given list. When that list is a temporary, such as shop.decor(),
  // the reference is good only until the end of the full expression, so callers copy the card if
  // they need it longer.
  template <class Card>
  static const Card& by_id(const std::vector<Card>& cards, std::string_view id) {
    for (const Card& c : cards)
      if (c.id == id) return c;
    throw std::runtime_error("no such card");
  }
  std::vector<SkinCard> cache_;
};

TEST_F(ShopModelTest, ToolCardsShowTheLevelTextAndPriceAndBuyTheNextLevel) {
  struct Case {
    int64_t level, coins;
    const char *title, *sub, *button;
    bool maxed, enabled;
  };
  // The first two rows sit on both sides of the price: 150 coins enable the button and 149 do not.
  // Each level adds 18%, so level 3 shows 2 * 18 = 36%, and its button stays off however many
  // coins there are.
  const Case cases[] = {
      {1, 150, "Khăn lau  ★☆☆", "Lên cấp: vùng làm sạch +18%, sạch nhanh hơn", "150 xu", false, true},
      {1, 149, "Khăn lau  ★☆☆", "Lên cấp: vùng làm sạch +18%, sạch nhanh hơn", "150 xu", false, false},
      {2, 400, "Khăn lau  ★★☆", "Lên cấp: vùng làm sạch +18%, sạch nhanh hơn (hiện +18%)", "400 xu", false, true},
      {3, 9999, "Khăn lau  ★★★", "Đã nâng cấp tối đa (+36%)", "Tối đa", true, false},
  };
  ShopModel shop(*gs, packaged);
  for (const Case& c : cases) {
    gs->tool_levels["cloth"] = c.level;
    gs->coins = c.coins;
    ToolCard card = shop.tools().front();
    EXPECT_EQ(card.title, c.title) << c.level;
    EXPECT_EQ(card.sub, c.sub) << c.level;
    EXPECT_EQ(card.button, c.button) << c.level;
    EXPECT_EQ(card.maxed, c.maxed) << c.level;
    EXPECT_EQ(card.enabled, c.enabled) << c.level << " " << c.coins;
  }
  ASSERT_EQ(shop.tools().size(), GameState::TOOL_NAMES.size());

  // 200 coins pay the 150 for level 2 and leave 50, so the second upgrade is refused for lack of
  // coins and the level stays at 2.
  gs->tool_levels["cloth"] = 1;
  gs->coins = 200;
  ShopResult r = shop.upgrade("cloth");
  EXPECT_TRUE(r.ok && r.bought && r.buzz);
  EXPECT_EQ(gs->coins, 50);
  r = shop.upgrade("cloth");  // 400 needed
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.toast, "Chưa đủ xu. Dọn thêm vài việc nhé!");
  EXPECT_EQ(owned(*reread()), owned(*gs));
  EXPECT_EQ(reread()->tool_level("cloth"), 2);
}

TEST_F(ShopModelTest, LooksShowDefaultInUseUntilAStyleIsBoughtAndOwnedLooksSwitchFree) {
  ShopModel shop(*gs, packaged);
  // 2000 coins cover sakura at 1800 but not gold at 5400. The refused press comes first, so the
  // later balance of 200 also shows that it took nothing.
  gs->coins = 2000;
  EXPECT_EQ(look(shop, "spray", "").status, "Đang dùng");
  EXPECT_EQ(look(shop, "spray", "sakura").status, "1800 xu");
  EXPECT_EQ(look(shop, "spray", "gold").status, "5400 xu");
  EXPECT_TRUE(look(shop, "spray", "gold").gold);
  EXPECT_EQ(look(shop, "hand", "ocean").picture, "skin_hand_ocean");

  ShopResult r = shop.press_look("spray", "gold");  // short: refused, nothing changes
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.toast, "Chưa đủ xu cho ngoại hình này.");
  EXPECT_EQ(gs->coins, 2000);

  r = shop.press_look("spray", "sakura");
  EXPECT_TRUE(r.ok && r.bought);
  EXPECT_EQ(gs->coins, 200);
  // Buying a look also puts it on, which is why the default tile goes back to offering itself and
  // the tool's icon changes.
  EXPECT_EQ(look(shop, "spray", "sakura").tone, ShopStatus::in_use);
  EXPECT_EQ(look(shop, "spray", "").status, "Dùng");
  EXPECT_EQ(gs->tool_icon("spray"), "skin_spray_sakura");

  r = shop.press_look("spray", "");
  EXPECT_TRUE(r.ok && !r.bought && !r.buzz);
  EXPECT_EQ(look(shop, "spray", "").status, "Đang dùng");
  r = shop.press_look("spray", "sakura");  // owned: worn again without charge
  EXPECT_TRUE(r.ok && !r.bought);
  EXPECT_EQ(gs->coins, 200);
  EXPECT_EQ(owned(*reread()), owned(*gs));
}

TEST_F(ShopModelTest, TheVisitRewardLookShowsOwnedAndWornOnceClaimed) {
  ShopModel shop(*gs, packaged);
  // Days are padded to two digits, so 9 becomes 09 and 10 stays as it is. The claim goes through
  // the game state and not the shop, so the tile has to pick up the new look from there.
  for (int d = 1; d <= 10; ++d) gs->visit_days.push_back("2026-02-" + std::string(d < 10 ? "0" : "") + std::to_string(d));
  gs->claim_visit_rewards();
  EXPECT_EQ(look(shop, "spray", "sakura").status, "Đang dùng");
  EXPECT_TRUE(look(shop, "spray", "sakura").owned);
}

TEST_F(ShopModelTest, ASaveWearingALookItDoesNotOwnShowsTheDefaultInUseAndKeepsItsLooks) {
  gs->equipped_skins["cloth"] = "gold";
  gs->owned_skins = {"cloth_ocean", "broom_sakura"};  // a tool the game does not know
  ShopModel shop(*gs, packaged);
  EXPECT_EQ(look(shop, "cloth", "").tone, ShopStatus::in_use);
  EXPECT_EQ(look(shop, "cloth", "gold").status, "5400 xu");
  EXPECT_EQ(look(shop, "cloth", "ocean").tone, ShopStatus::owned);
  EXPECT_EQ(shop.skins().size(), GameState::SKIN_TOOLS.size());
  // Wearing the owned look makes the shop write the save. The broom entry has no card, yet it must
  // still be in the file afterwards.
  shop.press_look("cloth", "ocean");
  EXPECT_EQ(reread()->owned_skins, (TextList{"cloth_ocean", "broom_sakura"}));
}

TEST_F(ShopModelTest, FurnitureLooksCountTheSetAndBuyingOneBringsThePiece) {
  ShopModel shop(*gs, packaged);
  // Builds the cards anew on each call and returns a copy, so every check sees the state as it is
  // at that moment.
  auto theme = [&](std::string_view id) {
    for (const ThemeCard& c : shop.fskins())
      if (c.theme == id) return c;
    throw std::runtime_error("no such theme");
  };
  EXPECT_EQ(theme("nordic").count, "0/12");
  EXPECT_TRUE(theme("royal").royal);
  EXPECT_EQ(theme("royal").tiles.size(), 12u);

  // Exactly the price of the royal lamp look, so the balance ends at 0. The next press on the sofa
  // look is then refused for lack of coins, while the press on the worn lamp look fails for
  // another reason.
  gs->coins = 5600;
  ShopResult r = shop.press_fskin("studio_lamp", "royal");
  EXPECT_TRUE(r.ok && r.bought);
  EXPECT_EQ(r.toast, "Đã mua! Vào Nhà của Mopli để xem đèn cần câu mới.");
  EXPECT_EQ(gs->coins, 0);
  EXPECT_EQ(by_id(shop.furniture(), "studio_lamp").button, "Đã có");
  EXPECT_FALSE(by_id(shop.furniture(), "studio_lamp").enabled);
  EXPECT_FALSE(shop.press_fskin("studio_lamp", "royal").ok);  // worn: nothing happens
  EXPECT_EQ(shop.press_fskin("studio_sofa", "royal").toast, "Chưa đủ xu cho ngoại hình này.");
  EXPECT_EQ(owned(*reread()), owned(*gs));

  // An owned furniture look is stored as the piece's id, an underscore and the theme. Adding one
  // for each piece completes the candy set without going through the shop.
  for (const FurnitureEntry& f : GameState::FURNITURE) gs->owned_fskins.push_back(std::string(f.id) + "_candy");
  EXPECT_EQ(theme("candy").count, "Đủ bộ ✓");
  EXPECT_TRUE(theme("candy").complete);
}

TEST_F(ShopModelTest, DecorTabHidesRewardsUntilOwnedAndLeavesOutWhatHasNoPicture) {
  // One missing picture of each kind, because they are handled differently: the wall is left out
  // of its list, while the decor and furniture cards stay and show the star.
  std::set<std::string> missing = {"home_wall_brick", "decor_fishtank", "studio_desk"};
  ShopModel shop(*gs, [&](const std::string& n) { return !missing.count(n) && packaged(n); });
  gs->coins = 100000;
  auto has = [](const std::vector<BuyCard>& cards, std::string_view id) {
    return std::any_of(cards.begin(), cards.end(), [&](const BuyCard& c) { return c.id == id; });
  };
  EXPECT_FALSE(has(shop.decor(), "decor_xmas_tree"));
  // With 100000 coins the refusal cannot be about money: a reward that is not yet owned cannot be
  // bought by its id either.
  EXPECT_FALSE(shop.buy_decor("decor_xmas_tree").ok);
  gs->owned_decor.push_back("decor_xmas_tree");  // what the event's claim grants
  const BuyCard tree = by_id(shop.decor(), "decor_xmas_tree");
  EXPECT_EQ(tree.button, "Đã có");
  EXPECT_EQ(tree.sub, "Đã đặt trong: Phòng khách");

  const BuyCard vase = by_id(shop.decor(), "decor_vase");
  EXPECT_EQ(vase.sub, "Đặt vào: Phòng khách");
  EXPECT_TRUE(vase.enabled);
  const BuyCard tank = by_id(shop.decor(), "decor_fishtank");
  EXPECT_EQ(tank.picture, "star");
  EXPECT_FALSE(tank.enabled);  // no picture: not for sale
  EXPECT_FALSE(shop.buy_decor("decor_fishtank").ok);
  EXPECT_EQ(by_id(shop.furniture(), "studio_desk").picture, "star");

  auto walls = shop.home()[0].tiles;
  EXPECT_EQ(walls.size(), GameState::HOME_WALLS.size() - 1);
  EXPECT_TRUE(std::none_of(walls.begin(), walls.end(), [](const HomeTile& t) { return t.id == "brick"; }));
  EXPECT_EQ(walls[0].status, "Đang dùng");
  EXPECT_EQ(shop.home()[1].heading, "Sàn cho Nhà của Mopli");

  ShopResult r = shop.press_home("wall", "royal");
  EXPECT_TRUE(r.ok && r.bought);
  EXPECT_EQ(r.toast, "Đã mua! Vào Nhà của Mopli để ngắm nhé.");
  // The royal wall costs 9000 and is the first thing paid for here, as the two earlier decor
  // purchases were refused.
  EXPECT_EQ(gs->coins, 91000);
  r = shop.press_home("wall", "base");  // owned: used again without charge
  EXPECT_TRUE(r.ok && !r.bought);
  EXPECT_FALSE(shop.press_home("wall", "base").ok);  // in use: nothing happens
  EXPECT_TRUE(shop.buy_furniture("studio_rug").ok);
  EXPECT_FALSE(shop.buy_furniture("studio_rug").ok);
  EXPECT_TRUE(shop.buy_decor("decor_vase").ok);
  EXPECT_EQ(owned(*reread()), owned(*gs));
}

// Random presses of every kind on a seeded save: coins never go below zero, nothing is owned
// twice, a refused press changes nothing, and the save file always reads back as the state.
TEST_F(ShopModelTest, RandomPurchasesAndEquipsKeepTheEconomySoundAndSaved) {
  ShopModel shop(*gs, packaged);
  // Fixed seeds make a failing run repeatable. The same gs carries on from one seed to the next
  // with only its coins set anew, so later seeds start with more things already owned.
  for (uint64_t seed : {1u, 7u, 42u}) {
    Rng rng(seed);
    gs->coins = 20000;
    // Without this save the file would still hold the old coins, and the comparison at step 0
    // would fail if the first press were refused.
    gs->save();
    for (int step = 0; step < 150; ++step) {
      // The modulo keeps the index inside the table. The parameter is a non-const reference and
      // cannot take a temporary, so the wall and floor case keeps its table in a local and picks
      // from it by hand.
      auto pick = [&](auto& table) -> decltype(auto) { return table[rng.next_u32() % table.size()]; };
      const auto before = owned(*gs);
      ShopResult r;
      switch (rng.next_u32() % 6) {
        case 0: r = shop.upgrade(pick(GameState::TOOL_NAMES).id); break;
        case 1: {
          std::string_view tool = pick(GameState::SKIN_TOOLS);
          // About one press in four goes back to the default look, so free switches are mixed in
          // with purchases.
          r = rng.next_u32() % 4 == 0 ? shop.press_look(tool, "") : shop.press_look(tool, pick(GameState::SKIN_STYLES).id);
          break;
        }
        case 2: r = shop.press_fskin(pick(GameState::FURNITURE).id, pick(GameState::FURN_THEMES).id); break;
        case 3: r = shop.buy_furniture(pick(GameState::FURNITURE).id); break;
        case 4: {
          const char* kind = rng.next_u32() % 2 ? "wall" : "floor";
          auto table = GameState::home_table(kind);
          r = shop.press_home(kind, table[rng.next_u32() % table.size()].id);
          break;
        }
        default: r = shop.buy_decor(pick(GameState::DECOR).id); break;
      }
      ASSERT_GE(gs->coins, 0) << seed << " " << step;
      if (!r.ok) {
        ASSERT_EQ(owned(*gs), before) << seed << " " << step;
      }
      // A press can succeed without buying, as when an owned look is put on again, so only bought
      // has to lower the coins.
      if (r.bought) {
        ASSERT_LT(gs->coins, std::get<0>(before)) << seed << " " << step;
      }
      // A set drops repeats, so its size equals the list's only when no id occurs twice.
      for (const TextList* list : {&gs->owned_skins, &gs->furniture, &gs->owned_fskins, &gs->owned_home, &gs->owned_decor})
        ASSERT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size()) << seed << " " << step;
      // The file is compared after each successful press, and after a refused one only at steps 0,
      // 25, 50 and so on up to 125.
      if (step % 25 == 0 || r.ok) {
        ASSERT_EQ(owned(*reread()), owned(*gs)) << seed << " " << step;
      }
    }
  }
}

}  // namespace
}  // namespace mopli::test
