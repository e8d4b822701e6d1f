#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace mopli {
namespace {

// Objects past the hash index's threshold read the same as small ones.
std::string object_of(int keys, const std::string& extra) {
  std::string s = "{";
  for (int i = 0; i < keys; ++i) s += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  return s + extra + "}";
}

TEST(Json, ReadsLikeTheLibraryParserAndKeepsKeyOrder) {
  const char* texts[] = {
      R"({"b": 1, "a": [true, null, -2.5, "x", {"z": {}, "y": []}], "c": 18446744073709551615})",
      R"([1, [2, [3, [4]]], {"": ""}])",
      R"("ngày")",
      "42",
  };
  for (const char* t : texts) {
    auto v = read_json(t);
    ASSERT_TRUE(v) << t;
    EXPECT_EQ(v->dump(), Dict::parse(t).dump()) << t;
  }
  EXPECT_EQ(read_json(object_of(40, "\"last\": 1"))->dump(), Dict::parse(object_of(40, "\"last\": 1")).dump());
}

TEST(Json, RepeatedKeyKeepsItsFirstPlaceAndTakesItsLastValue) {
  for (int keys : {2, 40}) {  // below and above the index threshold
    const std::string text = object_of(keys, "\"k1\": \"again\", \"end\": 0");
    auto v = read_json(text);
    ASSERT_TRUE(v) << keys;
    EXPECT_EQ(v->size(), static_cast<size_t>(keys) + 1) << keys;
    EXPECT_EQ((*v)["k1"], "again") << keys;
    EXPECT_EQ(std::next(v->begin())->get<std::string>(), "again") << keys;  // still second
    EXPECT_EQ(v->dump(), Dict::parse(text).dump()) << keys;
  }
}

TEST(Json, RefusesMalformedTextAndNestingBeyondTheDepth) {
  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "1 2", "\"\xff\"", "[1e999]", "nul"}) {
    EXPECT_FALSE(read_json(bad)) << bad;
    EXPECT_TRUE(parse_json(bad).is_discarded()) << bad;
  }
  auto nest = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  EXPECT_TRUE(read_json(nest(64), 64));
  EXPECT_FALSE(read_json(nest(65), 64));
  EXPECT_TRUE(read_json(nest(1000)));  // no limit asked for
}

}  // namespace
}  // namespace mopli
