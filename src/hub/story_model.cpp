#include "hub/story_model.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

std::string num(int64_t n) { return std::to_string(n); }

}  // namespace

StoryModel::StoryModel(GameState& gs) : gs_(gs) {}

std::string StoryModel::_need_line(size_t chapter) const {
  const int need = GameState::STORY[chapter].need;
  if (need < 0) return gs_.T("Dọn xong Gác mái nhà bà Mai để đọc chương cuối.");
  return fill_text(gs_.T("Tìm thêm %d kỷ vật để đọc."), {num(std::max(need - gs_.story_keepsakes(), 0))});
}

StoryBox StoryModel::box() const {
  const size_t open = static_cast<size_t>(gs_.story_unlocked());
  StoryBox b;
  b.progress = fill_text(gs_.T("Mỗi kỷ vật mở thêm câu chuyện · %d/%d chương"),
                         {num(static_cast<int64_t>(open)), num(static_cast<int64_t>(GameState::STORY.size()))});
  for (size_t i = 0; i < open; ++i) {
    const StoryChapter& c = GameState::STORY[i];
    b.letters.push_back(
        {fill_text(gs_.T("Chương %d: %s"), {num(static_cast<int64_t>(i + 1)), gs_.T(c.title)}), gs_.T(c.text), true});
  }
  if (open < GameState::STORY.size())
    b.letters.push_back(
        {fill_text(gs_.T("Chương %d · ???"), {num(static_cast<int64_t>(open + 1))}), _need_line(open), false});
  return b;
}

StoryPopup StoryModel::popup() const {
  StoryPopup p;
  p.chapter = gs_.story_unlocked();
  if (p.chapter == 0) {
    p.title = gs_.T("Lá thư của bà Mai");
    p.sub = _need_line(0);
    return p;
  }
  const StoryChapter& c = GameState::STORY[static_cast<size_t>(p.chapter - 1)];
  p.title = fill_text(gs_.T("Lá thư của bà Mai · Chương %d"), {num(p.chapter)});
  p.sub = gs_.T(c.title);
  p.text = gs_.T(c.text);
  return p;
}

bool StoryModel::popup_due() const { return gs_.story_unlocked() > gs_.story_seen; }

void StoryModel::mark_seen() {
  if (!popup_due()) return;
  gs_.story_seen = gs_.story_unlocked();
  gs_.save();
}

}  // namespace mopli
