// Start-up routing: which screen opens and the run request it writes.
#include "startup/routing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "level/level_format.h"
#include "platform/content.h"
#include "platform/gfx.h"
#include "startup/first_screen_pictures.h"
#include "state/game_state.h"

namespace mopli {
namespace {

namespace fs = std::filesystem;

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (fs::path(std::getenv("MOPLI_DATA_DIR")) / ("routing_" + std::to_string(getpid()))).string();
    fs::remove_all(dir);
  }
  void TearDown() override {
    gs.reset();  // the store's writer is done with the folder before it is removed
    fs::remove_all(dir);
  }

  // A store on a player with this progress; routing reads the switches it is given.
  const GameState& player(int stars, const char* name) {
    StateInputs in;
    in.data_dir = dir;
    in.locale_language = "vi";
    in.local_date = [] { return std::string("2026-03-10"); };
    in.unix_time = [] { return int64_t{1773144000}; };
    gs = std::make_unique<GameState>(std::move(in));
    if (stars) gs->stars["level01"] = stars;
    gs->player_name = name;
    return *gs;
  }
  Route route(int stars, const char* name, std::vector<std::string> args) {
    return route_start(player(stars, name), Switches(std::move(args)));
  }

  std::string dir;
  std::unique_ptr<GameState> gs;
};

const Dict FULL_RUN = {{"level", "level01"}, {"mode", "full"}};

TEST_F(Routing, EveryRuleInItsOrder) {
  struct Case {
    const char* what;
    int stars;
    const char* name;
    std::vector<std::string> args;
    StartScreen screen;
    bool shots;
    Dict pending;
  };
  const Case cases[] = {
      {"very first launch", 0, "", {}, StartScreen::name_dialog, false, Dict::object()},
      {"named, no stars", 0, "Mây", {}, StartScreen::game, false, FULL_RUN},
      {"stars, no name", 2, "", {}, StartScreen::hub, false, Dict::object()},
      {"stars and a name", 2, "Mây", {}, StartScreen::hub, false, Dict::object()},
      {"hub before bot", 2, "", {"--bot", "--hub"}, StartScreen::hub, false, Dict::object()},
      {"studio", 0, "", {"--studio"}, StartScreen::studio, false, Dict::object()},
      {"hub before studio", 0, "", {"--studio", "--hub"}, StartScreen::hub, false, Dict::object()},
      {"hub shots skip the dialog", 0, "", {"--hub-shots"}, StartScreen::hub, false, Dict::object()},
      {"bot on a save with stars", 3, "Mây", {"--bot"}, StartScreen::game, false, FULL_RUN},
      {"bot skips the dialog", 0, "", {"--bot"}, StartScreen::game, false, FULL_RUN},
      {"probe", 3, "", {"--probe"}, StartScreen::game, false, FULL_RUN},
      {"tutorial probe", 3, "", {"--tutorial-probe"}, StartScreen::game, false, FULL_RUN},
      {"name shots on a save with stars", 3, "Mây", {"--name-shots"}, StartScreen::name_dialog, true, Dict::object()},
      {"name shots beat the bot", 0, "", {"--bot", "--name-shots"}, StartScreen::name_dialog, true, Dict::object()},
      {"bot level", 3, "", {"--bot", "--bot-level=level02", "--bot-level=level05"}, StartScreen::game, false,
       Dict{{"level", "level05"}, {"mode", "full"}}},
      {"bot level alone does not start a level", 3, "", {"--bot-level=level05"}, StartScreen::hub, false,
       Dict::object()},
      {"zen after zones", 3, "", {"--bot", "--bot-level=level05", "--bot-zones=bed,floor", "--bot-mode=zen"},
       StartScreen::game, false, Dict{{"level", "level05"}, {"mode", "zen"}, {"seed", 3}}},
  };
  for (const auto& c : cases) {
    Route r = route(c.stars, c.name, c.args);
    EXPECT_EQ(r.screen, c.screen) << c.what;
    EXPECT_EQ(r.shots, c.shots) << c.what;
    EXPECT_EQ(r.pending, c.pending) << c.what;
  }
}

TEST_F(Routing, ZonesSwitchMakesATestOrderRun) {
  Route r = route(3, "", {"--bot", "--bot-level=level05", "--bot-mode=zen", "--bot-zones=bed,,floor"});
  EXPECT_EQ(r.screen, StartScreen::game);
  EXPECT_EQ(r.pending, Dict::parse(R"({"level": "level05", "mode": "order", "task": {
      "id": "otest", "seed": 7, "level": "level05", "zones": ["bed", "floor"], "customer": "npc_nurse",
      "cname": "Chị Lan", "line": 0, "thanks": 1, "bonus": "speed", "limit": 400, "hard": 1.2, "coins": 90,
      "bonus_coins": 45, "xp": 60}})"));
}

TEST_F(Routing, TestOrderOfARoomOutsideEveryHouseComesFromBaMai) {
  Route r = route(0, "", {"--probe", "--bot-level=attic99", "--bot-zones=a"});
  const Dict& task = r.pending["task"];
  EXPECT_EQ(task["customer"], "npc_mai");
  EXPECT_EQ(task["cname"], "");
  EXPECT_EQ(task["level"], "attic99");
  EXPECT_EQ(task["zones"], Dict::array({"a"}));
}

// What start-up decodes while the window comes up is what the first screen draws: packaged
// pictures of the level a run opens, or the town's for the hub and the name dialog.
TEST_F(Routing, FirstScreenPicturesAreThoseItDraws) {
  ASSERT_TRUE(content::init());
  player(3, "Mây");
  const std::vector<std::string> level = first_screen_pictures(*gs, Switches({"--bot", "--bot-level=level05"}));
  const std::string room = read_level(gs->level_data("level05")).level.background;
  EXPECT_NE(std::find(level.begin(), level.end(), room), level.end()) << room;
  for (const std::string& name : level) EXPECT_NE(picture_texture(name), nullptr) << name;
  EXPECT_GT(level.size(), 10u);

  const std::vector<std::string> town = first_screen_pictures(*gs, Switches(std::vector<std::string>{}));
  EXPECT_NE(std::find(town.begin(), town.end(), "town_map"), town.end());
  EXPECT_TRUE(first_screen_pictures(*gs, Switches({"--bot", "--bot-level=attic99"})).empty());
  clear_picture_cache();
}

}  // namespace
}  // namespace mopli
