// Coins and the collection: tools and looks, decorations, furniture and looks, finishes, story.
#include <gmock/gmock.h>

#include "platform/str_hash.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using Economy = StateTest;

// The costs run 700 - 150 = 550, then 550 - 400 = 150. The multiplier grows by 0.18 for each level
// above the first: 1.0, 1.18, 1.36.
TEST_F(Economy, ToolUpgradesCostByLevelUpToTheTop) {
  auto& s = start();
  s.coins = 700;
  EXPECT_DOUBLE_EQ(s.tool_mult("uv"), 1.0);
  EXPECT_EQ(s.upgrade_cost("uv"), 150);  // no stored level: level 1
  EXPECT_TRUE(s.upgrade_tool("uv"));
  EXPECT_EQ(s.coins, 550);
  EXPECT_DOUBLE_EQ(s.tool_mult("uv"), 1.18);
  EXPECT_EQ(s.upgrade_cost("uv"), 400);
  EXPECT_TRUE(s.upgrade_tool("uv"));
  EXPECT_EQ(s.coins, 150);
  // At level 3 there is no next step. The cost is then -1, a marker and not a price, so a caller
  // must test for it before showing or subtracting it.
  EXPECT_EQ(s.upgrade_cost("uv"), -1);
  EXPECT_FALSE(s.upgrade_tool("uv"));
  EXPECT_EQ(s.coins, 150);
  EXPECT_DOUBLE_EQ(s.tool_mult("uv"), 1.36);
  // One coin less than the 150 a first step cost above. A refused upgrade leaves the level as it
  // was.
  s.coins = 149;
  EXPECT_FALSE(s.upgrade_tool("cloth"));
  EXPECT_EQ(s.tool_level("cloth"), 1);
  EXPECT_EQ(s.upgrade_cost("hand"), -1);  // the hand is never upgraded
  // A new start reads level 3 back although the test never called save(): upgrade_tool stores its
  // own result.
  EXPECT_EQ(start().tool_level("uv"), 3);
}

TEST_F(Economy, ToolLooksAreBoughtOnceAndThenOnlyWorn) {
  auto& s = start();
  s.coins = 2000;
  EXPECT_EQ(s.tool_icon("spray"), "tool_spray");
  // Buying also puts the look on, as the icon below shows. The price is 2000 - 200 = 1800.
  EXPECT_TRUE(s.buy_skin("spray", "sakura"));
  EXPECT_EQ(s.coins, 200);
  EXPECT_EQ(s.tool_icon("spray"), "skin_spray_sakura");
  // Taking the look off keeps it owned. The 200 coins left could not pay 1800 again, so the next
  // buy_skin succeeds only because ownership is looked at before the price.
  s.equip_default("spray");
  EXPECT_EQ(s.tool_icon("spray"), "tool_spray");
  EXPECT_TRUE(s.buy_skin("spray", "sakura"));  // owned: no charge
  EXPECT_EQ(s.coins, 200);
  EXPECT_FALSE(s.buy_skin("cloth", "gold"));  // 5400
  EXPECT_FALSE(s.buy_skin("spray", "plaid"));
  // Availability does not depend on the balance: the gold look was refused above with 200 coins,
  // yet it counts as available.
  EXPECT_TRUE(s.skin_available("cloth", "gold"));
  EXPECT_FALSE(s.skin_available("cloth", "ocean"));
  s.equipped_skins["cloth"] = "ocean";  // worn without its picture: the plain look shows
  EXPECT_EQ(s.tool_icon("cloth"), "tool_cloth");
  EXPECT_EQ(start().equipped_skins.at("spray"), "sakura");
}

// Unlike buy_skin, a second purchase of a decoration or a piece of furniture returns false.
// Neither the repeats nor the unknown ids take coins: 100000 - 220 - 350 is all that was spent.
TEST_F(Economy, DecorationsAndFurnitureAreBoughtOnce) {
  auto& s = start();
  s.coins = 100000;
  EXPECT_FALSE(s.buy_decor("decor_xmas_tree"));  // a reward only
  EXPECT_TRUE(s.buy_decor("decor_vase"));
  EXPECT_FALSE(s.buy_decor("decor_vase"));
  EXPECT_FALSE(s.buy_decor("decor_nothing"));
  EXPECT_EQ(s.coins, 100000 - 220);
  EXPECT_TRUE(s.buy_furniture("studio_rug"));
  EXPECT_FALSE(s.buy_furniture("studio_rug"));
  EXPECT_FALSE(s.buy_furniture("studio_sofa"));  // owned from the start
  EXPECT_FALSE(s.buy_furniture("studio_throne"));
  EXPECT_EQ(s.coins, 100000 - 220 - 350);
  // The refusals above came with plenty of coins; these two come from the price alone.
  s.coins = 10;
  EXPECT_FALSE(s.buy_decor("decor_frame"));
  EXPECT_FALSE(s.buy_furniture("studio_desk"));
  // ElementsAre also checks the order: the starting pieces come first and purchases are appended.
  // This start() loads the state anew, and the next check reads it through gs.
  EXPECT_THAT(start().furniture, ElementsAre("studio_sofa", "studio_plant", "studio_rug"));
  EXPECT_THAT(gs->owned_decor, ElementsAre("decor_vase"));
}

TEST(FurnitureLooks, PricesScaleWithThePieceAndRoundToFifty) {
  // Pieces of factor 1.0, 1.4 and 1.8.
  const std::array<const char*, 3> pieces = {"studio_poster", "studio_lamp", "studio_sofa"};
  // Each row is a base price times the factor of the piece, rounded to the nearest 50. For nordic,
  // 1200 * 1.4 = 1680 becomes 1700 and 1200 * 1.8 = 2160 becomes 2150; for cottage, 1800 * 1.8 =
  // 3240 becomes 3250.
  const std::pair<const char*, std::array<int, 3>> table[] = {
      {"nordic", {1200, 1700, 2150}}, {"candy", {1200, 1700, 2150}},   {"cottage", {1800, 2500, 3250}},
      {"seaside", {1800, 2500, 3250}}, {"bamboo", {2400, 3350, 4300}}, {"galaxy", {3000, 4200, 5400}},
      {"royal", {4000, 5600, 7200}},
  };
  for (const auto& [theme, prices] : table)
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(GameState::fskin_price(pieces[i], theme), prices[i]) << theme;
  EXPECT_EQ(GameState::fskin_price("studio_rug", "nordic"), 1700);
  // An unknown theme gives -1, which must not be taken for a price.
  EXPECT_EQ(GameState::fskin_price("studio_sofa", "plaid"), -1);
}

TEST_F(Economy, FurnitureLookOfAMissingPieceBringsThePiece) {
  auto& s = start();
  s.coins = 6000;
  // The royal look costs 4000 * 1.4 = 5600 for the lamp, which leaves 400. The lamp itself was not
  // owned and joins the furniture with no further charge.
  EXPECT_TRUE(s.use_fskin("studio_lamp", "royal"));
  EXPECT_EQ(s.coins, 400);
  EXPECT_THAT(s.furniture, ElementsAre("studio_sofa", "studio_plant", "studio_lamp"));
  EXPECT_EQ(s.fskin_tex("studio_lamp"), "studio_lamp_royal");
  EXPECT_TRUE(s.use_fskin("studio_lamp", ""));  // back to its own look
  EXPECT_EQ(s.fskin_tex("studio_lamp"), "studio_lamp");
  EXPECT_TRUE(s.use_fskin("studio_lamp", "royal"));  // owned: no charge
  EXPECT_EQ(s.coins, 400);
  EXPECT_EQ(s.fskin_theme_count("royal"), 1);
  EXPECT_EQ(s.fskin_theme_count(""), 12);
  EXPECT_TRUE(s.fskin_owned("studio_desk", ""));
  EXPECT_FALSE(s.fskin_owned("studio_desk", "royal"));
}

TEST_F(Economy, FurnitureLookWithoutItsPictureIsNotSold) {
  auto& s = start();
  // With this balance no refusal below can be due to the price. The look, the theme and the piece
  // are checked before anything is paid or recorded.
  s.coins = 100000;
  EXPECT_FALSE(s.fskin_available("studio_lamp", "nordic"));
  EXPECT_FALSE(s.use_fskin("studio_lamp", "nordic"));
  EXPECT_FALSE(s.use_fskin("studio_sofa", "plaid"));
  EXPECT_FALSE(s.use_fskin("studio_throne", "royal"));
  EXPECT_EQ(s.coins, 100000);
  EXPECT_TRUE(s.owned_fskins.empty());
  // One coin below the sofa's nordic price of 2150, then the exact price, which is enough and
  // empties the balance.
  s.coins = 2149;
  EXPECT_FALSE(s.use_fskin("studio_sofa", "nordic"));
  s.coins = 2150;
  EXPECT_TRUE(s.use_fskin("studio_sofa", "nordic"));
  EXPECT_EQ(s.coins, 0);
}

TEST_F(Economy, HomeFinishes) {
  auto& s = start();
  // The base finish works with no coins at all, and it is not recorded as a purchase: the list of
  // owned finishes below holds only the two bought ones.
  EXPECT_TRUE(s.use_home("wall", "base"));
  EXPECT_EQ(s.coins, 0);
  s.coins = 7000;
  EXPECT_FALSE(s.use_home("wall", "brick"));  // no picture
  EXPECT_TRUE(s.use_home("wall", "nordic"));
  EXPECT_TRUE(s.use_home("floor", "carpet"));
  EXPECT_EQ(s.coins, 500);
  EXPECT_EQ(s.home_current("wall"), "nordic");
  EXPECT_EQ(s.home_current("floor"), "carpet");
  EXPECT_TRUE(s.use_home("wall", "base"));
  EXPECT_TRUE(s.use_home("wall", "nordic"));  // owned: no charge
  EXPECT_EQ(s.coins, 500);
  EXPECT_FALSE(s.use_home("floor", "lava"));
  // Owned finishes are stored as the surface, an underscore and the id, which keeps walls and
  // floors apart in one list.
  EXPECT_THAT(s.owned_home, ElementsAre("wall_nordic", "floor_carpet"));
  // These two checks pin the order of the tables, not only their contents.
  EXPECT_EQ(GameState::home_table("wall")[5].id, "botanical");
  EXPECT_EQ(GameState::home_table("floor")[3].id, "carpet");
  EXPECT_EQ(start().home_floor, "carpet");
}

// An edited save may name looks and finishes the player never bought: they are not shown.
TEST_F(Economy, LooksAndFinishesNotOwnedAreNotInUse) {
  auto& s = start();
  s.fskin = {{"studio_sofa", "nordic"}};
  s.home_wall = "nordic";
  s.home_floor = "lava";
  EXPECT_EQ(s.fskin_tex("studio_sofa"), "studio_sofa");
  EXPECT_EQ(s.home_current("wall"), "base");
  EXPECT_EQ(s.home_current("floor"), "base");
  // The choices set above were ignored, not erased. Once ownership is recorded the same fskin and
  // home_wall values take effect, so the check happens whenever a look is read.
  s.owned_fskins = {"studio_sofa_nordic"};
  s.owned_home = {"wall_nordic"};
  EXPECT_EQ(s.fskin_tex("studio_sofa"), "studio_sofa_nordic");
  EXPECT_EQ(s.home_current("wall"), "nordic");
}

TEST_F(Economy, StoryChaptersOpenWithKeepsakes) {
  auto& s = start();
  std::vector<std::string> keepsakes;
  for (const auto& c : GameState::COLLECTIBLES)
    if (c.event.empty() && !c.story_item) keepsakes.emplace_back(c.id);
  // The tests below take up to 16 entries by iterator arithmetic, so a shorter list has to stop
  // here.
  ASSERT_EQ(keepsakes.size(), 16u);
  // Event finds and the music box never count.
  s.collection = {"col_lixi", "col_music_box", "col_hw_candy"};
  EXPECT_EQ(s.story_keepsakes(), 0);
  // Chapters open at 2, 4, 7, 10, 12 and 14 keepsakes. The pairs include counts just below several
  // of these steps, such as 6, which still gives 2 chapters, and 13, which still gives 5.
  const std::pair<int, int> opened[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {6, 2}, {7, 3},
                                        {10, 4}, {12, 5}, {13, 5}, {14, 6}, {16, 6}};
  for (auto [found, chapters] : opened) {
    s.collection.assign(keepsakes.begin(), keepsakes.begin() + found);
    EXPECT_EQ(s.story_unlocked(), chapters) << found;
  }
  // A star in level17 opens a seventh chapter, but only together with 14 keepsakes: 13 still give
  // 5.
  s.stars["level17"] = 1;
  s.collection.assign(keepsakes.begin(), keepsakes.begin() + 13);
  EXPECT_EQ(s.story_unlocked(), 5);
  s.collection.assign(keepsakes.begin(), keepsakes.begin() + 14);
  EXPECT_EQ(s.story_unlocked(), 7);
}

TEST_F(Economy, MissingKeepsakeIsPickedByTheSeedText) {
  auto& s = start();
  std::vector<std::string> keepsakes;
  for (const auto& c : GameState::COLLECTIBLES)
    if (c.event.empty() && !c.story_item) keepsakes.emplace_back(c.id);
  EXPECT_EQ(s.next_missing_collectible("2026-03-10"), keepsakes[str_hash("2026-03-10") % 16]);
  // With the first ten found, six are missing, and the pick is entry str_hash(seed) % 6 of those
  // six in catalogue order. The same seed and collection therefore give the same keepsake each
  // time.
  s.collection = {keepsakes.begin(), keepsakes.begin() + 10};
  for (const char* seed : {"a", "b", "order-3", "2026-03-10"}) {
    std::string pick = s.next_missing_collectible(seed);
    EXPECT_EQ(pick, keepsakes[10 + str_hash(seed) % 6]) << seed;
  }
  s.collection = keepsakes;
  // Nothing is missing, so the answer is an empty id; a remainder by zero has to be avoided here.
  EXPECT_EQ(s.next_missing_collectible("a"), "");
}

TEST_F(Economy, GivingACollectibleOnce) {
  auto& s = start();
  // An empty id is refused, so the empty result of next_missing_collectible can be passed on
  // without adding an entry.
  EXPECT_FALSE(s.give_collectible(""));
  EXPECT_TRUE(s.give_collectible("col_key"));
  EXPECT_FALSE(s.give_collectible("col_key"));
  EXPECT_THAT(start().collection, ElementsAre("col_key"));
}

}  // namespace
}  // namespace mopli::test
