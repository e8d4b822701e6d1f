#pragma once
// The cards of the what's-new sheet: a picture, a title and a text each, translated, the
// picture falling back to "star" when its own cannot be loaded.
#include <functional>
#include <string>
#include <vector>

namespace mopli {

class GameState;

struct NewsCard {
  std::string picture, title, text;
};

std::vector<NewsCard> whats_new_cards(const GameState& gs, const std::function<bool(const std::string&)>& picture_exists);

}  // namespace mopli
