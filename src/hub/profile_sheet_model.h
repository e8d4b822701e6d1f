#pragma once
// ProfileSheetModel: what the profile sheet shows, from GameState: the player's name, title
// and cleaner level, the experience into the level and the coins of the next one, the ways to
// earn experience, the titles with the level each is reached at, and six counts of what the
// player has done and owns. Shown texts come out translated, with their placeholders filled.
#include <cstdint>
#include <string>
#include <vector>

namespace mopli {

class GameState;

struct XpSource {
  std::string picture, title, text;
};

struct TitleTile {
  std::string title, sub;
  int64_t level = 1;
  bool reached = false;
};

struct CountTile {
  int64_t number = 0;
  std::string label;
};

struct ProfileSheet {
  std::string name, title, level_text;
  int64_t level = 1;
  std::string xp_text, next_text;  // "Kinh nghiệm: 10 / 90 KN", "Lên cấp 2 được thưởng 120 xu"
  float xp = 0;                    // 0..1 of the level
  std::vector<XpSource> sources;
  std::vector<TitleTile> titles;
  std::vector<CountTile> counts;
};

class ProfileSheetModel {
 public:
  explicit ProfileSheetModel(GameState& gs) : gs_(gs) {}
  // Not const: the count of cleaned rooms loads the level descriptions.
  ProfileSheet sheet();

 private:
  GameState& gs_;
};

}  // namespace mopli
