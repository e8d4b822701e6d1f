// A finished zone's marker drawn by the GLES back end: the first room with its table cleaned,
// in room mode. The picture goes to $MOPLI_SHOT_DIR for review; the check draws the frame
// again with everything beneath the marker hidden (the sparkles of play left out of both) and
// finds the disc under the tick unchanged, while the room around it did change.
#include <gtest/gtest.h>

#include <cmath>

#include "level/zone_marker.h"
#include "level_helpers.h"

namespace mopli::test {
namespace {

using MarkerShot = LevelShotTest;

// The disc's face: a circle of this share of the picture's width about its centre.
constexpr float FACE_RADIUS = 0.33f;

int channel_gap(const uint8_t* a, const uint8_t* b) {
  int gap = 0;
  for (int c = 0; c < 3; ++c) gap = std::max(gap, std::abs(a[c] - b[c]));
  return gap;
}

TEST_F(MarkerShot, TheDiscOfAFinishedZoneHidesWhatLiesBeneath) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  auto& g = enter({{"level", "level01"}});
  step(4);
  clean_zone(run(), "table");
  settle();
  settle();
  ASSERT_EQ(run().mode(), ScreenMode::room);
  const ZoneMarker& m = *g.parts().markers.at("table");
  ASSERT_NE(m.disc, nullptr);
  ASSERT_TRUE(m.disc->visible);
  // The table's finishing sparkles fly over the markers by design, at random places; they are
  // not what lies beneath, so both pictures leave them out.
  for (const auto& n : g.parts().world->children())
    if (n->name == "fx") n->visible = false;
  step(1, 0.0);
  Image room = shot("marker_done_table");

  // The same frame (no time passes, so the pulse holds) with all of the world hidden but the
  // marker: beneath it, only the clear colour.
  for (const Node* n = &m; n != g.parts().world; n = n->parent())
    for (const auto& sibling : n->parent()->children())
      if (sibling.get() != n) sibling->visible = false;
  step(1, 0.0);
  Image bare = shot("marker_done_table_bare");

  const Vec2 c = m.disc->to_global({0, 0});
  const float face = m.disc->to_global({m.disc->size.x * FACE_RADIUS, 0}).distance_to(c);
  ASSERT_GT(face, 30);
  int face_px = 0, shows_through = 0, around = 0, changed_around = 0;
  for (int y = int(c.y - 2 * face); y <= int(c.y + 2 * face); ++y)
    for (int x = int(c.x - 2 * face); x <= int(c.x + 2 * face); ++x) {
      const float d = Vec2(x + 0.5f, y + 0.5f).distance_to(c);
      const int gap = channel_gap(room.at(x, y), bare.at(x, y));
      if (d < face) {
        ++face_px;
        shows_through += gap > 3;
      } else if (d > 1.6f * face) {  // past the ring: the room, then the clear colour
        ++around;
        changed_around += gap > 24;
      }
    }
  EXPECT_GT(changed_around, around / 2) << "hiding the room changed nothing around the marker";
  EXPECT_GT(face_px, 2500);
  EXPECT_EQ(shows_through, 0) << "of " << face_px << " pixels of the disc";
}

}  // namespace
}  // namespace mopli::test
