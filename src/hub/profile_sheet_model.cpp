/*
 * Reads GameState and returns a filled ProfileSheet by value. The level is read first because the
 * player's title, the level text, the next reward and the reached flag of each title depend on it.
 * The tables hold source texts, which go through T as the sheet is built, so what the caller
 * receives is ready to show.
 */
#include "hub/profile_sheet_model.h"

#include <array>

#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

struct SourceInfo {
  const char *picture, *title, *text;
};
constexpr std::array SOURCES = {
    SourceInfo{"star", "Dọn xong một phòng", "30 KN, thêm 15 KN cho mỗi sao mới"},
    SourceInfo{"ui_town", "Việc hôm nay", "30 KN mỗi việc"},
    SourceInfo{"ui_orders", "Đơn hàng", "25 KN mỗi khu, thêm 10 KN khi đạt thưởng thêm"},
    SourceInfo{"decor_candles", "Dọn thư giãn", "15 KN mỗi phòng"},
};

std::string num(int64_t n) { return std::to_string(n); }
// Signed, so that list sizes go into the int64_t pairs below without a narrowing conversion.
int64_t size_of(const auto& list) { return static_cast<int64_t>(list.size()); }

}  // namespace

ProfileSheet ProfileSheetModel::sheet() {
  ProfileSheet p;
  p.level = gs_.cleaner_level();
  p.name = gs_.display_name();
  p.title = gs_.T(gs_.player_title(p.level));
  p.level_text = fill_text(gs_.T("Cấp %d"), {num(p.level)});
  auto [into, need] = gs_.cleaner_progress();
  p.xp_text = fill_text(gs_.T("Kinh nghiệm: %d / %d KN"), {num(into), num(need)});
  // A need of 0 gives an empty bar instead of a division by zero; 45 of 90 gives 0.5.
  p.xp = need > 0 ? static_cast<float>(into) / static_cast<float>(need) : 0;
  p.next_text = fill_text(gs_.T("Lên cấp %d được thưởng %d xu"),
                          {num(p.level + 1), num(GameState::level_up_coins(p.level + 1))});
  for (const SourceInfo& s : SOURCES) p.sources.push_back({s.picture, gs_.T(s.title), gs_.T(s.text)});
  for (const auto& t : GameState::TITLES) {
    // The bound is inclusive: a title from level 5 is still ahead at level 4 and reached at level
    // 5.
    const bool reached = p.level >= t.from_level;
    p.titles.push_back({gs_.T(t.title), fill_text(gs_.T(reached ? "Đã đạt · cấp %d" : "Từ cấp %d"), {num(t.from_level)}),
                        t.from_level, reached});
  }
  const int64_t looks = size_of(gs_.owned_skins) + size_of(gs_.owned_fskins) + size_of(gs_.owned_home);
  const std::pair<int64_t, const char*> counts[] = {
      {gs_.total_stars(), "sao"},           {size_of(gs_.played_levels()), "phòng đã dọn"},
      {gs_.orders_done, "đơn đã giao"},     {size_of(gs_.collection), "kỷ vật"},
      {gs_.zen_runs, "lần thư giãn"},       {looks, "ngoại hình"},
  };
  for (auto [n, label] : counts) p.counts.push_back({n, gs_.T(label)});
  return p;
}

}  // namespace mopli
