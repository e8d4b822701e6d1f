// The settings sheet: its model over the game state, and the sheet driven by real presses:
// the switches reach the sound engine at once and keep the list where it was, the language
// buttons rebuild the hub in the other table, and the update check's status line.
#include <gtest/gtest.h>

#include <filesystem>

#include "hub/settings_sheet_model.h"
#include "hub_helpers.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_area.h"
#include "platform/widgets/text_entry.h"
#include "startup/updater.h"
#include "ui/name_dialog.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

class SettingsSheetTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    UpdaterConfig c;
    c.patch_dir = dir + "/patch";
    c.enabled = false;  // "--no-update": a check changes nothing
    offline_updater = std::make_unique<Updater>(c);
    updater = offline_updater.get();
    gs->set_settings_hook([this](bool s, bool m, bool h) {
      sound->sound_on = s;
      sound->set_music_on(m);
      sound->haptics_on = h;
    });
  }
  void TearDown() override {
    HubTest::TearDown();
    offline_updater.reset();
  }
  void open_settings() {
    model().open(HubSheet::settings);
    settle();
  }
  Button* find(const std::vector<std::pair<std::string, Button*>>& list, const std::string& key) {
    for (auto& [k, b] : list)
      if (k == key) return b;
    return nullptr;
  }
  Button* switch_btn(const std::string& key) { return find(parts().settings.switches, key); }
  std::unique_ptr<Updater> offline_updater;
};

TEST_F(SettingsSheetTest, StatusLineReadsTheUpdatersStatusAndAnythingElseIsUpToDate) {
  SettingsSheetModel m(*gs);
  const std::pair<const char*, const char*> cases[] = {
      {"checking", "Đang kiểm tra cập nhật…"},
      {"downloading", "Đang kiểm tra cập nhật…"},
      {"ready", "Đã tải bản mới, mở lại game để dùng"},
      {"offline", "Chưa kết nối được máy chủ cập nhật"},
      {"latest", "Đang dùng bản mới nhất"},
      {"", "Đang dùng bản mới nhất"},
      {"gibberish", "Đang dùng bản mới nhất"},
  };
  for (auto [status, line] : cases) EXPECT_EQ(m.status_line(status), line) << status;
  gs->set_lang("en");
  EXPECT_EQ(m.status_line("offline"), "Could not reach the update server");
  EXPECT_EQ(m.sheet("2.0", "").version_title, "Version 2.0");
}

// Every switch flips its own setting only, saved for the next start; the sheet shows it.
TEST_F(SettingsSheetTest, EachSwitchFlipsItsSettingAndIsSaved) {
  SettingsSheetModel m(*gs);
  SettingsSheet before = m.sheet("2.0", "");
  std::vector<SettingSwitch> all = before.sound;
  all.insert(all.end(), before.comfort.begin(), before.comfort.end());
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(before.sound.size(), 3u);
  auto saved_on = [this] {
    SettingsSheet s = SettingsSheetModel(*reload()).sheet("2.0", "");
    std::vector<bool> on;
    for (const auto* list : {&s.sound, &s.comfort})
      for (const SettingSwitch& x : *list) on.push_back(x.on);
    return on;
  };
  const std::vector<bool> defaults = {true, true, true, false, false, false};
  for (size_t i = 0; i < all.size(); ++i) {
    m.toggle(all[i].id);
    std::vector<bool> expected = defaults;
    expected[i] = !expected[i];
    EXPECT_EQ(saved_on(), expected) << all[i].key;
    m.toggle(all[i].id);
  }
}

TEST_F(SettingsSheetTest, OnlyTheOfferedLanguagesAreTaken) {
  SettingsSheetModel m(*gs);
  for (const char* bad : {"fr", "../en", "", "EN"}) {
    EXPECT_FALSE(m.set_lang(bad)) << bad;
    EXPECT_EQ(gs->lang, "vi");
  }
  EXPECT_TRUE(m.set_lang("en"));
  EXPECT_EQ(reload()->lang, "en");
}

TEST_F(SettingsSheetTest, MusicSwitchStopsTheMusicAtOnceAndTheListStaysWhereItWas) {
  enter();
  open_settings();
  EXPECT_EQ(parts().settings.version_title->shown_text(), "Phiên bản 2.0");  // no patch installed
  ASSERT_TRUE(sound->music_on());
  parts().sheet_scroll->set_scroll_offset({0, 40});
  step(2);
  Button* music = switch_btn("music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->text(), "Bật");
  tap(*music);
  step(3);
  EXPECT_FALSE(sound->music_on());
  EXPECT_FALSE(reload()->music_on);
  ASSERT_NE(switch_btn("music"), music);  // rebuilt in place
  EXPECT_EQ(switch_btn("music")->text(), "Tắt");
  EXPECT_EQ(switch_btn("music")->styles().normal.fill, Color::hex(0xB9B2A8));
  EXPECT_EQ(parts().sheet_scroll->scroll_offset().y, 40);
  EXPECT_EQ(parts().sheet_panel->modulate.a, 1);  // no slide-in
  EXPECT_EQ(model().sheet(), HubSheet::settings);
}

TEST_F(SettingsSheetTest, EnglishRebuildsTheHubInEnglishWithNoSheetAndSurvivesARestart) {
  set_stars("level01", 2);
  enter();
  open_settings();
  Button* en = find(parts().settings.langs, "en");
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(en->styles().normal.fill, Color::hex(0xC9BBA5));
  const int entries = entered_calls;
  tap(*en);
  step();
  hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(entered_calls, entries + 1);  // entered anew
  EXPECT_EQ(parts().sheet_dim, nullptr);
  EXPECT_EQ(model().sheet(), HubSheet::none);
  EXPECT_EQ(parts().sub_label->shown_text(), "Level 1  ·  ★ 2  ·  0/" + std::to_string(GameState::COLLECTIBLES.size()) +
                                                 " keepsakes");
  open_settings();
  EXPECT_EQ(parts().sheet_title->shown_text(), "Settings");
  EXPECT_EQ(find(parts().settings.langs, "en")->styles().normal.fill, UIKit::TEAL_DARK);
  EXPECT_EQ(find(parts().settings.langs, "vi")->text(), "Tiếng Việt");
  EXPECT_EQ(reload()->lang, "en");
}

// With updates off the check still answers with its toast and, 2.5 s later, the sheet
// rebuilt with the status of that moment.
TEST_F(SettingsSheetTest, CheckShowsItsToastAndTheStatusTwoAndAHalfSecondsLater) {
  enter();
  open_settings();
  Button* check = parts().settings.check;
  tap(*check);
  EXPECT_EQ(texts(*parts().toasts).back(), "Đang kiểm tra cập nhật…");
  step(23, 0.1);
  EXPECT_EQ(parts().settings.check, check);  // not yet
  step(3, 0.1);
  ASSERT_NE(parts().settings.check, nullptr);
  EXPECT_NE(parts().settings.check, check);
  EXPECT_EQ(parts().settings.version_sub->shown_text(), "Đang dùng bản mới nhất");
  EXPECT_EQ(updater->status(), UpdateStatus::none);
}

// A sheet the player went to meanwhile stays: the settings do not come back over it.
TEST_F(SettingsSheetTest, CheckRebuildLeavesAnotherSheetAlone) {
  enter();
  open_settings();
  tap(*parts().settings.check);
  model().open(HubSheet::profile);
  step(30, 0.1);
  EXPECT_EQ(model().sheet(), HubSheet::profile);
  EXPECT_EQ(parts().sheet_title->shown_text(), "Hồ sơ");
}

// Renaming from the settings or the profile: the rename form opens over the sheet; a saved
// name reaches the top panel and the sheet that asked, rebuilt where it was; a cancel
// rebuilds it with the old name.
TEST_F(SettingsSheetTest, RenameFromSettingsOrProfileComesBackToThatSheet) {
  enter();
  for (HubSheet sheet : {HubSheet::settings, HubSheet::profile}) {
    const std::string before = gs->player_name;
    SCOPED_TRACE(HubModel::sheet_title(sheet));
    model().open(sheet);
    settle();
    parts().sheet_scroll->set_scroll_offset({0, 30});
    step(2);
    ASSERT_NE(parts().settings.rename, nullptr);
    Button* old_rename = parts().settings.rename;
    tap(*old_rename);
    ASSERT_NE(parts().name_dialog, nullptr);
    EXPECT_FALSE(parts().name_dialog->first());
    tap(*parts().name_dialog->parts().cancel_btn);
    settle();
    EXPECT_EQ(parts().name_dialog, nullptr);
    EXPECT_EQ(model().sheet(), sheet);
    EXPECT_NE(parts().settings.rename, old_rename);  // rebuilt, with the old name
    EXPECT_EQ(gs->player_name, before);

    tap(*parts().settings.rename);
    ASSERT_NE(parts().name_dialog, nullptr);
    TextEntry& edit = *parts().name_dialog->parts().edit;
    const std::string name = sheet == HubSheet::settings ? "Mây" : "Bánh Bao";
    edit.set_text("");
    edit.insert(name);
    tap(*parts().name_dialog->parts().ok_btn);
    settle();
    EXPECT_EQ(parts().title_label->shown_text(), name);
    EXPECT_EQ(model().sheet(), sheet);
    std::vector<std::string> shown = texts(*parts().sheet_content);
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end());
    EXPECT_EQ(parts().sheet_scroll->scroll_offset().y, 30);
    EXPECT_EQ(reload()->player_name, name);
  }
}

// Two presses of "Đổi tên" in one frame open one dialog.
TEST_F(SettingsSheetTest, ADoublePressOpensOneRenameForm) {
  enter();
  open_settings();
  parts().settings.rename->pressed.emit();
  parts().settings.rename->pressed.emit();
  step();
  int dialogs = 0;
  for (const auto& c : parts().dialogs->children())
    dialogs += dynamic_cast<NameDialog*>(c.get()) != nullptr && !c->is_queued_for_deletion();
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
}  // namespace mopli::test
