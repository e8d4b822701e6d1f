/*
 * Turns the state's settings into display rows and carries out the two commands on them. One
 * switch table drives both directions: sheet() reads each setting through a pointer to its field,
 * and toggle() flips it through a pointer to the matching method. The sheet is a snapshot, so
 * after a command the caller has to build it again to show the new value.
 */
#include "hub/settings_sheet_model.h"

#include <algorithm>
#include <array>

#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

// The field and the toggle of a row must belong to the same setting, or a press would flip
// something other than what the row shows.
struct SwitchInfo {
  Setting id;
  const char* key;
  const char* title;
  bool GameState::*field;
  void (GameState::*toggle)();
  const char* sub;  // comfort settings only
};
// Table order is display order within each of the two groups.
constexpr std::array SWITCHES = {
    SwitchInfo{Setting::sound, "sound", "Âm thanh ASMR", &GameState::sound_on, &GameState::toggle_sound, ""},
    SwitchInfo{Setting::music, "music", "Nhạc nền", &GameState::music_on, &GameState::toggle_music, ""},
    SwitchInfo{Setting::haptics, "haptics", "Rung phản hồi", &GameState::haptics_on, &GameState::toggle_haptics, ""},
    SwitchInfo{Setting::reduced_motion, "reduced_motion", "Giảm chuyển động", &GameState::reduced_motion,
               &GameState::toggle_reduced_motion, "Không pháo giấy, không vòng nhấp nháy; các trang hiện ra nhẹ nhàng"},
    SwitchInfo{Setting::large_text, "large_text", "Chữ lớn", &GameState::large_text, &GameState::toggle_large_text,
               "Mọi chữ to hơn, dễ đọc hơn"},
    SwitchInfo{Setting::left_handed, "left_handed", "Bố cục tay trái", &GameState::left_handed,
               &GameState::toggle_left_handed, "Khi dọn: chỗ đặt đồ vật nằm bên phải trước"},
};

struct StatusInfo {
  const char* status;
  const char* line;
};
constexpr std::array STATUS_LINES = {
    StatusInfo{"checking", "Đang kiểm tra cập nhật…"},
    StatusInfo{"downloading", "Đang kiểm tra cập nhật…"},
    StatusInfo{"ready", "Đã tải bản mới, mở lại game để dùng"},
    StatusInfo{"offline", "Chưa kết nối được máy chủ cập nhật"},
};
constexpr const char* UP_TO_DATE = "Đang dùng bản mới nhất";
constexpr const char* NOTE =
    "Nhạc nền được soạn và tổng hợp riêng cho Mopli, tự nhỏ lại khi bạn đang dọn để tiếng ASMR nổi rõ.";

}  // namespace

std::string SettingsSheetModel::status_line(const std::string& status) const {
  // Compares the characters, not the pointers, since status is a std::string. Two statuses,
  // checking and downloading, lead to the same line.
  auto it = std::find_if(STATUS_LINES.begin(), STATUS_LINES.end(),
                         [&](const StatusInfo& s) { return status == s.status; });
  return gs_.T(it == STATUS_LINES.end() ? UP_TO_DATE : it->line);
}

SettingsSheet SettingsSheetModel::sheet(const std::string& version, const std::string& status) const {
  SettingsSheet s;
  s.name = gs_.display_name();
  // The first character of sub chooses the group: an empty text starts with the terminator, which
  // counts as false, and goes to sound. A new comfort setting therefore needs a text.
  for (const SwitchInfo& w : SWITCHES)
    (*w.sub ? s.comfort : s.sound).push_back({w.id, w.key, gs_.T(w.title), gs_.T(w.sub), gs_.*w.field});
  for (const auto& [code, label] : LANGS) s.langs.push_back({std::string(code), std::string(label), gs_.lang == code});
  s.version_title = fill_text(gs_.T("Phiên bản %s"), {version});
  s.version_sub = status_line(status);
  s.note = gs_.T(NOTE);
  return s;
}

// The search result is used unchecked, so each Setting value must have a row in SWITCHES; add the
// row together with the enumerator.
void SettingsSheetModel::toggle(Setting s) {
  auto it = std::find_if(SWITCHES.begin(), SWITCHES.end(), [s](const SwitchInfo& w) { return w.id == s; });
  (gs_.*it->toggle)();
}

// Element 0 of a LANGS entry is the code and element 1 the label, so only the code is compared.
bool SettingsSheetModel::set_lang(std::string_view code) {
  if (std::none_of(std::begin(LANGS), std::end(LANGS), [&](const auto& l) { return l[0] == code; })) return false;
  gs_.set_lang(code);
  return true;
}

}  // namespace mopli
