#include "platform/switches.h"

#include <gtest/gtest.h>

using mopli::Switches;

TEST(Switches, ExactAndPrefixMatching) {
  Switches s({"--hub", "--bot-level=level05", "--hubx"});
  EXPECT_TRUE(s.has("--hub"));
  EXPECT_FALSE(s.has("--hu"));
  EXPECT_FALSE(s.has("--bot"));  // "--bot-level=..." is not the exact switch "--bot"
  EXPECT_EQ(s.value("--bot-level="), "level05");
  EXPECT_FALSE(s.value("--bot-out=").has_value());
}

TEST(Switches, LastValueCountsExceptFirstWinsSwitches) {
  Switches s({"--lang=en", "--date=2026-01-02", "--event=tet", "--fake-cutout=80,40", "--lang=vi",
              "--date=2027-05-05", "--event=xmas", "--fake-cutout=10", "--bot-level=level02",
              "--bot-level=level03"});
  EXPECT_EQ(s.value("--lang="), "vi");
  EXPECT_EQ(s.value("--bot-level="), "level03");
  EXPECT_EQ(s.value("--date="), "2026-01-02");
  EXPECT_EQ(s.value("--event="), "tet");
  EXPECT_EQ(s.value("--fake-cutout="), "80,40");
}

TEST(Switches, SeparatorKeepsOnlyTheProgramsArguments) {
  Switches s({"--hub", "--", "--studio"});
  EXPECT_FALSE(s.has("--hub"));
  EXPECT_TRUE(s.has("--studio"));
  EXPECT_EQ(s.args().size(), 1u);
}

TEST(Switches, TestSaveAndTestRun) {
  struct Case {
    std::vector<std::string> args;
    bool test_save;
    bool test_run;
  };
  const Case cases[] = {
      {{}, false, false},
      {{"--bot"}, true, true},
      {{"--bot-level=level02"}, false, true},
      {{"--hub"}, false, true},
      {{"--studio"}, false, true},
      {{"--name-shots"}, true, true},
      {{"--studio-shots"}, true, true},
      {{"--perf"}, false, false},
      {{"--hub-shots"}, true, true},
  };
  for (const auto& c : cases) {
    Switches s(c.args);
    EXPECT_EQ(s.uses_test_save(), c.test_save) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(s.is_test_run(), c.test_run) << (c.args.empty() ? "" : c.args[0]);
  }
}
