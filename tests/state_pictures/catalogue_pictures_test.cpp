// Every picture the catalogue tables name is packaged and decodes. A missing picture is no
// error in the game (the album, shop and studio skip it), so only this test notices one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/image.h"
#include "state/catalogue.h"
#include "state/economy_tables.h"

namespace mopli {
namespace {

using Names = std::vector<std::string>;
using Cat = CatalogueTables;
using Eco = EconomyTables;

std::string pair(std::string_view a, std::string_view b) { return std::string(a) + "_" + std::string(b); }

Names keepsakes() {
  Names n;
  for (const auto& c : Cat::COLLECTIBLES) n.emplace_back(c.id);
  return n;
}

Names decorations() {
  Names n;
  for (const auto& d : Cat::DECOR) n.emplace_back(d.id);
  for (const auto& e : Cat::EVENTS) {
    n.emplace_back(e.banner);
    for (const auto& a : e.ambient) n.emplace_back(a.tex);
  }
  return n;
}

Names people_and_maps() {
  Names n;
  for (const auto& h : Cat::HOUSES) n.emplace_back(h.owner);
  for (const auto& r : Cat::REGIONS) n.emplace_back(r.map);
  return n;
}

Names tools_and_looks() {
  Names n;
  for (auto t : Eco::SKIN_TOOLS) {
    n.push_back("tool_" + std::string(t));
    for (const auto& s : Eco::SKIN_STYLES) n.push_back("skin_" + pair(t, s.id));
  }
  return n;
}

Names furniture_and_looks() {
  Names n;
  for (const auto& f : Eco::FURNITURE) {
    n.emplace_back(f.id);
    for (const auto& th : Eco::FURN_THEMES) n.push_back(pair(f.id, th.id));
  }
  return n;
}

Names finishes() {
  Names n;
  for (const auto& w : Eco::HOME_WALLS) n.push_back("home_wall_" + std::string(w.id));
  for (const auto& f : Eco::HOME_FLOORS) n.push_back("home_floor_" + std::string(f.id));
  return n;
}

class CataloguePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(content::init()); }
};

TEST_F(CataloguePictures, EveryNamedPictureLoads) {
  const std::vector<std::pair<const char*, std::function<Names()>>> groups = {
      {"collectibles", keepsakes},        {"decorations and event pictures", decorations},
      {"portraits and maps", people_and_maps}, {"tools and tool looks", tools_and_looks},
      {"furniture and its looks", furniture_and_looks}, {"walls and floors", finishes},
  };
  for (const auto& [group, names] : groups) {
    std::string missing;
    for (const auto& name : names())
      if (load_picture(name).empty()) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << group << " without a picture:" << missing;
  }
}

// The studio stretches the wall down to the wall line plus 2 pixels of overlap and the floor from
// there to the bottom; a finish of another size would be distorted.
TEST_F(CataloguePictures, FinishesFitTheStudioRoom) {
  for (const auto& name : finishes()) {
    const Image img = load_picture(name);
    if (img.empty()) continue;  // reported by EveryNamedPictureLoads
    const bool wall = name.starts_with("home_wall_");
    EXPECT_EQ(img.w, 1080) << name;
    EXPECT_EQ(img.h, wall ? Eco::HOME_LINE + 2 : 1920 - Eco::HOME_LINE) << name;
  }
}

// A look restyles its piece or tool: same picture size, so a restyled piece keeps its width in
// the room and a tool look its place on the button and under the finger. Pieces are painted at
// the height the studio draws them at scale 1.
TEST_F(CataloguePictures, LooksKeepTheSizeOfThePlainPicture) {
  auto same_size = [](const std::string& plain, const std::string& look) {
    const Image a = load_picture(plain), b = load_picture(look);
    if (a.empty() || b.empty()) return;
    EXPECT_EQ(b.w, a.w) << look;
    EXPECT_EQ(b.h, a.h) << look;
  };
  for (const auto& f : Eco::FURNITURE) {
    const Image plain = load_picture(f.id);
    if (!plain.empty()) {
      EXPECT_EQ(plain.h, static_cast<int>(f.h)) << f.id;
    }
    for (const auto& th : Eco::FURN_THEMES) same_size(std::string(f.id), pair(f.id, th.id));
  }
  for (auto t : Eco::SKIN_TOOLS)
    for (const auto& s : Eco::SKIN_STYLES) same_size("tool_" + std::string(t), "skin_" + pair(t, s.id));
}

}  // namespace
}  // namespace mopli
