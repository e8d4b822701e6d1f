#include "hub/hub_model.h"

#include <algorithm>

#include "hub/story_model.h"
#include "hub/hub_entry.h"
#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr Vec2 STUDIO_PIN_TOWN{0.76f, 0.84f};
constexpr Vec2 STUDIO_PIN_ELSEWHERE{0.72f, 0.84f};
constexpr const char* STORY_NEEDED = "Đọc hết Lá thư của bà Mai (mục Sưu tập) để mở";

struct SheetInfo {
  HubSheet sheet;
  const char* title;
};
constexpr std::array SHEETS = {
    SheetInfo{HubSheet::daily, "Hôm nay"},     SheetInfo{HubSheet::orders, "Đơn hàng"},
    SheetInfo{HubSheet::album, "Sưu tập"},     SheetInfo{HubSheet::shop, "Cửa hàng"},
    SheetInfo{HubSheet::settings, "Cài đặt"},  SheetInfo{HubSheet::profile, "Hồ sơ"},
    SheetInfo{HubSheet::story, "Lá thư của bà Mai"}, SheetInfo{HubSheet::story_popup, "Chương mới!"},
    SheetInfo{HubSheet::whats_new, "Có gì mới?"},
};

constexpr std::array TAB_SHEETS = {HubSheet::none, HubSheet::daily, HubSheet::orders, HubSheet::album, HubSheet::shop};

std::string num(int64_t n) { return std::to_string(n); }

}  // namespace

HubModel::HubModel(GameState& gs, std::function<bool(const std::string&)> picture_exists)
    : gs_(gs), picture_exists_(std::move(picture_exists)) {
  for (const RegionEntry& r : GameState::REGIONS) {
    RegionButton b{std::string(r.id), gs_.T(r.name), gs_.region_unlocked(r.id)};
    if (!b.unlocked) b.text = fill_text(gs_.T("%s · %d ★"), {b.text, num(r.need_stars)});
    regions_.push_back(std::move(b));
  }
}

bool HubModel::story_popup_due() const { return StoryModel(gs_).popup_due(); }

std::string HubModel::sheet_title(HubSheet s) {
  auto it = std::find_if(SHEETS.begin(), SHEETS.end(), [s](const SheetInfo& i) { return i.sheet == s; });
  return it == SHEETS.end() ? "" : it->title;
}

std::array<int, 2> HubModel::_house_stars(std::string_view house_id) const {
  std::array<int, 2> st{};
  for (const LevelEntry& l : GameState::LEVELS) {
    if (l.house != house_id) continue;
    st[1] += 3;
    if (auto it = gs_.stars.find(l.id); it != gs_.stars.end()) st[0] += static_cast<int>(it->second);
  }
  return st;
}

HubPin HubModel::_pin(const HouseEntry& h) const {
  HubPin p{std::string(h.id), std::string(h.name), "", h.pin};
  p.stars = _house_stars(h.id);
  p.locked = !gs_.house_unlocked(h) || p.stars[1] == 0;
  p.is_new = gs_.is_new(h);
  if (!gs_.released(h))
    p.info = gs_.release_label(h);
  else if (p.locked)
    p.info = h.need_stars > 0 ? fill_text(gs_.T("Cần %d ★ · Sắp mở"), {num(h.need_stars)}) : gs_.T("Sắp mở");
  else
    p.info = fill_text(gs_.T("★ %d / %d"), {num(p.stars[0]), num(p.stars[1])});
  return p;
}

std::vector<HubPin> HubModel::pins() const {
  std::vector<HubPin> out;
  for (const HouseEntry& h : GameState::HOUSES)
    if (h.region == region_) out.push_back(_pin(h));
  return out;
}

StudioPin HubModel::studio_pin() const {
  StudioPin p;
  p.open = gs_.total_stars() > 0;
  p.title = gs_.T("Nhà của Mopli");
  p.sub = gs_.T(p.open ? "Trang trí theo ý bạn" : "Dọn xong 1 phòng để mở");
  p.frac = region_ == "town" ? STUDIO_PIN_TOWN : STUDIO_PIN_ELSEWHERE;
  return p;
}

HubTop HubModel::top() const {
  HubTop t;
  t.name = gs_.display_name();
  t.level = gs_.cleaner_level();
  t.status = fill_text(gs_.T("Cấp %d  ·  ★ %d  ·  %d/%d kỷ vật"),
                       {num(t.level), num(gs_.total_stars()), num(static_cast<int64_t>(gs_.collection.size())),
                        num(static_cast<int64_t>(GameState::COLLECTIBLES.size()))});
  auto [into, need] = gs_.cleaner_progress();
  t.xp = need > 0 ? static_cast<float>(into) / static_cast<float>(need) : 0;
  t.coins = gs_.coins;
  t.daily_badge = gs_.daily_left() + static_cast<int>(gs_.claimable_visit_rewards().size());
  t.album_badge = story_popup_due();
  return t;
}

RoomRow HubModel::_room(std::string_view level_id) const {
  const LevelEntry& e = *gs_.level_info(level_id);
  const Dict& d = gs_.level_data(level_id);
  const bool ready = d.is_object() && !d.empty();
  RoomRow r;
  r.level_id = std::string(level_id);
  r.name = gs_.T(e.name);
  r.playable = ready && gs_.level_unlocked(level_id);
  if (auto it = gs_.stars.find(level_id); it != gs_.stars.end()) r.stars = static_cast<int>(it->second);
  std::string bg = ready && d.contains("background") && d["background"].is_string() ? d["background"].get<std::string>() : "";
  r.thumb = !bg.empty() && picture_exists_ && picture_exists_(bg) ? bg : "star";
  if (!gs_.released(e))
    r.sub = gs_.release_label(e);
  else if (!r.playable && ready && e.need_story)
    r.sub = gs_.T(STORY_NEEDED);
  else if (r.playable) {
    int st = std::clamp(r.stars, 0, 3);
    for (int i = 0; i < 3; ++i) r.sub += i < st ? "★" : "☆";
  } else if (ready)
    r.sub = fill_text(gs_.T("Cần %d ★ để mở"), {num(e.need_stars)});
  else
    r.sub = gs_.T("Đang chuẩn bị…");
  r.button = gs_.T(r.stars == 0 ? "Dọn" : "Chơi lại");
  return r;
}

HouseSheet HubModel::house_sheet(const std::string& house_id) const {
  HouseSheet s;
  const HouseEntry* h = find_entry(GameState::HOUSES, house_id);
  if (!h) return s;
  s.house_id = house_id;
  s.title = gs_.T(h->name);
  s.portrait = std::string(h->owner);
  s.owner_title = gs_.T(h->owner_name.empty() ? h->name : h->owner_name);
  s.story = gs_.T(h->story);
  for (const LevelEntry& l : GameState::LEVELS)
    if (l.house == house_id) s.rooms.push_back(_room(l.id));
  return s;
}

void HubModel::_set_sheet(HubSheet s, std::string house) {
  sheet_ = s;
  house_ = std::move(house);
  sheet_changed.emit();
}

void HubModel::press_pin(const std::string& house_id) {
  const HouseEntry* h = find_entry(GameState::HOUSES, house_id);
  if (!h) return;
  if (_pin(*h).locked) {
    toast.emit(gs_.T(h->story) + "\n" + gs_.T("Thu thập thêm sao để mở khóa."));
    return;
  }
  _set_sheet(HubSheet::house, house_id);
}

void HubModel::press_studio() {
  if (!studio_pin().open) {
    toast.emit(gs_.T("Dọn xong một phòng bất kỳ để mở Nhà của Mopli."));
    return;
  }
  leave.emit(HubExit::studio);
}

void HubModel::press_region(const std::string& region_id) {
  const RegionEntry* r = find_entry(GameState::REGIONS, region_id);
  if (!r) return;
  if (!gs_.region_unlocked(region_id)) {
    toast.emit(fill_text(gs_.T("Thu thập %d ★ để mở %s.\nBệnh viện, sân bay và nhiều nơi khác đang chờ bạn!"),
                         {num(r->need_stars), gs_.T(r->name)}));
    return;
  }
  show_region(region_id);
}

void HubModel::show_region(const std::string& region_id) {
  if (!find_entry(GameState::REGIONS, region_id)) return;
  region_ = region_id;
  close_sheet();
  region_changed.emit();
}

void HubModel::press_tab(HubTab tab) {
  HubSheet s = TAB_SHEETS[static_cast<size_t>(tab)];
  if (s == HubSheet::none) close_sheet();
  else open(s);
}

void HubModel::open(HubSheet s) { _set_sheet(s); }

bool HubModel::whats_new_due() const { return mopli::whats_new_due(gs_); }

void HubModel::open_whats_new() {
  gs_.set_seen(WHATS_NEW_FLAG);
  _set_sheet(HubSheet::whats_new);
}

void HubModel::close_sheet() {
  if (sheet_ != HubSheet::none) _set_sheet(HubSheet::none);
}

bool HubModel::play(const std::string& level_id) {
  const LevelEntry* e = gs_.level_info(level_id);
  if (!e || !_room(level_id).playable) return false;
  gs_.pending = Dict{{"level", level_id}, {"mode", "full"}};
  leave.emit(HubExit::game);
  return true;
}

}  // namespace mopli
