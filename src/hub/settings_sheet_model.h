#pragma once
// SettingsSheetModel: what the settings sheet shows, built from GameState and the updater's
// version and status, and its commands. The switches are one table: the three sound settings
// and the three comfort settings, each a title, the field it shows and the toggle that flips,
// saves and applies it. Shown texts come out translated, with their placeholders filled.
#include <span>
#include <string>
#include <vector>

namespace mopli {

class GameState;

enum class Setting { sound, music, haptics, reduced_motion, large_text, left_handed };

struct SettingSwitch {
  Setting id;
  std::string key;    // stable name, for tests and captures ("music")
  std::string title;  // translated
  std::string sub;    // what it does, translated; empty for the sound settings
  bool on = false;
};

struct LangChoice {
  std::string code, label;  // "vi" / "Tiếng Việt"; the label is never translated
  bool current = false;
};

struct SettingsSheet {
  std::string name;  // display_name()
  std::vector<SettingSwitch> sound, comfort;
  std::vector<LangChoice> langs;
  std::string version_title;  // "Phiên bản 2.0"
  std::string version_sub;    // the updater's status in words
  std::string note;
};

class SettingsSheetModel {
 public:
  // The language buttons, in the order shown.
  static constexpr std::string_view LANGS[][2] = {{"vi", "Tiếng Việt"}, {"en", "English"}};

  explicit SettingsSheetModel(GameState& gs) : gs_(gs) {}

  // `version` is the updater's version label, `status` its status text ("checking", ...).
  SettingsSheet sheet(const std::string& version, const std::string& status) const;
  // The status line for an updater status: any status not listed reads as up to date.
  std::string status_line(const std::string& status) const;

  // Flips a setting; it is saved and reaches the sound engine at once.
  void toggle(Setting s);
  // Switches the language when the code is one of LANGS (the current one too); false and
  // nothing changes otherwise.
  bool set_lang(std::string_view code);

 private:
  GameState& gs_;
};

}  // namespace mopli
