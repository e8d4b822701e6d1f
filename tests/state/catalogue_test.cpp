// The catalogue: its tables, level loading and translation, unlock, release and novelty.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "level/level_format.h"
#include "platform/content.h"
#include "state/dict_read.h"
#include "state/level_file.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Catalogue = StateTest;

TEST(CatalogueTables, KeepTheirOrderAndReferToOneAnother) {
  std::vector<std::string_view> ids;
  for (const auto& l : GameState::LEVELS) ids.push_back(l.id);
  EXPECT_THAT(ids, ElementsAre("level01", "level02", "level03", "level04", "level05", "level07", "level08", "level06",
                               "level09", "level10", "level11", "level12", "level13", "level14", "level15", "level16",
                               "level17"));
  for (const auto& l : GameState::LEVELS) {
    EXPECT_EQ(l.path, "levels/" + std::string(l.id) + ".json");
    EXPECT_NE(find_entry(GameState::HOUSES, l.house), nullptr) << l.id;
    EXPECT_EQ(l.need_story, l.id == "level17");
  }
  EXPECT_EQ(GameState::LEVELS.size() * 3, 51u);
  std::set<std::string_view> owners;
  for (const auto& h : GameState::HOUSES) {
    EXPECT_NE(find_entry(GameState::REGIONS, h.region), nullptr) << h.id;
    EXPECT_FALSE(h.story.empty()) << h.id;
    owners.insert(h.owner);
  }
  for (const auto& l : GameState::ORDER_LINES) EXPECT_TRUE(owners.count(l.customer)) << l.customer;
  EXPECT_EQ(owners.size(), GameState::ORDER_LINES.size());
  EXPECT_EQ(GameState::COLLECTIBLES.size(), 22u);
  EXPECT_EQ(GameState::DECOR.size(), 14u);
  for (const auto& d : GameState::DECOR) EXPECT_NE(find_entry(GameState::LEVELS, d.level), nullptr) << d.id;
  for (const auto& ev : GameState::EVENTS) {
    EXPECT_TRUE(ev.goal[0] < ev.goal[1]) << ev.id;
    const auto* col = find_entry(GameState::COLLECTIBLES, ev.rewards[0].collectible);
    ASSERT_NE(col, nullptr) << ev.id;
    EXPECT_EQ(col->event, ev.id);
    const auto* decor = find_entry(GameState::DECOR, ev.rewards[1].decor);
    ASSERT_NE(decor, nullptr) << ev.id;
    EXPECT_EQ(decor->event, ev.id);
    EXPECT_FALSE(ev.ambient.empty()) << ev.id;
  }
  EXPECT_EQ(GameState::EVENTS[1].ambient.size(), 3u);  // the Tết lanterns hang in three rooms
}

TEST_F(Catalogue, UnlocksFollowTheTotalStars) {
  auto& s = start();
  const HouseEntry& hospital = *find_entry(GameState::HOUSES, "hospital");
  struct Case {
    int stars;
    bool city, hospital_open, level02, level07;
  };
  const Case cases[] = {{0, false, false, false, false},
                        {2, false, false, true, false},
                        {8, false, false, true, false},
                        {9, true, true, true, false},
                        {11, true, true, true, true}};
  for (const auto& c : cases) {
    s.stars.clear();
    // Stars from rooms other than level02's house still count.
    for (int left = c.stars, i = 3; left > 0; left -= 3, ++i) s.stars[std::string(GameState::LEVELS[i].id)] = std::min(left, 3);
    EXPECT_EQ(s.region_unlocked("city"), c.city) << c.stars;
    EXPECT_EQ(s.house_unlocked(hospital), c.hospital_open) << c.stars;
    EXPECT_EQ(s.level_unlocked("level02"), c.level02) << c.stars;
    EXPECT_EQ(s.level_unlocked("level07"), c.level07) << c.stars;
    EXPECT_TRUE(s.region_unlocked("town"));
    EXPECT_TRUE(s.level_unlocked("level01"));
  }
  EXPECT_FALSE(s.region_unlocked("moon"));
  EXPECT_FALSE(s.level_unlocked("level99"));
}

TEST_F(Catalogue, AtticWaitsForSixChaptersWhateverTheStars) {
  auto& s = start();
  for (const auto& l : GameState::LEVELS) s.stars[std::string(l.id)] = 3;
  s.stars.erase("level17");
  s.collection = {"col_key", "col_stamp", "col_photo", "col_earring", "col_marble", "col_letter", "col_button",
                  "col_ticket", "col_medal", "col_bookmark", "col_compass", "col_postcard", "col_recipe"};
  EXPECT_FALSE(s.level_unlocked("level17"));  // 13 keepsakes: five chapters
  s.collection.push_back("col_toycar");
  EXPECT_TRUE(s.level_unlocked("level17"));
}

TEST_F(Catalogue, HouseAndLevelLookups) {
  auto& s = start();
  EXPECT_EQ(s.house_of("level06")->id, "airport");
  EXPECT_EQ(s.house_of("level17")->owner, "npc_mai");
  EXPECT_EQ(s.house_of("level99"), nullptr);
  EXPECT_EQ(s.level_info("level08")->name, "Sảnh chờ");
  EXPECT_EQ(s.level_info("nope"), nullptr);
}

TEST_F(Catalogue, LevelDataIsCachedAndMissingFilesAreTriedAgain) {
  auto& s = start();
  const Dict& first = s.level_data("level01");
  EXPECT_EQ(first["title"], "Phòng khách");
  EXPECT_EQ(&s.level_data("level01"), &first);
  EXPECT_TRUE(s.level_data("level99").empty());
  EXPECT_TRUE(s.level_data("level03").empty());

  s.stars = {{"level01", 1}, {"level03", 2}, {"level04", 1}};
  EXPECT_THAT(s.played_levels(), ElementsAre("level01", "level04"));
  const std::string later = fixture_dir() + "/later";
  ASSERT_TRUE(content::mount_pack(later));
  EXPECT_EQ(s.level_data("level03")["title"], "Phòng tắm");
  EXPECT_THAT(s.played_levels(), ElementsAre("level01", "level03", "level04"));
  content::unmount_pack(later);
}

TEST_F(Catalogue, BrokenLevelFileIsReportedOnceAndTreatedAsMissing) {
  auto& s = start();
  s.stars = {{"level05", 3}};
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(s.level_data("level05").empty());
  EXPECT_TRUE(s.played_levels().empty());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("levels/level05.json"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// A content patch is outside input: a room that would cost unbounded memory or time to build
// is left out, with one line naming the file and the key.
TEST_F(Catalogue, RoomBeyondTheLimitsIsLeftOutWithALineNamingFileAndKey) {
  namespace fs = std::filesystem;
  const fs::path pack = fs::path(dir) / "pack";
  fs::create_directories(pack / "levels");
  std::string layers;
  for (int i = 0; i < 300; ++i)
    layers += std::string(i ? "," : "") + R"({"id": "l)" + std::to_string(i) + R"(", "world_rect": [0, 0, 9, 9]})";
  std::string poly;
  for (int i = 0; i < 100; ++i) poly += std::string(i ? "," : "") + "[" + std::to_string(i) + ", 0]";
  std::string huge_rects;
  for (int i = 0; i < 5; ++i) huge_rects += std::string(i ? "," : "") + R"({"world_rect": [0, 0, 1e7, 1e7]})";
  struct Case {
    const char* level;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"level02", R"({"layers": [)" + layers + "]}", "[level] levels/level02.json: layers: 300 entries"},
      {"level03", R"({"layers": [{"id": "p", "poly": [)" + poly + "]}]}",
       "[level] levels/level03.json: layers[p].poly: 100 points"},
      {"level04", R"({"layers": [)" + huge_rects + "]}", "[level] levels/level04.json: layers: the dirt grids"},
      {"level05", R"({"pad": ")" + std::string(LevelLimits::file_bytes, 'x') + R"("})",
       "[content] levels/level05.json has"},
  };
  for (const auto& c : cases) std::ofstream(pack / "levels" / (std::string(c.level) + ".json")) << c.text;
  ASSERT_TRUE(content::mount_pack(pack.string()));
  auto& s = start();
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(s.level_data(c.level).empty()) << c.level;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr(c.line)) << c.level;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  content::unmount_pack(pack.string());
}

TEST_F(Catalogue, LevelTextsAreTranslatedAtAnyDepthAndAgainAfterALanguageChange) {
  auto& s = start();
  EXPECT_EQ(s.level_data("level01")["zones"][0]["name"], "Bàn trà");
  s.set_lang("en");
  const Dict& d = s.level_data("level01");
  EXPECT_EQ(d["title"], "Living room");
  EXPECT_EQ(d["intro"], "Give the living room a good wipe!");
  EXPECT_EQ(d["zones"][0]["name"], "Coffee table");
  EXPECT_EQ(d["zones"][0]["tip"], "Spray it first");
  EXPECT_EQ(d["zones"][2]["name"], "Kệ sách");  // no entry: stays Vietnamese
  EXPECT_EQ(d["layers"][0]["label"], "Crumbs");
  EXPECT_EQ(d["layers"][0]["residue"]["label"], "Soap suds");
  EXPECT_EQ(d["layers"][0]["reopen_msg"], "The table got dirty again!");
  EXPECT_EQ(d["items"][0]["name"], "Mug");
  EXPECT_EQ(d["basin_name"], "Thau rửa");  // translated when shown, not at load
  EXPECT_EQ(d["layers"][0]["id"], "table_crumbs");
  s.set_lang("vi");
  EXPECT_EQ(s.level_data("level01")["title"], "Phòng khách");
}

TEST(LevelFile, ReaderRefusesWhatIsNotAnObject) {
  for (const char* text : {"", "[]", "\"x\"", "{\"a\": ", "{} {}"}) EXPECT_FALSE(parse_level(text)) << text;
  EXPECT_FALSE(parse_level("{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}"));
  auto d = parse_level(R"({"zones": [{"id": "a", "name": "x"}, {"name": "no id"}, {"id": 3}, {"id": "b"}]})");
  ASSERT_TRUE(d);
  EXPECT_THAT(zone_ids(*d), ElementsAre("a", "b"));
  EXPECT_EQ(text_at(*find_zone(*d, "a"), "name"), "x");
  EXPECT_EQ(find_zone(*d, "c"), nullptr);
}

TEST_F(Catalogue, ReleaseAndNovelty) {
  struct Case {
    const char* today;
    bool released, is_new;
  };
  const Case cases[] = {{"2026-09-04", false, false},
                        {"2026-09-05", true, true},
                        {"2026-09-18", true, true},
                        {"2026-09-19", true, false},
                        {"2027-01-01", true, false}};
  for (const auto& c : cases) {
    date = c.today;
    auto& s = start();
    EXPECT_EQ(s.released("2026-09-05"), c.released) << c.today;
    EXPECT_EQ(s.is_new("2026-09-05"), c.is_new) << c.today;
    EXPECT_TRUE(s.released(GameState::LEVELS[0]));
    EXPECT_FALSE(s.is_new(GameState::LEVELS[0]));
    EXPECT_EQ(s.release_label(GameState::LEVELS[0]), "");
  }
  EXPECT_EQ(gs->release_label("2026-09-05"), "Ra mắt ngày 05/09");
  EXPECT_EQ(gs->release_label("2026-09"), "");
  gs->set_lang("en");
  EXPECT_EQ(gs->release_label("2026-09-05"), "Out on 05/09");
}

TEST(Dates, DaysBetweenCalendarDates) {
  EXPECT_EQ(GameState::_days_between("2026-02-28", "2026-03-01"), 1);
  EXPECT_EQ(GameState::_days_between("2028-02-28", "2028-03-01"), 2);
  EXPECT_EQ(GameState::_days_between("2026-03-10", "2026-03-09"), -1);
  EXPECT_EQ(GameState::_days_between("2025-12-31", "2027-01-01"), 366);
  EXPECT_EQ(GameState::_days_between("2026-03-10", "soon"), 0);
}

}  // namespace
}  // namespace mopli::test
