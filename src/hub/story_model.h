#pragma once
// StoryModel: Bà Mai's letters without a screen. It turns the keepsakes found into what the
// story box of the album and the new-chapter popup show, and records which chapters the
// player has seen. When a chapter opens is GameState's rule (story_unlocked).
//
// Shown texts come out translated with their placeholders filled.
#include <string>
#include <vector>

namespace mopli {

class GameState;

struct StoryLetter {
  std::string heading;  // "Chương 1: ..." when open, "Chương 2 · ???" when not
  std::string text;     // the chapter's paragraph, or what it still needs
  bool open = false;
};

struct StoryBox {
  std::string progress;              // chapters open of all
  std::vector<StoryLetter> letters;  // the open chapters, then the first one still closed
};

struct StoryPopup {
  int chapter = 0;  // the newest open chapter; 0 while none is open
  std::string title, sub, text;
};

class StoryModel {
 public:
  explicit StoryModel(GameState& gs);

  StoryBox box() const;
  // The popup shows the newest open chapter only; with none open, what the first one needs.
  StoryPopup popup() const;
  // A chapter has opened since the player last saw the story.
  bool popup_due() const;
  // Records every open chapter as seen (never lowering the count), saving when it changes.
  void mark_seen();

 private:
  std::string _need_line(size_t chapter) const;

  GameState& gs_;
};

}  // namespace mopli
