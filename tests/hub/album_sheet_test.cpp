// The album: every collectible found or not, the count line, and the story card that a tile
// fills, over the model and through real taps on the hub.
#include <gtest/gtest.h>

#include "hub/album_model.h"
#include "hub_helpers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_area.h"

namespace mopli::test {
namespace {

using AlbumTest = HubTest;

const Picture* first_picture(const Node& n) {
  if (auto* p = dynamic_cast<const Picture*>(&n)) return p;
  for (const auto& c : n.children())
    if (const Picture* p = first_picture(*c)) return p;
  return nullptr;
}

TEST_F(AlbumTest, FoundAndUnfoundTilesTheCountAndTheirStories) {
  // An id the catalogue does not know is kept in the save but neither shown nor counted.
  gs->collection = {"col_key", "col_from_an_old_patch"};
  const AlbumView v = album_view(*gs);
  ASSERT_EQ(v.tiles.size(), GameState::COLLECTIBLES.size());
  EXPECT_EQ(v.line, "Tìm thấy 1 / " + std::to_string(GameState::COLLECTIBLES.size()) +
                        " · Kỷ vật nằm dưới đồ vật khi bạn dọn dẹp.");
  EXPECT_EQ(v.tiles[0].id, "col_key");
  EXPECT_TRUE(v.tiles[0].found);
  EXPECT_EQ(v.tiles[0].name, "Chìa khóa đồng");
  EXPECT_FALSE(v.tiles[1].found);
  EXPECT_EQ(v.tiles[1].name, "???");
  EXPECT_EQ(v.tiles[1].picture, v.tiles[1].id);  // drawn as a dark shape

  struct Case {
    std::string id, picture, title;
  };
  const Case cases[] = {{"col_key", "col_key", "Chìa khóa đồng"},
                        {std::string(v.tiles[1].id), "", "Chưa tìm thấy"},
                        {"col_from_an_old_patch", "", "Chưa tìm thấy"}};
  for (const Case& c : cases) {
    AlbumStory s = album_story(*gs, c.id);
    EXPECT_EQ(s.picture, c.picture) << c.id;
    EXPECT_EQ(s.title, c.title) << c.id;
  }
  EXPECT_EQ(album_story(*gs, v.tiles[1].id).text, "Có thể nó đang nằm dưới một món đồ nào đó…");
  EXPECT_NE(album_story(*gs, "col_key").text.find("Ông Phúc"), std::string::npos);
  EXPECT_EQ(gs->collection.size(), 2u);
}

TEST_F(AlbumTest, TheAlbumTabShowsTheTilesAndATapTellsTheStory) {
  gs->collection = {"col_key"};
  enter();
  model().press_tab(HubTab::album);
  settle();
  EXPECT_EQ(parts().sheet_title->shown_text(), "Sưu tập kỷ vật");
  ASSERT_EQ(parts().album_tiles.size(), GameState::COLLECTIBLES.size());
  EXPECT_EQ(parts().album_story_title->shown_text(), "Chạm vào một kỷ vật");
  const Button& found = *parts().album_tiles[0].second;
  const Button& unfound = *parts().album_tiles[1].second;
  EXPECT_EQ(texts(unfound), std::vector<std::string>{"???"});
  EXPECT_FLOAT_EQ(first_picture(unfound)->modulate.a, 0.35f);
  EXPECT_FLOAT_EQ(first_picture(found)->modulate.a, 1.0f);

  tap(unfound);
  EXPECT_EQ(parts().album_story_title->shown_text(), "Chưa tìm thấy");
  EXPECT_EQ(parts().album_story_pic->texture, nullptr);
  tap(found);
  EXPECT_EQ(parts().album_story_title->shown_text(), "Chìa khóa đồng");
  EXPECT_NE(parts().album_story_pic->texture, nullptr);
}

bool inside(const Rect2& r, const Rect2& view) {
  return r.pos.y >= view.pos.y - 0.5f && r.end().y <= view.end().y + 0.5f;
}

// The story card lies below the grid, beyond the sheet's bottom: a tap brings it into view.
TEST_F(AlbumTest, ATapScrollsTheStoryCardIntoView) {
  gs->collection = {"col_key"};
  enter();
  model().press_tab(HubTab::album);
  settle();
  const ScrollArea& scroll = *parts().sheet_scroll;
  ASSERT_FALSE(inside(parts().album_story_card->screen_rect(), scroll.screen_rect()));
  tap(*parts().album_tiles[0].second);
  settle();
  EXPECT_EQ(parts().album_story_title->shown_text(), "Chìa khóa đồng");
  EXPECT_TRUE(inside(parts().album_story_card->screen_rect(), scroll.screen_rect()));
  const float shown_at = scroll.scroll_offset().y;
  tap(*parts().album_tiles.back().second);  // the card is in view already: the list goes no further
  settle();
  EXPECT_EQ(parts().album_story_title->shown_text(), "Chưa tìm thấy");
  EXPECT_LE(scroll.scroll_offset().y, shown_at);  // a shorter story makes the list a little shorter
  EXPECT_TRUE(inside(parts().album_story_card->screen_rect(), scroll.screen_rect()));

  model().close_sheet();
  model().press_tab(HubTab::album);
  settle();
  tap(*parts().album_tiles[0].second);
  model().close_sheet();  // closed before the glide starts: nothing is left to move
  settle();
  EXPECT_EQ(parts().sheet_scroll, nullptr);
}

}  // namespace
}  // namespace mopli::test
