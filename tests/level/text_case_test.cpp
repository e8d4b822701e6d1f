// Letter case of Vietnamese texts in hints.
#include "level/text_case.h"

#include <gtest/gtest.h>

namespace mopli {
namespace {

TEST(TextCase, FirstLetterUpAndWholeTextDown) {
  struct Case {
    const char *text, *upper_first, *lower;
  } cases[] = {
      {"bụi mịn", "Bụi mịn", "bụi mịn"},
      {"đĩa bẩn", "Đĩa bẩn", "đĩa bẩn"},
      {"ướt sũng", "Ướt sũng", "ướt sũng"},
      {"ơi", "Ơi", "ơi"},
      {"ấm Trà", "Ấm Trà", "ấm trà"},
      {"Thùng Rác", "Thùng Rác", "thùng rác"},
      {"ĐÈN UV", "ĐÈN UV", "đèn uv"},
      {"ỐC ĐẢO", "ỐC ĐẢO", "ốc đảo"},
      {"3 vết", "3 vết", "3 vết"},
      {"", "", ""},
      {"\xC3", "\xC3", "\xC3"},                  // a cut-off sequence is kept byte for byte
      {"\x80x\xE1\xBA", "\x80x\xE1\xBA", "\x80x\xE1\xBA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upper_first(c.text), c.upper_first) << c.text;
    EXPECT_EQ(lower_text(c.text), c.lower) << c.text;
  }
}

}  // namespace
}  // namespace mopli
