// Bà Mai's letters: the story box by keepsakes found, the new-chapter popup and when it is
// due, and the chapters seen as the save file keeps them.
#include <gtest/gtest.h>

#include <algorithm>

#include "hub/story_model.h"
#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"

namespace mopli::test {
namespace {

// The first n keepsakes of the catalogue (neither event prizes nor the story item).
TextList keepsakes(size_t n) {
  TextList out;
  for (const auto& c : GameState::COLLECTIBLES)
    if (c.event.empty() && !c.story_item && out.size() < n) out.emplace_back(c.id);
  return out;
}

class StoryTest : public HubTest {
 protected:
  std::vector<std::string> headings(const StoryBox& b) {
    std::vector<std::string> out;
    for (const auto& l : b.letters) out.push_back(l.heading);
    return out;
  }
};

TEST_F(StoryTest, TheBoxShowsTheOpenChaptersAndWhatTheNextOneNeeds) {
  struct Case {
    size_t found;
    bool attic_starred;
    std::string progress;
    size_t open;
    std::string last_heading, last_text;
  };
  const Case cases[] = {
      {0, false, "0/7", 0, "Chương 1 · ???", "Tìm thêm 2 kỷ vật để đọc."},
      {3, false, "1/7", 1, "Chương 2 · ???", "Tìm thêm 1 kỷ vật để đọc."},
      {13, false, "5/7", 5, "Chương 6 · ???", "Tìm thêm 1 kỷ vật để đọc."},
      {16, false, "6/7", 6, "Chương 7 · ???", "Dọn xong Gác mái nhà bà Mai để đọc chương cuối."},
      {14, true, "7/7", 7, "Chương 7: Giai điệu năm xưa", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    gs->collection = keepsakes(c.found);
    gs->collection.push_back("col_xmas_ornament");  // an event prize opens nothing
    gs->stars.clear();
    if (c.attic_starred) set_stars("level17", 1);
    const StoryBox b = StoryModel(*gs).box();
    EXPECT_EQ(b.progress, "Mỗi kỷ vật mở thêm câu chuyện · " + c.progress + " chương");
    const size_t closed = c.open < GameState::STORY.size() ? 1 : 0;
    ASSERT_EQ(b.letters.size(), c.open + closed);
    for (size_t i = 0; i < c.open; ++i) {
      EXPECT_TRUE(b.letters[i].open);
      EXPECT_EQ(b.letters[i].text, GameState::STORY[i].text);
    }
    EXPECT_EQ(b.letters.back().heading, c.last_heading);
    if (closed) {
      EXPECT_EQ(b.letters.back().text, c.last_text);
    }
  }
  EXPECT_EQ(headings(StoryModel(*gs).box())[0], "Chương 1: Lá thư không gửi");
  gs->set_lang("en");
  EXPECT_EQ(headings(StoryModel(*gs).box())[0], "Chapter 1: The Unsent Letter");
}

// With chapters 1 to 3 opened since the last visit the popup shows the third only, records
// all three as seen in the save file, hides the album badge and leads to the album.
TEST_F(StoryTest, ThePopupShowsTheNewestChapterOnceAndLeadsToTheAlbum) {
  gs->collection = keepsakes(7);
  gs->story_seen = 0;
  enter();  // the new chapter opens by itself
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::story_popup);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Chương mới!");
  const auto shown = texts(*parts().sheet_content);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Lá thư của bà Mai · Chương 3"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(GameState::STORY[2].text)), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(GameState::STORY[1].text)), 0);
  EXPECT_EQ(reload()->story_seen, 3);
  EXPECT_FALSE(model().story_popup_due());
  EXPECT_FALSE(parts().album_badge->visible);

  ASSERT_NE(parts().story_album, nullptr);
  tap(*parts().story_album);
  settle();
  EXPECT_EQ(model().sheet(), HubSheet::album);

  // The next entry finds nothing new; another keepsake that opens chapter 4 makes it due again.
  enter();
  EXPECT_FALSE(model().story_popup_due());
  EXPECT_FALSE(parts().album_badge->visible);
  gs->collection = keepsakes(10);
  EXPECT_TRUE(model().story_popup_due());
}

TEST_F(StoryTest, TheLettersSheetRecordsWhatItShowsAndNeverLowersTheCount) {
  enter();
  gs->collection = keepsakes(4);  // found since the hub was entered
  model().open(HubSheet::story);
  settle();
  EXPECT_EQ(parts().sheet_title->shown_text(), "Lá thư của bà Mai");
  const auto shown = texts(*parts().sheet_content);
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), "Chương 2: Chuyến tàu năm ấy") != shown.end());
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), "Chương 3 · ???") != shown.end());
  EXPECT_EQ(reload()->story_seen, 2);
  EXPECT_FALSE(parts().album_badge->visible);

  // A save that has seen more than is open (bad input) keeps its count.
  gs->story_seen = 9;
  gs->save();
  model().open(HubSheet::story);
  settle();
  EXPECT_EQ(reload()->story_seen, 9);
}

}  // namespace
}  // namespace mopli::test
