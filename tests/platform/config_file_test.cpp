#include "platform/config_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/user_dir.h"

namespace mopli {
namespace {

TEST(ConfigFile, EveryKindOfValueReadsBackExactly) {
  const Dict values[] = {
      0,
      -1,
      std::numeric_limits<int64_t>::max(),
      std::numeric_limits<int64_t>::min(),
      true,
      false,
      "",
      "Bà Mai = \"bà\" [p]\nsecond line\ttab",
      0.1,
      1e-300,
      1.2345678901234567,
      Dict::array(),
      Dict::object(),
      Dict::parse(R"([1, "a", [true, {"x": null}], -2.5])"),
      Dict::parse(R"({"a=b": 1, "[s]": {"": [], "ngày": "2026-03-10"}, "z": {"y": {"x": 1}}})"),
      nullptr,
  };
  ConfigFile cfg;
  int i = 0;
  for (const auto& v : values) ASSERT_TRUE(cfg.set("p", "k" + std::to_string(i++), v));
  auto back = ConfigFile::parse(cfg.text());
  ASSERT_TRUE(back);
  i = 0;
  for (const auto& v : values) {
    const Dict* got = back->get("p", "k" + std::to_string(i++));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, v) << v.dump();
    EXPECT_EQ(got->dump(), v.dump());  // reals stay reals, integers integers
  }
}

// A value set again is written as last set, even where JSON's equality calls the two equal.
TEST(ConfigFile, AValueSetAgainIsWrittenAsLastSet) {
  struct Case {
    Dict first, then;
  };
  const Case cases[] = {
      {1, 1.0},
      {1.0, 1},
      {0.0, -0.0},
      {Dict::array({1, 2}), Dict::array({1, 2.0})},
      {Dict::parse(R"({"a":1,"b":2})"), Dict::parse(R"({"b":2,"a":1})")},
      {"x", "y"},
      {Dict::array({true}), Dict::array({true})},
  };
  for (const Case& c : cases) {
    ConfigFile cfg;
    cfg.set("s", "k", c.first);
    (void)cfg.text();  // the first value written once
    cfg.set("s", "k", c.then);
    auto back = ConfigFile::parse(cfg.text());
    ASSERT_TRUE(back) << c.then.dump();
    EXPECT_EQ(back->get("s", "k")->dump(), c.then.dump()) << c.first.dump() << " then " << c.then.dump();
  }
}

TEST(ConfigFile, KeepsTheOrderOfSectionsAndKeys) {
  ConfigFile cfg;
  cfg.set("s", "b", 1);
  cfg.set("p", "z", 1);
  cfg.set("s", "a", 2);
  cfg.set("s", "b", 3);  // replacing keeps the place
  auto back = ConfigFile::parse(cfg.text());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sections(), (std::vector<std::string>{"s", "p"}));
  EXPECT_EQ(back->keys("s"), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(*back->get("s", "b"), 3);
  EXPECT_EQ(back->get("s", "missing"), nullptr);
  EXPECT_EQ(back->get("missing", "b"), nullptr);
}

TEST(ConfigFile, RefusesNamesThatWouldNotReadBack) {
  ConfigFile cfg;
  for (const char* bad : {"", "a b", "a=b", "[p]", "ngày", "a\nb"}) {
    EXPECT_FALSE(cfg.set(bad, "k", 1)) << bad;
    EXPECT_FALSE(cfg.set("p", bad, 1)) << bad;
  }
  EXPECT_TRUE(cfg.set("seen", "hub_2026-03-10", true));
  EXPECT_EQ(cfg.sections(), (std::vector<std::string>{"seen"}));
}

TEST(ConfigFile, MalformedTextIsRefusedWhole) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  const std::string cases[] = {
      "coins=1\n",            // key outside any section
      "[p]\ncoins\n",         // no value
      "[p]\ncoins=\n",        // empty value
      "[p]\ncoins={\n",       // broken JSON
      "[p]\ncoins=1 2\n",     // trailing garbage
      "[bad name]\nk=1\n",    //
      "[]\n",                 //
      "[p\nk=1\n",            //
      "[p]\nbad key=1\n",     //
      "[p]\nk=\"\xff\"\n",    // not UTF-8
      "[p]\nk=" + deep + "\n",
  };
  for (const auto& text : cases) EXPECT_FALSE(ConfigFile::parse(text)) << text;
}

// A save that cannot be read whole keeps every line that can: the cases a damaged file shows.
TEST(ConfigFile, SalvageDropsOnlyTheLinesItCannotRead) {
  using namespace std::string_literals;
  const std::string head = "[p]\ncoins=381\nstars={\"level01\":3}\n";
  const std::string kept = "[p]\ncoins=381\nstars={\"level01\":3}\n\n";
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case {
    const char* name;
    std::string text;
    std::string kept;  // the salvaged file as it is written back
    std::vector<size_t> dropped;
  };
  const Case cases[] = {
      {"truncated mid-line", head + "[s]\nsound=false\nlang=\"e", kept + "[s]\nsound=false\n\n", {6}},
      {"junk appended", head + "\x7f" "ELF\x02\x01\n{{{{\n\n%%%=\n", kept, {4, 5, 7}},
      {"bad UTF-8 in one value", "[p]\ncoins=381\nplayer_name=\"M\xffy\"\nstars={\"level01\":3}\n", kept, {3}},
      {"NUL bytes", "[p]\ncoins=381\n\0\0\0\0\nplayer_name=\"M\0y\"\nstars={\"level01\":3}\n"s, kept, {3, 4}},
      {"one over-deep value", "[p]\ncoins=381\nstudio=" + deep + "\nstars={\"level01\":3}\n", kept, {3}},
      {"broken section line", head + "[bad section\nk=1\nm=2\n[s]\nsound=false\n", kept + "[s]\nsound=false\n\n",
       {4, 5, 6}},
      {"key before any section", "coins=5\n" + head, kept, {1}},
  };
  for (const auto& c : cases) {
    ConfigFile::Salvage s = ConfigFile::salvage(c.text);
    EXPECT_EQ(s.cfg.text(), c.kept) << c.name;
    EXPECT_EQ(s.dropped, c.dropped) << c.name;
    EXPECT_FALSE(ConfigFile::parse(c.text)) << c.name;  // the strict reading still refuses it
  }
}

TEST(ConfigFile, LoadKeepsADamagedFilesReadablePartAndReportsTheRest) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(std::getenv("MOPLI_DATA_DIR")) / ("config_damaged_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "c.cfg").string();
  const std::string text = "[p]\ncoins=381\nstars={\"lev";
  ASSERT_TRUE(user_dir::write_atomic(path, text));
  ConfigFile cfg;
  ConfigFile::LoadReport report;
  EXPECT_EQ(cfg.load(path, &report), ConfigFile::Load::damaged);
  EXPECT_EQ(*cfg.get("p", "coins"), 381);
  EXPECT_EQ(report.dropped, std::vector<size_t>{3});
  EXPECT_EQ(report.original, text);

  // Nothing readable at all, or a file that is too large, is unreadable.
  ASSERT_TRUE(user_dir::write_atomic(path, "[p]\ncoins=\x01\n"));
  EXPECT_EQ(cfg.load(path, &report), ConfigFile::Load::unreadable);
  ASSERT_TRUE(user_dir::write_atomic(path, "[p]\n" + std::string(ConfigFile::MAX_BYTES, '\n')));
  EXPECT_EQ(cfg.load(path, &report), ConfigFile::Load::unreadable);
  EXPECT_EQ(report.problem, "too large");
  fs::remove_all(dir);
}

// Many keys in one section, and many in one value, read back in the order written; reading
// them once searched every key on every insert.
TEST(ConfigFile, ManyKeysReadBackInOrder) {
  ConfigFile cfg;
  std::string stars = "{";
  for (int i = 0; i < 20000; ++i) {
    cfg.set("p", "k" + std::to_string(i), i);
    stars += (i ? ",\"level" : "\"level") + std::to_string(i) + "\":" + std::to_string(i % 3 + 1);
  }
  cfg.set("p", "stars", *read_json(stars + "}"));
  auto back = ConfigFile::parse(cfg.text());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, cfg);
  EXPECT_EQ(back->keys("p").back(), "stars");
  EXPECT_EQ(back->get("p", "stars")->begin().key(), "level0");
  back->erase("p", "k0");
  EXPECT_EQ(back->get("p", "k0"), nullptr);
  EXPECT_EQ(*back->get("p", "k19999"), 19999);
}

TEST(ConfigFile, ToleratesBlankLinesAndWindowsLineEnds) {
  auto cfg = ConfigFile::parse("\r\n[p]\r\n\r\ncoins=5\r\nname=\"Mây\"\r\n\n[s]\nsound=false");
  ASSERT_TRUE(cfg);
  EXPECT_EQ(*cfg->get("p", "coins"), 5);
  EXPECT_EQ(*cfg->get("p", "name"), "Mây");
  EXPECT_EQ(*cfg->get("s", "sound"), false);
  EXPECT_TRUE(ConfigFile::parse(""));
}

TEST(ConfigFile, LoadTellsMissingFromUnreadable) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(std::getenv("MOPLI_DATA_DIR")) / ("config_file_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "c.cfg").string();
  ConfigFile cfg;
  EXPECT_EQ(cfg.load(path), ConfigFile::Load::missing);
  cfg.set("p", "coins", 12);
  ASSERT_TRUE(cfg.save(path));
  ConfigFile other;
  EXPECT_EQ(other.load(path), ConfigFile::Load::ok);
  EXPECT_EQ(other, cfg);
  ASSERT_TRUE(user_dir::write_atomic(path, "[p]\ncoins=\n"));
  EXPECT_EQ(other.load(path), ConfigFile::Load::unreadable);
  EXPECT_TRUE(other.sections().empty());
  EXPECT_EQ(other.load(dir.string()), ConfigFile::Load::unreadable);  // a folder is no file
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mopli
