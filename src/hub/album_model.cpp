/*
 * Builds the album's texts and tiles from the game state. Tiles and stories go through the same
 * found test, so both give the same answer for an id while the collection stays unchanged.
 */
#include "hub/album_model.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

bool found(const GameState& gs, std::string_view id) {
  return std::find(gs.collection.begin(), gs.collection.end(), id) != gs.collection.end();
}

}  // namespace

AlbumView album_view(const GameState& gs) {
  AlbumView v;
  size_t n = 0;
  for (const CollectibleEntry& c : GameState::COLLECTIBLES) {
    AlbumTile t{std::string(c.id), std::string(c.id), "", found(gs, c.id)};
    t.name = t.found ? gs.T(c.name) : "???";
    // Counts catalogue entries, not the collection's size, so an id held twice there still counts
    // once.
    n += t.found;
    v.tiles.push_back(std::move(t));
  }
  v.line = fill_text(gs.T("Tìm thấy %d / %d · Kỷ vật nằm dưới đồ vật khi bạn dọn dẹp."),
                     {std::to_string(n), std::to_string(GameState::COLLECTIBLES.size())});
  return v;
}

AlbumStory album_prompt(const GameState& gs) {
  return {"", gs.T("Chạm vào một kỷ vật"), gs.T("để đọc câu chuyện của nó.")};
}

AlbumStory album_story(const GameState& gs, std::string_view id) {
  const CollectibleEntry* c = find_entry(GameState::COLLECTIBLES, id);
  // An id outside the catalogue gets the same answer as one not found.
  if (!c || !found(gs, id)) return {"", gs.T("Chưa tìm thấy"), gs.T("Có thể nó đang nằm dưới một món đồ nào đó…")};
  return {std::string(c->id), gs.T(c->name), gs.T(c->story)};
}

}  // namespace mopli
