#pragma once
// The album without a screen: every collectible of the game in catalogue order, found or not,
// the line that counts them, and the story a tile tells when pressed. Texts come out
// translated, placeholders filled.
#include <string>
#include <string_view>
#include <vector>

namespace mopli {

class GameState;

struct AlbumTile {
  std::string id, picture, name;  // name: "???" until found
  bool found = false;
};

struct AlbumView {
  std::string line;  // "Tìm thấy %d / %d · ..."
  std::vector<AlbumTile> tiles;
};

// What the story card shows; picture "" when it shows none.
struct AlbumStory {
  std::string picture, title, text;
};

// Ids in the collection that the catalogue does not know are neither shown nor counted.
AlbumView album_view(const GameState& gs);
// The story card's text before any tile is pressed.
AlbumStory album_prompt(const GameState& gs);
// The story of a tile: its picture, name and story when found, else "Chưa tìm thấy".
AlbumStory album_story(const GameState& gs, std::string_view id);

}  // namespace mopli
