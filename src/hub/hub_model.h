#pragma once
// HubModel: the town hub's rules, without a screen. It knows which region is shown and which
// sheet is open, and turns the game state into what the map, the top panel, the region switch
// and the house sheet show: pins with their lock, "new" badge and stars, the studio pin, the
// badges of the navigation bar and the rooms of a house. Unlock and star rules are asked of
// GameState; nothing here knows a widget, a node or a sound.
//
// Commands are the player's presses (a pin, the studio pin, a region, a tab, a room's play
// button, closing); what they lead to goes out as synchronous signals: a toast to show, the
// sheet or region changed, or a screen to leave for. Shown texts come out translated, with
// their placeholders filled.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math2d.h"
#include "platform/signal.h"

namespace mopli {

class GameState;
struct HouseEntry;

enum class HubTab { town, daily, orders, album, shop };
// The sheets of the hub; only the house sheet has content of its own so far.
// story: Bà Mai's letters on a sheet of their own; story_popup: the new-chapter popup.
enum class HubSheet { none, house, daily, orders, album, shop, settings, profile, story, story_popup, whats_new };
// Where a press leads away from the hub.
enum class HubExit { game, studio };

struct HubPin {
  std::string house_id, name, info;  // info: release label, lock reason or "★ got / possible"
  Vec2 frac;                          // the pin's spot, fractions of the map picture
  bool locked = false;
  bool is_new = false;
  std::array<int, 2> stars{};  // got, possible
};

struct StudioPin {
  bool open = false;
  std::string title, sub;
  Vec2 frac;
};

struct RegionButton {
  std::string id, text;  // text fixed when the model is made
  bool unlocked = false;
};

// The top panel and the two badges of the navigation bar.
struct HubTop {
  std::string name, status;
  int64_t level = 1;
  float xp = 0;  // 0..1 of the current level
  int64_t coins = 0;
  int daily_badge = 0;  // hidden at 0
  bool album_badge = false;
};

struct RoomRow {
  std::string level_id, name, sub, button;
  std::string thumb;  // picture name: the room's background, or "star"
  bool playable = false;
  int stars = 0;
};

struct HouseSheet {
  std::string house_id, title;
  std::string portrait;  // the owner's picture name
  std::string owner_title, story;
  std::vector<RoomRow> rooms;
};

class HubModel : public Lifetime {
 public:
  // `picture_exists` answers whether a picture of that name can be loaded (rooms fall back
  // to the "star" thumbnail without it).
  HubModel(GameState& gs, std::function<bool(const std::string&)> picture_exists = {});

  // ---- State ----
  const std::string& region() const { return region_; }
  HubSheet sheet() const { return sheet_; }
  const std::string& open_house() const { return house_; }  // the house sheet's house, or ""
  const std::vector<RegionButton>& region_buttons() const { return regions_; }
  // The pins of the region shown, in catalogue order, and the studio pin.
  std::vector<HubPin> pins() const;
  StudioPin studio_pin() const;
  HubTop top() const;
  HouseSheet house_sheet(const std::string& house_id) const;
  // A chapter of the story has opened since the player last saw it: the new-chapter popup is due.
  bool story_popup_due() const;
  // The title of a sheet other than the house sheet.
  static std::string sheet_title(HubSheet s);
  // The what's-new sheet is due: the player has a star and it has never been shown.
  bool whats_new_due() const;

  // ---- Commands ----
  void press_pin(const std::string& house_id);
  void press_studio();
  void press_region(const std::string& region_id);
  void press_tab(HubTab tab);
  void open(HubSheet s);  // a sheet without a house
  // Marks the what's-new sheet as seen for this save (written at once), then opens it.
  void open_whats_new();
  // Shows a region whatever its lock (the capture run); an unknown id changes nothing.
  void show_region(const std::string& region_id);
  void close_sheet();
  // Writes the full-run request of a playable room and leaves for the level screen; false
  // (and nothing changes) when the room cannot be played.
  bool play(const std::string& level_id);

  // ---- Signals ----
  Signal<std::string> toast;  // a short message to show, translated
  Signal<> sheet_changed;
  Signal<> region_changed;
  Signal<HubExit> leave;

 private:
  HubPin _pin(const HouseEntry& h) const;
  std::array<int, 2> _house_stars(std::string_view house_id) const;
  RoomRow _room(std::string_view level_id) const;
  void _set_sheet(HubSheet s, std::string house = "");

  GameState& gs_;
  std::function<bool(const std::string&)> picture_exists_;
  std::string region_ = "town";
  HubSheet sheet_ = HubSheet::none;
  std::string house_;
  std::vector<RegionButton> regions_;
};

}  // namespace mopli
