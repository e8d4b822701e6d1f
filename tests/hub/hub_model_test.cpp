// The hub's rules without a screen: pins and their states, the region switch, the studio pin,
// the house sheet's rooms, starting a room, and the map's geometry.
#include <gtest/gtest.h>

#include <optional>

#include "hub/hub_map.h"
#include "hub_helpers.h"

namespace mopli::test {
namespace {

class HubModelTest : public HubTest {
 protected:
  // A model over the fixture's state, recording what it signals.
  HubModel& make() {
    m = std::make_unique<HubModel>(*gs, [](const std::string& n) { return n == "room_living"; });
    m->toast.connect([this](std::string t) { toasts.push_back(t); });
    m->leave.connect([this](HubExit e) { exits.push_back(e); });
    return *m;
  }
  std::optional<HubPin> find_pin(const std::string& id) {
    for (const HubPin& p : m->pins())
      if (p.house_id == id) return p;
    return std::nullopt;
  }
  std::unique_ptr<HubModel> m;
  std::vector<std::string> toasts;
  std::vector<HubExit> exits;
};

TEST_F(HubModelTest, PinsShowLocksAndStarsByTheStarsHeld) {
  struct Case {
    std::vector<std::pair<const char*, int>> stars;
    const char* house;
    bool locked;
    const char* info;
  };
  const Case cases[] = {
      {{}, "mai", false, "★ 0 / 12"},
      {{}, "bakery", true, "Cần 6 ★ · Sắp mở"},
      {{{"level01", 3}, {"level02", 3}}, "bakery", false, "★ 0 / 3"},
      {{{"level01", 2}, {"level02", 1}}, "mai", false, "★ 3 / 12"},
      {{{"level01", 3}, {"level02", 3}}, "flower", true, "Cần 21 ★ · Sắp mở"},
  };
  for (const Case& c : cases) {
    gs->stars.clear();
    for (auto [lv, n] : c.stars) set_stars(lv, n);
    make();
    std::optional<HubPin> p = find_pin(c.house);
    ASSERT_TRUE(p) << c.house;
    EXPECT_EQ(p->locked, c.locked) << c.house;
    EXPECT_EQ(p->info, c.info) << c.house;
  }
  std::vector<std::string> order;
  for (const HubPin& p : m->pins()) order.push_back(p.house_id);
  EXPECT_EQ(order, (std::vector<std::string>{"mai", "bakery", "flower", "books"}));
}

TEST_F(HubModelTest, ALockedPinToastsItsStoryAndAnOpenOneOpensItsHouse) {
  make();
  int changes = 0;
  m->sheet_changed.connect([&] { ++changes; });
  m->press_pin("bakery");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0].find("Chú Bảo nướng bánh"), std::string::npos);
  EXPECT_NE(toasts[0].find("\nThu thập thêm sao để mở khóa."), std::string::npos);
  EXPECT_EQ(m->sheet(), HubSheet::none);
  EXPECT_EQ(changes, 0);

  m->press_pin("mai");
  EXPECT_EQ(m->sheet(), HubSheet::house);
  EXPECT_EQ(m->open_house(), "mai");
  EXPECT_EQ(changes, 1);
}

TEST_F(HubModelTest, TheCityOpensAtNineStarsAndSwitchingClosesTheSheet) {
  make();
  EXPECT_EQ(m->region_buttons()[1].text, "Thành phố · 9 ★");
  m->press_region("city");
  EXPECT_EQ(m->region(), "town");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "Thu thập 9 ★ để mở Thành phố.\nBệnh viện, sân bay và nhiều nơi khác đang chờ bạn!");

  for (const char* lv : {"level01", "level02", "level03"}) set_stars(lv, 3);
  make();
  EXPECT_EQ(m->region_buttons()[1].text, "Thành phố");
  m->press_pin("mai");
  m->press_region("city");
  EXPECT_EQ(m->region(), "city");
  EXPECT_EQ(m->sheet(), HubSheet::none);
  std::vector<std::string> ids;
  for (const HubPin& p : m->pins()) ids.push_back(p.house_id);
  EXPECT_EQ(ids, (std::vector<std::string>{"hospital", "airport", "restaurant", "garage"}));
}

TEST_F(HubModelTest, TheStudioPinOpensWithTheFirstStar) {
  make();
  EXPECT_FALSE(m->studio_pin().open);
  EXPECT_EQ(m->studio_pin().sub, "Dọn xong 1 phòng để mở");
  m->press_studio();
  EXPECT_EQ(toasts, (std::vector<std::string>{"Dọn xong một phòng bất kỳ để mở Nhà của Mopli."}));
  EXPECT_TRUE(exits.empty());
  set_stars("level01", 1);
  m->press_studio();
  EXPECT_EQ(exits, (std::vector<HubExit>{HubExit::studio}));
}

TEST_F(HubModelTest, TheHouseSheetListsItsRoomsInOrderWithTheirState) {
  set_stars("level01", 2);
  make();
  HouseSheet hs = m->house_sheet("mai");
  EXPECT_EQ(hs.title, "Nhà bà Mai");
  EXPECT_EQ(hs.owner_title, "Bà Mai");
  EXPECT_EQ(hs.portrait, "npc_mai");
  struct Row {
    const char* name;
    const char* sub;
    const char* button;
    bool playable;
    const char* thumb;
  };
  const Row want[] = {
      {"Phòng khách", "★★☆", "Chơi lại", true, "room_living"},
      {"Gian bếp", "☆☆☆", "Dọn", true, "star"},
      {"Phòng tắm", "Cần 4 ★ để mở", "Dọn", false, "star"},
      {"Gác mái", "Đọc hết Lá thư của bà Mai (mục Sưu tập) để mở", "Dọn", false, "star"},
  };
  ASSERT_EQ(hs.rooms.size(), std::size(want));
  for (size_t i = 0; i < hs.rooms.size(); ++i) {
    EXPECT_EQ(hs.rooms[i].name, want[i].name);
    EXPECT_EQ(hs.rooms[i].sub, want[i].sub) << want[i].name;
    EXPECT_EQ(hs.rooms[i].button, want[i].button) << want[i].name;
    EXPECT_EQ(hs.rooms[i].playable, want[i].playable) << want[i].name;
    EXPECT_EQ(hs.rooms[i].thumb, want[i].thumb) << want[i].name;
  }
}

TEST_F(HubModelTest, PlayingWritesAFullRunOnlyForAPlayableRoom) {
  make();
  EXPECT_FALSE(m->play("level03"));
  EXPECT_FALSE(m->play("level99"));
  EXPECT_TRUE(gs->pending.empty());
  EXPECT_TRUE(exits.empty());
  EXPECT_TRUE(m->play("level01"));
  EXPECT_EQ(gs->pending, (Dict{{"level", "level01"}, {"mode", "full"}}));
  EXPECT_EQ(exits, (std::vector<HubExit>{HubExit::game}));
}

TEST_F(HubModelTest, TabsOpenTheirSheetAndTheTownTabClosesIt) {
  make();
  m->press_tab(HubTab::shop);
  EXPECT_EQ(m->sheet(), HubSheet::shop);
  m->press_tab(HubTab::daily);
  EXPECT_EQ(m->sheet(), HubSheet::daily);
  m->press_tab(HubTab::town);
  EXPECT_EQ(m->sheet(), HubSheet::none);
}

TEST(HubMap, PointsFollowTheCoveredPictureAndPinsStayInTheFreeBand) {
  const Vec2 pic{1080, 1920};
  struct Point {
    Vec2 frac, layer, pic, want;
  };
  for (const Point& c : {Point{{0.5f, 0.5f}, {1080, 1920}, pic, {540, 960}},
                         Point{{0.5f, 0.5f}, {1080, 2400}, pic, {540, 1200}},
                         Point{{0, 0}, {1080, 2400}, pic, {-135, 0}},
                         Point{{0.25f, 0.5f}, {800, 600}, {}, {200, 300}}}) {
    Vec2 p = hub_map::map_point(c.frac, c.layer, c.pic);
    EXPECT_NEAR(p.x, c.want.x, 0.01f);
    EXPECT_NEAR(p.y, c.want.y, 0.01f);
  }
  const Vec2 screen{1080, 1920}, size{200, 80};
  const Insets safe{0, 90, 0, 60};
  struct Pin {
    Vec2 at, want_pos;
  };
  for (const Pin& c : {Pin{{540, 960}, {440, 920}},
                       Pin{{540, 20}, {440, 90 + 224}},
                       Pin{{540, 1900}, {440, 1920 - 160 - 60 - 80}},
                       Pin{{10, 960}, {12, 920}},
                       Pin{{1075, 960}, {1080 - 12 - 200, 920}}}) {
    Rect2 r = hub_map::place_pin(c.at, size, screen, safe);
    EXPECT_EQ(r.pos.x, c.want_pos.x);
    EXPECT_EQ(r.pos.y, c.want_pos.y);
  }
}

}  // namespace
}  // namespace mopli::test
