// The album "Sưu tập kỷ vật": every collectible of the game in a grid, found ones framed in
// gold and the rest as dark shapes, and a card below that tells the story of a pressed tile.
#include "hub/album_model.h"
#include "hub/hub_screen.h"
#include "hub/sheet_tile.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr int ALBUM_COLUMNS = 4;
constexpr float ALBUM_GAP = 12;
// With four columns and three gaps of 12, a row takes 4 * 150 + 3 * 12 = 636.
constexpr Vec2 ALBUM_TILE{150, 160};
constexpr float ALBUM_PICTURE = 96, STORY_PICTURE = 90;
constexpr Color UNFOUND_FILL = Color::hex(0xEFE8DC);
constexpr Color UNFOUND_SHAPE{0.25f, 0.22f, 0.2f, 0.35f};  // only a dark shape shows

}  // namespace

void HubScreen::_open_album() {
  Column& content = _sheet("Sưu tập kỷ vật");
  _story_section(content);
  const AlbumView v = album_view(sv_.state);
  content.add(UIKit::label(v.line, 24, UIKit::INK_SOFT, 1)).set_wrap(true);

  auto& grid = content.add<Grid>(ALBUM_COLUMNS, ALBUM_GAP, ALBUM_GAP);
  grid.layout.h_align = Align::Center;
  for (const AlbumTile& t : v.tiles) {
    // The frame colour and the fill both depend on the found state, while the edge stays 3 wide.
    const TileLook look = t.found ? TileLook{UIKit::CARD, UIKit::GOLD, 3} : TileLook{UNFOUND_FILL, UIKit::BORDER, 3};
    Column* col = nullptr;
    Button& tile = add_tile(grid, ALBUM_TILE, look, &col);
    tile.name = "album_" + t.id;
    auto& pic = col->add(UIKit::icon(picture_texture(t.picture), ALBUM_PICTURE));
    if (!t.found) pic.modulate = UNFOUND_SHAPE;
    add_tile_line(*col, t.name, 18, UIKit::INK, t.found ? 3 : 2);
    // The id is copied into the handler because t belongs to v, which is gone by the time a press
    // comes.
    tile.pressed.connect(
        [this, id = t.id] {
          _tap();
          _show_album_story(id);
        },
        this);
    parts_.album_tiles.emplace_back(t.id, &tile);
  }
  _album_story_card(content);
}

void HubScreen::_album_story_card(Column& content) {
  const AlbumStory prompt = album_prompt(sv_.state);
  Row& row = _card(content);
  // _card hands back the row inside the card; its parent is the widget that _show_album_story
  // scrolls to.
  parts_.album_story_card = dynamic_cast<Widget*>(row.parent());
  auto& pic = row.add(UIKit::icon(nullptr, STORY_PICTURE));
  pic.layout.v_align = Align::Center;
  parts_.album_story_pic = &pic;
  Column& text = _text_col(row, prompt.title, prompt.text);
  // Relies on _text_col adding the title first and the text second. _show_album_story writes
  // through both pointers, so a change of order there must be followed here.
  parts_.album_story_title = dynamic_cast<Label*>(text.children()[0].get());
  parts_.album_story_text = dynamic_cast<Label*>(text.children()[1].get());
}

void HubScreen::_show_album_story(const std::string& id) {
  // One test covers all four card pointers, since _album_story_card sets them together.
  if (!parts_.album_story_pic) return;
  const AlbumStory s = album_story(sv_.state, id);
  // An empty name clears the texture, so pressing an unfound tile after a found one does not leave
  // the earlier picture standing.
  parts_.album_story_pic->texture = s.picture.empty() ? nullptr : picture_texture(s.picture);
  parts_.album_story_title->set_text(s.title);
  parts_.album_story_text->set_text(s.text);
  _scroll_to_show(*parts_.album_story_card);
}

}  // namespace mopli
