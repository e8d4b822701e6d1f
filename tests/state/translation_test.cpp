// Every text of the catalogue has its English in the packaged table, with its placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/game_state.h"

namespace mopli {
namespace {

// Gathers views into the static tables without copying the texts. A table that is not walked here
// has its missing translations go unnoticed, so a new one with player texts needs its own line.
std::vector<std::string_view> catalogue_texts() {
  std::vector<std::string_view> t;
  for (const auto& e : GameState::LEVELS) t.push_back(e.name);
  for (const auto& e : GameState::REGIONS) t.push_back(e.name);
  for (const auto& e : GameState::HOUSES) t.insert(t.end(), {e.name, e.owner_name, e.story});
  for (const auto& e : GameState::COLLECTIBLES) t.insert(t.end(), {e.name, e.story});
  for (const auto& e : GameState::DECOR) t.push_back(e.name);
  for (const auto& e : GameState::EVENTS) t.push_back(e.name);
  for (const auto& e : GameState::TOOL_NAMES) t.push_back(e.name);
  for (const auto& e : GameState::SKIN_STYLES) t.push_back(e.name);
  for (const auto& e : GameState::FURNITURE) t.push_back(e.name);
  for (const auto& e : GameState::FURN_THEMES) t.push_back(e.name);
  for (const auto& e : GameState::HOME_WALLS) t.push_back(e.name);
  for (const auto& e : GameState::HOME_FLOORS) t.push_back(e.name);
  for (const auto& e : GameState::STORY) t.insert(t.end(), {e.title, e.text});
  // An empty bonus text is skipped, or the table would need an entry for "".
  for (const auto& e : GameState::ORDER_BONUS)
    if (!e.text.empty()) t.push_back(e.text);
  for (const auto& e : GameState::ORDER_LINES) t.insert(t.end(), e.lines.begin(), e.lines.end());
  t.insert(t.end(), GameState::ORDER_THANKS.begin(), GameState::ORDER_THANKS.end());
  for (const auto& e : GameState::TITLES) t.push_back(e.title);
  return t;
}

// Returns the %s and %d marks in order: "Ra mắt ngày %s/%s" gives "%s%s". Comparing these strings
// catches a lost, added or swapped mark.
std::string placeholders(std::string_view s) {
  std::string out;
  // Written as i + 1 < size because size - 1 would wrap around on an empty text.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == '%' && (s[i + 1] == 's' || s[i + 1] == 'd')) out += s.substr(i, 2);
  return out;
}

TEST(Translations, EveryCatalogueTextHasEnglishWithItsPlaceholders) {
  // Three steps up from this source file lead to the project root, so this reads the packaged
  // table, not the tests' fixture.
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content/i18n/en.json";
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  Dict table = parse_json(ss.str());
  ASSERT_TRUE(table.is_object()) << path;
  auto texts = catalogue_texts();
  for (std::string_view rule_text : {"Ra mắt ngày %s/%s", "Dọn nhanh: %s", "%s · khoảng 1 phút", "Bí ẩn: %s",
                                     "Có thứ gì đó bị giấu ở đây…", "Thử thách: %s", "Dọn mà không cần gợi ý nào", "Bạn"})
    texts.push_back(rule_text);
  for (auto vi : texts) {
    auto it = table.find(std::string(vi));
    // Ends the test at the first missing text, since the iterator is dereferenced next; differing
    // placeholders are all reported.
    ASSERT_NE(it, table.end()) << vi;
    ASSERT_TRUE(it->is_string()) << vi;
    EXPECT_EQ(placeholders(it->get<std::string>()), placeholders(vi)) << vi;
  }
}

}  // namespace
}  // namespace mopli
