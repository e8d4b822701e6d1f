// The settings sheet: the name, the sound and comfort switches, the language, the version with
// the update check, and the note on the music.
#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "hub/settings_sheet_model.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "startup/updater.h"
#include "ui/name_dialog.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color SWITCH_OFF = Color::hex(0xB9B2A8);
constexpr Color LANG_OTHER = Color::hex(0xC9BBA5);
constexpr Vec2 LANG_BTN{140, 60};
constexpr double CHECK_REBUILD_SEC = 2.5;
constexpr const char* CHECKING = "Đang kiểm tra cập nhật…";

// Settings that change the size of every text take effect by building the hub anew.
bool rebuilds_hub(Setting s) { return s == Setting::large_text; }

}  // namespace

Button& HubScreen::_switch_btn(Row& row, bool on, std::function<void()> action) {
  return _small_btn(row, on ? "Bật" : "Tắt", on ? UIKit::GREEN : SWITCH_OFF, std::move(action));
}

Button& HubScreen::_rename_btn(Row& row, std::function<void()> back) {
  Button& b = _small_btn(row, "Đổi tên", UIKit::TEAL, [this, back = std::move(back)] { _rename(back); });
  b.name = "rename";
  parts_.settings.rename = &b;
  return b;
}

void HubScreen::_rename(std::function<void()> back) {
  if (parts_.name_dialog) return;  // a second press in the frame the dialog opened
  const HubSheet asked = model_->sheet();
  NameDialog& d = NameDialog::open(*parts_.dialogs, sv_, safe_, false);
  parts_.name_dialog = &d;
  d.done.connect(
      [this, asked, back = std::move(back)](std::string) {
        parts_.name_dialog = nullptr;
        _refresh();
        // A cancelled rename rebuilds the sheet too, with the old name.
        if (model_->sheet() == asked) _reopen(back);
      },
      this);
}

void HubScreen::_open_settings() {
  SettingsSheetModel m(sv_.state);
  const std::string version = updater_ ? updater_->version_label() : "";
  SettingsSheet s = m.sheet(version, updater_ ? status_text(updater_->status()) : "");
  Column& content = _sheet(HubModel::sheet_title(HubSheet::settings));
  auto& sp = parts_.settings;

  Row& name = _card(content);
  _text_col(name, "Tên của bạn", s.name);
  _rename_btn(name, [this] { _open_settings(); });

  auto add_switches = [&](const std::vector<SettingSwitch>& list) {
    for (const SettingSwitch& w : list) {
      Row& row = _card(content);
      _text_col(row, w.title, w.sub);
      Setting id = w.id;
      Button& b = _switch_btn(row, w.on, [this, id] {
        SettingsSheetModel(sv_.state).toggle(id);
        if (rebuilds_hub(id)) tree()->change_screen("scenes/hub");
        else _reopen([this] { _open_settings(); });
      });
      b.name = "switch_" + w.key;
      sp.switches.emplace_back(w.key, &b);
    }
  };
  add_switches(s.sound);

  Row& lang = _card(content);
  _text_col(lang, "Ngôn ngữ / Language", "");
  for (const LangChoice& l : s.langs) {
    auto& b = lang.add(UIKit::button(l.label, l.current ? UIKit::TEAL_DARK : LANG_OTHER, 22, LANG_BTN.y));
    b.layout.min_size = LANG_BTN;
    b.layout.v_align = Align::Center;
    b.name = "lang_" + l.code;
    std::string code = l.code;
    b.pressed.connect(
        [this, code] {
          _tap();
          _switch_lang(code);
        },
        this);
    sp.langs.emplace_back(l.code, &b);
  }

  Row& ver = _card(content);
  Column& vc = _text_col(ver, s.version_title, s.version_sub);
  sp.version_title = dynamic_cast<Label*>(vc.children().front().get());
  sp.version_sub = dynamic_cast<Label*>(vc.children().back().get());
  sp.check = &_small_btn(ver, "Kiểm tra", UIKit::TEAL, [this] { _check_updates(); });
  sp.check->name = "check_updates";

  auto& head = content.add(UIKit::label("Dễ chơi hơn", 30, UIKit::INK, 3));
  head.set_wrap(true);
  add_switches(s.comfort);

  auto& note = content.add(UIKit::label(s.note, 22, UIKit::INK_SOFT, 1));
  note.set_wrap(true);
}

// Starts a check (the updater runs at most one at a time) and rebuilds the settings sheet
// 2.5 s later so that its version line reads the status then. The rebuild is skipped when
// the settings sheet is no longer the one shown: it would otherwise come back over another
// sheet or the map the player has gone to; the status shows when it is next opened.
void HubScreen::_check_updates() {
  if (updater_) tree()->start(updater_->check());  // no owner: leaving the hub does not break it off
  _toast(CHECKING);
  tree()->after(
      CHECK_REBUILD_SEC,
      [this] {
        if (model_->sheet() == HubSheet::settings) _reopen([this] { _open_settings(); });
      },
      this);
}

void HubScreen::_switch_lang(const std::string& code) {
  if (!SettingsSheetModel(sv_.state).set_lang(code)) return;
  tree()->change_screen("scenes/hub");
}

}  // namespace mopli
