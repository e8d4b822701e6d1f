// The store: start-up, the save file, language, today's date, build feature and flags.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/content.h"
#include "platform/user_dir.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using Store = StateTest;

TEST_F(Store, FirstStartTakesTheDefaultsAndWritesTheFile) {
  auto& s = start();
  EXPECT_EQ(s.coins, 0);
  EXPECT_THAT(s.furniture, ElementsAre("studio_sofa", "studio_plant"));
  for (auto tool : {"cloth", "sponge", "spray", "squeegee", "vacuum", "uv", "hose"}) EXPECT_EQ(s.tool_level(tool), 1);
  EXPECT_THAT(s.visit_days, ElementsAre("2026-03-10"));
  EXPECT_TRUE(s.is_first_run());
  EXPECT_EQ(s.home_wall, "base");
  EXPECT_THAT(read_save(), HasSubstr("visit_days=[\"2026-03-10\"]"));
}

TEST_F(Store, LanguageDefaultsFromTheSystemLocale) {
  // The whole language code counts, not its first letters: "vic" begins with "vi" and still gives
  // English, while "vi_VN" and "vi-VN" are cut at the separator. Other languages fall to English
  // too.
  const std::pair<const char*, const char*> cases[] = {{"vi", "vi"}, {"vi_VN", "vi"}, {"vi-VN", "vi"},
                                                       {"en", "en"}, {"fr", "en"},    {"vic", "en"}};
  for (auto [system, expected] : cases) {
    // The language of the round before is in its save and would win over the new locale.
    remove_save();
    locale = system;
    EXPECT_EQ(start().lang, expected) << system;
  }
}

TEST_F(Store, SecondStartOnTheSameDayWritesNothing) {
  start();
  // A blank line the store itself would never write: it survives only if nothing is written.
  std::string text = read_save() + "\n\n";
  // read_save has just flushed the first store, so no late write of its own can land over this
  // text.
  ASSERT_TRUE(user_dir::write_atomic(save_file(), text));
  auto& s = start();
  EXPECT_EQ(read_save(), text);
  // The day is already in the file's list and is not counted a second time.
  EXPECT_EQ(s.visits(), 1);
}

TEST_F(Store, DateSwitchRecordsThatDayAsAVisit) {
  start();
  // The fixture's clock stays on 2026-03-10, so the second day can come only from the switch and
  // the first only from the file.
  auto& s = start({"--date=2026-04-01"});
  EXPECT_EQ(s.today(), "2026-04-01");
  EXPECT_THAT(s.visit_days, ElementsAre("2026-03-10", "2026-04-01"));
}

TEST_F(Store, DateSwitchThatIsNotADateIsIgnoredWithOneLine) {
  // A month 13, a 30 February, a two-digit year, a word and an empty value: each falls back to the
  // clock's date, and the one line on stderr quotes the switch as it was given.
  for (const char* bad : {"--date=2026-13-01", "--date=2026-02-30", "--date=26-03-10", "--date=tomorrow", "--date="}) {
    ::testing::internal::CaptureStderr();
    auto& s = start({bad});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.today(), "2026-03-10") << bad;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_THAT(err, HasSubstr(bad));
  }
}

TEST_F(Store, LangSwitchIsSavedForLaterRuns) {
  start({"--lang=en"});
  // This start has no switch and the locale is still "vi", so "en" must come from the save file.
  EXPECT_EQ(start().lang, "en");
  EXPECT_EQ(gs->T("Phòng khách"), "Living room");
}

TEST_F(Store, TranslationFallsBackToTheVietnameseText) {
  auto& s = start();
  EXPECT_EQ(s.T("Phòng khách"), "Phòng khách");  // "vi": unchanged
  s.set_lang("en");
  EXPECT_EQ(s.T(""), "");
  EXPECT_EQ(s.T("Phòng khách"), "Living room");
  EXPECT_EQ(s.T("Không có trong bảng"), "Không có trong bảng");
  EXPECT_EQ(s.T("not a text"), "not a text");  // a value that is not a text is no entry
  s.set_lang("de");  // no table for this language
  EXPECT_EQ(s.T("Phòng khách"), "Phòng khách");
  s.set_lang("../i18n/en");  // not a language code: no file is looked up
  EXPECT_EQ(s.T("Phòng khách"), "Phòng khách");
}

TEST_F(Store, TranslationTableBeyondItsSizeIsRefusedWithOneLine) {
  const fs::path pack = fs::path(dir) / "pack";
  fs::create_directories(pack / "i18n");
  // The padding alone is as long as the limit, so the quotes, braces and first entry push the file
  // over it. The JSON itself is well formed and has an entry for "Bạn", which leaves the size as
  // the one reason to refuse it. The stream is a temporary: it closes, and so writes out, at the
  // end of this statement.
  std::ofstream(pack / "i18n" / "en.json") << R"({"Bạn": "You", "pad": ")" << std::string(MAX_LANG_TABLE_BYTES, 'x')
                                           << R"("})";
  // The pack must be mounted before the store starts, because the "en" locale makes the start
  // itself load the table.
  ASSERT_TRUE(content::mount_pack(pack.string()));
  locale = "en";
  ::testing::internal::CaptureStderr();
  auto& s = start();
  std::string err = ::testing::internal::GetCapturedStderr();
  // The mount belongs to no fixture and TearDown does not undo it; left in place, it would reach
  // into later tests.
  content::unmount_pack(pack.string());
  EXPECT_EQ(s.T("Bạn"), "Bạn");
  EXPECT_THAT(err, HasSubstr("[content] i18n/en.json has"));
}

TEST_F(Store, TranslationFileThatIsNotAnObjectLeavesTheTableEmpty) {
  // Starting in "vi" before the capture keeps the start's own output out of the line count below.
  auto& s = start();
  ::testing::internal::CaptureStderr();
  s.set_lang("xx");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.T("Phòng khách"), "Phòng khách");
  EXPECT_THAT(err, HasSubstr("i18n/xx.json"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// The values differ from what a fresh start would give, such as sound off and "en" under a "vi"
// locale, so a key that is lost in writing or reading comes back as its default and fails. A new
// saved field needs a line in both halves.
TEST_F(Store, EveryFieldSurvivesASaveAndARestart) {
  auto& s = start();
  s.coins = 1234;
  s.stars = {{"level01", 3}, {"level04", 1}};
  s.collection = {"col_key", "col_stamp"};
  s.tool_levels["uv"] = 3;
  s.owned_decor = {"decor_vase"};
  s.owned_skins = {"spray_sakura"};
  s.equipped_skins = {{"spray", "sakura"}};
  s.visit_claimed = 2;
  s.daily_done = {{"2026-03-10", {"quick", "tidy"}}};
  s.week_count = {{"2026-03-09", 7}};
  s.week_claimed = {{"2026-03-09", 1}};
  s.event_count = {{"tet-2027", 5}};
  s.event_claimed = {{"tet-2027", 2}};
  s.tutorial_done = true;
  s.hub_intro_done = true;
  s.tips_seen = {"spray"};
  s.orders_done = 4;
  s.cleaner_xp = 321;
  s.player_name = "Bánh Bao";
  // The fraction must come back exactly equal from the text of the file, since Dict compares the
  // numbers without a tolerance.
  s.order_board = {Dict{{"id", "o0"}, {"zones", {"table"}}, {"hard", 1.27}}};
  s.order_serial = 9;
  s.furniture.push_back("studio_rug");
  s.studio = {{"studio_sofa", {{"x", 0.25}, {"y", 0.7}, {"flip", true}}}};
  s.owned_fskins = {"studio_sofa_nordic"};
  s.fskin = {{"studio_sofa", "nordic"}};
  s.owned_home = {"wall_nordic"};
  s.home_wall = "nordic";
  s.home_floor = "carpet";
  s.story_seen = 3;
  s.zen_runs = 6;
  s.sound_on = false;
  s.music_on = false;
  s.haptics_on = false;
  s.lang = "en";
  s.save();
  // Without this check a failed write would show up only as a long list of mismatched fields
  // below.
  ASSERT_TRUE(s.flush_saves());
  // The restart destroys the store that s refers to; only r may be used from here on.
  const GameState& r = start();
  EXPECT_EQ(r.coins, 1234);
  EXPECT_EQ(r.stars, (IntMap{{"level01", 3}, {"level04", 1}}));
  EXPECT_THAT(r.collection, ElementsAre("col_key", "col_stamp"));
  EXPECT_EQ(r.tool_level("uv"), 3);
  EXPECT_EQ(r.tool_level("cloth"), 1);
  EXPECT_THAT(r.owned_decor, ElementsAre("decor_vase"));
  EXPECT_THAT(r.owned_skins, ElementsAre("spray_sakura"));
  EXPECT_EQ(r.equipped_skins, (TextMap{{"spray", "sakura"}}));
  EXPECT_EQ(r.visit_claimed, 2);
  // The store is const here, so the lookups use at(), which throws on a lost key instead of adding
  // an empty entry.
  EXPECT_THAT(r.daily_done.at("2026-03-10"), ElementsAre("quick", "tidy"));
  EXPECT_EQ(r.week_count.at("2026-03-09"), 7);
  EXPECT_EQ(r.week_claimed.at("2026-03-09"), 1);
  EXPECT_EQ(r.event_count.at("tet-2027"), 5);
  EXPECT_EQ(r.event_claimed.at("tet-2027"), 2);
  EXPECT_TRUE(r.tutorial_done);
  EXPECT_TRUE(r.hub_intro_done);
  EXPECT_THAT(r.tips_seen, ElementsAre("spray"));
  EXPECT_EQ(r.orders_done, 4);
  EXPECT_EQ(r.cleaner_xp, 321);
  EXPECT_EQ(r.player_name, "Bánh Bao");
  ASSERT_EQ(r.order_board.size(), 1u);
  EXPECT_EQ(r.order_board[0], (Dict{{"id", "o0"}, {"zones", {"table"}}, {"hard", 1.27}}));
  EXPECT_EQ(r.order_serial, 9);
  EXPECT_THAT(r.furniture, ElementsAre("studio_sofa", "studio_plant", "studio_rug"));
  EXPECT_EQ(r.studio, (Dict{{"studio_sofa", {{"x", 0.25}, {"y", 0.7}, {"flip", true}}}}));
  EXPECT_THAT(r.owned_fskins, ElementsAre("studio_sofa_nordic"));
  EXPECT_EQ(r.fskin, (TextMap{{"studio_sofa", "nordic"}}));
  EXPECT_THAT(r.owned_home, ElementsAre("wall_nordic"));
  EXPECT_EQ(r.home_wall, "nordic");
  EXPECT_EQ(r.home_floor, "carpet");
  EXPECT_EQ(r.story_seen, 3);
  EXPECT_EQ(r.zen_runs, 6);
  EXPECT_FALSE(r.sound_on);
  EXPECT_FALSE(r.music_on);
  EXPECT_FALSE(r.haptics_on);
  EXPECT_EQ(r.lang, "en");
}

TEST_F(Store, UnreadableSaveFileIsKeptAsideUnderANewName) {
  std::vector<std::string> asides;
  // Neither text yields a single key: the first has its key before any section header, the second
  // has only a control byte for a value. A save with some readable keys is treated as damaged
  // instead and keeps them.
  for (const char* junk : {"coins=5\n", "[p]\ncoins=\x01\n"}) {
    // In the second round the first round's store still runs, but the read_save call at the end of
    // that round has flushed it, so it cannot overwrite the new junk.
    ASSERT_TRUE(user_dir::write_atomic(save_file(), junk));
    ::testing::internal::CaptureStderr();
    auto& s = start();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.coins, 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // The second round lists both set-aside files; skipping the known name keeps the first file
    // from being compared with the second junk.
    for (const auto& name : user_dir::list(dir))
      if (name.starts_with("save.cfg.unreadable") && std::find(asides.begin(), asides.end(), name) == asides.end()) {
        asides.push_back(name);
        EXPECT_THAT(err, HasSubstr(name));
        EXPECT_EQ(read_save(name), junk);
      }
  }
  EXPECT_EQ(asides.size(), 2u);  // the second broken file did not replace the first
  EXPECT_THAT(read_save(), HasSubstr("visit_days="));
}

TEST_F(Store, StoredValueOfTheWrongTypeTakesThatKeysDefaultOnly) {
  // Wrong entries inside a map or list cost only themselves: "level01" and "col_key" stay, "x" and
  // 7 go. The number 1 is not taken as true for tutorial_done, and lang=3 falls back to the
  // locale. The valid cleaner_xp and sound show that the keys around the bad ones still load.
  ASSERT_TRUE(user_dir::write_atomic(save_file(),
                                     "[p]\ncoins=\"lots\"\nstars={\"level01\":2,\"level02\":\"x\"}\ntools=[1]\n"
                                     "player_name=5\ncollection=[\"col_key\",7]\ntutorial_done=1\ncleaner_xp=40\n"
                                     "[s]\nsound=false\nlang=3\n"));
  auto& s = start();
  EXPECT_EQ(s.coins, 0);
  EXPECT_EQ(s.stars, (IntMap{{"level01", 2}}));
  EXPECT_EQ(s.tool_level("cloth"), 1);
  EXPECT_EQ(s.player_name, "");
  EXPECT_THAT(s.collection, ElementsAre("col_key"));
  EXPECT_FALSE(s.tutorial_done);
  EXPECT_EQ(s.cleaner_xp, 40);
  EXPECT_FALSE(s.sound_on);
  EXPECT_EQ(s.lang, "vi");
}

// A damaged save keeps every key that can be read; the original is copied aside untouched.
TEST_F(Store, DamagedSaveKeepsWhatCanBeReadAndCopiesTheOriginalAside) {
  using namespace std::string_literals;
  const std::string good = "[p]\ncoins=381\nstars={\"level01\":3}\n";
  struct Case {
    const char* name;
    std::string text;
    const char* dropped;  // the line reported
  };
  // The literal after \x7f is split because the E would otherwise be read as one more hex digit.
  // The NUL case needs the s suffix, as a plain literal would end at the first NUL. The 200
  // brackets are balanced, so only their depth is wrong.
  const Case cases[] = {
      {"truncated mid-line", good + "collection=[\"col_k", "line 4 "},
      {"junk appended", good + "\x7f" "ELF\x01\x02\x03\n", "line 4 "},
      {"bad UTF-8 in one value", "[p]\ncoins=381\nplayer_name=\"M\xffy\"\nstars={\"level01\":3}\n", "line 3 "},
      {"NUL bytes", "[p]\ncoins=381\n\0\0\0\nstars={\"level01\":3}\n"s, "line 3 "},
      {"one over-deep value", "[p]\ncoins=381\nstudio=" + std::string(200, '[') + std::string(200, ']') +
                                  "\nstars={\"level01\":3}\n", "line 3 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty folder each round lets the count of copies below expect exactly one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(user_dir::write_atomic(save_file(), c.text));
    ::testing::internal::CaptureStderr();
    auto& s = start();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.coins, 381);
    EXPECT_EQ(s.stars, (IntMap{{"level01", 3}}));
    EXPECT_THAT(err, HasSubstr(c.dropped));
    std::vector<std::string> asides;
    for (const auto& name : user_dir::list(dir))
      if (name.starts_with("save.cfg.damaged-")) asides.push_back(name);
    // Stops the test here, because the lines below read asides[0].
    ASSERT_EQ(asides.size(), 1u) << err;
    EXPECT_EQ(read_save(asides[0]), c.text);
    EXPECT_THAT(err, HasSubstr(asides[0]));
    EXPECT_THAT(read_save(), HasSubstr("coins=381"));  // the start's visit record wrote the salvage
  }
}

TEST_F(Store, CoinsFeatureGrantsOnceAndNeverLowers) {
  coins99999 = true;
  EXPECT_EQ(start().coins, 99999);
  EXPECT_THAT(read_save(), HasSubstr("coins99999=true"));
  // Spending below the granted amount must last: a grant repeated at the next start would bring
  // back 99999.
  gs->coins = 10;
  gs->save();
  EXPECT_EQ(start().coins, 10);  // the flag is on the file: no second grant

  // This file has no grant flag, so the feature applies, yet it only lifts coins up to 99999. The
  // 150000 is neither cut to that nor added to.
  remove_save();
  ASSERT_TRUE(user_dir::write_atomic(save_file(), "[p]\ncoins=150000\n"));
  EXPECT_EQ(start().coins, 150000);

  coins99999 = false;
  remove_save();
  EXPECT_EQ(start().coins, 0);
}

TEST_F(Store, TestRunsUseTheirOwnSaveFile) {
  const std::string player_file = "[p]\ncoins=5\n";
  // Each of these switches moves the store to save_test.cfg, so the player's file is neither read
  // (coins start at 0, not 5) nor changed by a byte, not even for the day's visit.
  for (const char* sw : {"--bot", "--probe", "--hub-shots", "--tutorial-probe", "--studio-shots", "--name-shots"}) {
    // Otherwise the coins=7 saved in the round before would be loaded and the check for 0 would
    // fail.
    remove_save("save_test.cfg");
    ASSERT_TRUE(user_dir::write_atomic(save_file(), player_file));
    auto& s = start({sw});
    EXPECT_EQ(s.coins, 0) << sw;
    s.coins = 7;
    s.save();
    EXPECT_EQ(read_save(), player_file) << sw;
    EXPECT_THAT(read_save("save_test.cfg"), HasSubstr("coins=7")) << sw;
  }
  // An ordinary switch stays on the player's file and finds its 5 coins.
  EXPECT_EQ(start({"--hub"}).coins, 5);
}

TEST_F(Store, FirstRunLastsUntilTheFirstStarNotTheName) {
  auto& s = start();
  s.player_name = "Mây";
  s.save();
  EXPECT_TRUE(start().is_first_run());
  gs->stars["level01"] = 2;
  EXPECT_FALSE(gs->is_first_run());
  gs->stars["level02"] = 99;  // a level counts at most 3
  // 2 from level01 plus 3, not 99, from level02.
  EXPECT_EQ(gs->total_stars(), 5);
}

TEST_F(Store, SettingsReachTheSoundEngineOnStartAndEverySave) {
  auto& s = start();
  std::vector<std::array<bool, 3>> seen;
  s.set_settings_hook([&](bool sound, bool music, bool haptics) { seen.push_back({sound, music, haptics}); });
  s.toggle_music();
  s.toggle_sound();
  s.toggle_haptics();
  // Four entries for three toggles: setting the hook calls it at once with the current settings,
  // then each toggle's save calls it again.
  const std::vector<std::array<bool, 3>> expected = {
      {true, true, true}, {true, false, true}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(seen, expected);
  EXPECT_THAT(start().music_on, false);
}

// The comfort settings start off, each toggle flips only its own and saves it at once.
TEST_F(Store, ComfortSettingsStartOffAndEachToggleIsSavedAtOnce) {
  // Member pointers pair each toggle with its field, so one loop can check that the other two
  // fields stay as they were.
  struct Case {
    void (GameState::*toggle)();
    bool GameState::*field;
  };
  const Case cases[] = {{&GameState::toggle_reduced_motion, &GameState::reduced_motion},
                        {&GameState::toggle_large_text, &GameState::large_text},
                        {&GameState::toggle_left_handed, &GameState::left_handed}};
  for (const Case& c : cases) {
    auto& s = start();
    for (const Case& o : cases) EXPECT_FALSE(s.*o.field);
    (s.*c.toggle)();
    // There is no save() call before this restart, so the changed value can be on the file only if
    // the toggle saved it.
    const GameState& r = start();
    for (const Case& o : cases) EXPECT_EQ(r.*o.field, o.field == c.field);
    // The next round expects all three off again. This store started on a day already recorded and
    // has nothing waiting to be written, so the file stays gone.
    fs::remove(r.SAVE_PATH);
  }
}

TEST_F(Store, OneShotFlagIsWrittenAtOnceWithTheValuesOfTheLastSave) {
  auto& s = start();
  EXPECT_FALSE(s.seen("studio_hint"));
  s.coins = 500;  // not saved
  s.set_seen("studio_hint");
  EXPECT_TRUE(s.seen("studio_hint"));
  // The flag went to the file together with the coins of the last save, the 0 from the first
  // visit. The unsaved 500 is lost, so set_seen is no substitute for save().
  auto& r = start();
  EXPECT_TRUE(r.seen("studio_hint"));
  EXPECT_FALSE(r.seen("whats_new_3"));
  EXPECT_EQ(r.coins, 0);
}

TEST_F(Store, TodayDictSplitsTheDate) {
  // The parts are numbers, not text: "02" becomes 2.
  EXPECT_EQ(start({"--date=2027-02-06"})._today_dict(), (Dict{{"year", 2027}, {"month", 2}, {"day", 6}}));
}

}  // namespace
}  // namespace mopli::test
