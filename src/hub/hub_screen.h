#pragma once
// The town hub ("scenes/hub"): the view and the controller over a HubModel. It draws the
// region's map with a pin per house and the studio pin, the top panel, the region switch and
// the navigation bar, and the sheet layer above them; presses become the model's commands and
// its signals become sheets, toasts and screen changes. Built anew on every entry.
//
// Its parts live in files by concern:
//   hub_screen.cpp   entering, the map and its pins, the top panel, regions, navigation
//   hub_sheets.cpp   the sheet frame, cards, the toast and the house sheet
//   hub_intro.cpp    the one-time intro over the map and the navigation bar
//   album_sheet.cpp  the album of keepsakes
//   shop_sheet.cpp   the shop and its three tabs
//   daily_sheet.cpp  the daily sheet
//   orders_sheet.cpp the orders board
//   story_section.cpp, story_popup.cpp   Bà Mai's letters and the new-chapter popup
//   settings_sheet.cpp  the settings sheet, the update check and the language switch
//   profile_sheet.cpp   the profile sheet
//   whats_new_sheet.cpp the what's-new sheet
//   update_prompt.cpp   the prompt that restarts the game into a downloaded patch
//   hub_shots.cpp       the capture run
//
// Tests drive model() and read parts(); the rest is private.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hub/daily_sheet_model.h"
#include "hub/daily_sheet_parts.h"
#include "hub/hub_model.h"
#include "hub/shop_model.h"
#include "hub/orders_model.h"
#include "platform/gfx.h"
#include "platform/node.h"
#include "platform/safe_area.h"
#include "platform/switches.h"
#include "ui/screen_services.h"

namespace mopli {

class Button;
class CoinPill;
class Column;
class Label;
class Layer;
class Picture;
class ProgressRibbon;
class Row;
class ScrollArea;
class NameDialog;
class Updater;
class Widget;

class HubScreen : public Node {
 public:
  // Called once the screen has entered (the game tells the updater the start succeeded).
  using EnteredHook = std::function<void(HubScreen&)>;

  // With an updater, entering starts its background check when one is due, and a downloaded
  // patch brings up the update prompt.
  HubScreen(ScreenServices sv, Switches sw = {}, EnteredHook on_entered = {}, Updater* updater = nullptr);
  ~HubScreen() override;
  void entered() override;

  HubModel& model() { return *model_; }
  ShopModel& shop() { return *shop_; }

  // What the screen shows, for tests and captures; owned by the node tree. Pins and the
  // open sheet are rebuilt, so their pointers hold until the next refresh or sheet change.
  struct Parts {
    Layer* map_layer = nullptr;
    Picture* map_pic = nullptr;  // null when the region's picture is missing
    std::vector<std::pair<std::string, Button*>> pins;  // house id -> pin, in map order
    Button* studio_pin = nullptr;
    Widget* top = nullptr;
    Button* avatar = nullptr;
    Label* title_label = nullptr;
    Label* sub_label = nullptr;
    Label* level_badge = nullptr;
    ProgressRibbon* xp_bar = nullptr;
    CoinPill* coin_pill = nullptr;
    Button* settings_btn = nullptr;
    std::vector<std::pair<std::string, Button*>> region_btns;
    std::vector<std::pair<HubTab, Button*>> nav_buttons;
    Widget* daily_badge = nullptr;
    Label* daily_badge_label = nullptr;
    Widget* album_badge = nullptr;
    Layer* sheet_root = nullptr;
    Widget* sheet_dim = nullptr;    // null while no sheet is open
    Widget* sheet_panel = nullptr;
    Label* sheet_title = nullptr;
    Button* sheet_close = nullptr;
    ScrollArea* sheet_scroll = nullptr;
    Column* sheet_content = nullptr;
    std::vector<std::pair<std::string, Button*>> room_buttons;  // level id -> play button
    // The album: a tile per collectible id, and the story card, its picture and texts.
    std::vector<std::pair<std::string, Button*>> album_tiles;
    Widget* album_story_card = nullptr;
    Picture* album_story_pic = nullptr;
    Label* album_story_title = nullptr;
    Label* album_story_text = nullptr;
    // The shop: its tab buttons, and each button or tile by "<kind>:<id>": "tool:cloth",
    // "look:spray_sakura" ("look:spray" for the default look), "fskin:studio_lamp_royal",
    // "furniture:studio_rug", "home:wall_nordic", "decor:decor_vase".
    std::vector<std::pair<ShopTab, Button*>> shop_tabs;
    std::vector<std::pair<std::string, Button*>> shop_buttons;
    DailySheetParts daily;
    // The orders board's buttons, while it is shown: order id -> "Nhận" / "Đổi đơn".
    struct OrderButtons {
      std::vector<std::pair<std::string, Button*>> take, swap;
      Button* relaxed = nullptr;  // "Bắt đầu" of the relaxed mode
    } orders;
    Button* story_album = nullptr;  // the new-chapter popup's "Mở Sưu tập"
    // The settings, profile and what's-new sheets; null or empty while another sheet shows.
    struct SettingsParts {
      std::vector<std::pair<std::string, Button*>> switches;  // setting key -> its "Bật"/"Tắt" button
      std::vector<std::pair<std::string, Button*>> langs;     // language code -> its button
      Button* check = nullptr;
      Label* version_title = nullptr;
      Label* version_sub = nullptr;
      Button* rename = nullptr;      // in the settings or the profile sheet
      Button* see_orders = nullptr;  // the what's-new sheet's button
    } settings;
    Widget* update_prompt = nullptr;  // null until a patch is ready
    Layer* toasts = nullptr;
    Layer* dialogs = nullptr;           // above everything: the name dialog
    NameDialog* name_dialog = nullptr;  // the name dialog (either form) while it is open
    Widget* intro_ring = nullptr;       // the intro's parts while it shows
    Widget* intro_card = nullptr;
    Button* intro_next = nullptr;
  };
  const Parts& parts() const { return parts_; }
  const Insets& safe() const { return safe_; }

 private:
  // ---- Entering and the map (hub_screen.cpp) ----
  void _build_map();
  void _show_region_map();
  void _place_pins();
  Button& _make_pin(const HubPin& pin);
  void _place_studio_pin(Vec2 layer);
  void _new_badge(Widget& pin);
  Vec2 _map_point(Vec2 frac, Vec2 layer) const;
  void _build_top();
  void _build_region_switch();
  void _style_region_btns();
  void _build_nav();
  void _refresh();
  void _on_leave(HubExit e);
  void _start_update_check();
  void _ask_name();
  void _after_name();
  void _tap();

  // ---- The intro (hub_intro.cpp) ----
  void _intro(size_t step);
  Rect2 _intro_target(size_t step) const;
  void _place_intro();

  // ---- Sheets (hub_sheets.cpp) ----
  Column& _sheet(const std::string& title);
  void _empty_sheet_layer();   // at once, so nothing of the old sheet is found in it
  void _forget_sheet_parts();
  void _close_sheet();
  // Rebuilds the sheet shown by calling its opener without the slide-in; with keep_scroll the
  // list stays at the offset it had. Drags that start on a card or button scroll the list by
  // themselves (the scroll area watches every drag inside it).
  void _reopen(const std::function<void()>& builder, bool keep_scroll = true);
  // Sets the scroll offset of the sheet shown, two frames from now, if it is still shown.
  void _scroll_to_y(float y);
  // Next frame, once the widget has its new size, glides the sheet shown the least way that
  // brings the widget (a part of its list) into view; its top when it is taller than the view.
  void _scroll_to_show(Widget& w);
  float _sheet_top() const;  // the panel's top edge: 1040 px over the bottom, 170 under the safe top
  void _on_resize();
  void _show_sheet();
  Row& _card(Column& content);
  Row& _card(Column& content, Color border);
  Row& _card(Column& content, Color border, Color fill);
  Column& _text_col(Row& row, const std::string& title, const std::string& sub);
  Button& _small_btn(Row& row, const std::string& text, Color col, std::function<void()> action, bool enabled = true);
  void _toast(const std::string& text);
  void _open_house(const std::string& house_id);
  void _open_daily();  // daily_sheet.cpp

  // ---- Album (album_sheet.cpp) ----
  void _open_album();
  void _album_story_card(Column& content);
  void _show_album_story(const std::string& id);

  // ---- Shop (shop_sheet.cpp) ----
  // The shop on `tab`, which it remembers, or on the tab last shown.
  void _open_shop(std::optional<ShopTab> tab = std::nullopt);
  void _shop_tab_row(Column& content);
  void _shop_tools(Column& content);
  void _shop_skins(Column& content);
  void _shop_fskins(Column& content);
  void _shop_decor(Column& content);
  void _shop_home(Column& content);
  // Runs a shop command pressed on the sheet numbered `sheet`, once: the success rebuilds the
  // sheet, so a press still on its way to the old one finds it gone and does nothing, and
  // presses in the moment after it (the second tap of a double tap, landing on the rebuilt
  // button) are ignored.
  void _shop_act(uint64_t sheet, const std::function<ShopResult()>& command);
  void _shop_button(const std::string& key, Button& b);

  // ---- Orders board (orders_sheet.cpp) and story letters (story_section.cpp, story_popup.cpp) ----
  // Each opener may be called from outside the model (the entry chain): it then opens its
  // sheet through the model, whose change comes back to it.
  void _open_orders();
  void _order_card(Column& content, const OrderCard& o);
  // Appends the story box to a sheet's content and records the open chapters as seen.
  void _story_section(Column& content);
  void _open_story();  // the letters on a sheet of their own
  void _story_popup();
  // ---- Settings, profile, what's new, updates (their own files) ----
  void _open_settings();
  // The name dialog's rename form over the hub; when it closes, the top panel and the sheet
  // that asked (rebuilt by `back`, at its scroll offset) show the name.
  void _rename(std::function<void()> back);
  Button& _rename_btn(Row& row, std::function<void()> back);
  Button& _switch_btn(Row& row, bool on, std::function<void()> action);
  void _check_updates();
  void _switch_lang(const std::string& code);
  void _open_profile();
  void _whats_new();  // marks it seen and opens it
  void _build_whats_new();
  void _watch_updates();
  void _auto_update();
  void _shots();

  ScreenServices sv_;
  Switches switches_;
  EnteredHook on_entered_;
  Updater* updater_;
  std::unique_ptr<HubModel> model_;
  std::unique_ptr<ShopModel> shop_;
  double shop_quiet_until_ = 0;  // scene time before which shop presses are ignored
  std::unique_ptr<DailySheetModel> daily_;
  std::unique_ptr<OrdersModel> orders_;  // made with the first board; refuses all once a run starts
  Parts parts_;
  Insets safe_;
  TexturePtr map_tex_;
  bool entered_ = false;
  size_t intro_step_ = 0;
  bool instant_ = false;  // while _reopen rebuilds a sheet: no slide-in
  uint64_t sheet_gen_ = 0;  // counts sheets opened and closed, so late work finds its sheet gone
  bool updating_ = false;  // the update prompt shows; never cleared, the game restarts
};

}  // namespace mopli
