// The glints over the last specks of a nearly clean zone, drawn by the GLES back end: the
// table of the first room scrubbed but for a few cells of its crumbs, left alone until the
// glints come. The picture goes to $MOPLI_SHOT_DIR for review; the check finds the glints'
// warm light over the remaining specks and none before, and none at all with reduced motion.
#include <gtest/gtest.h>

#include "level_helpers.h"

namespace mopli::test {
namespace {

class FlowShot : public LevelShotTest {
 protected:
  int lit_after_idle(const std::string& tag);
};

// How much brighter the neighbourhood of a point is in `after` than in `before`.
int brightening(const Image& before, const Image& after, Vec2 at) {
  int gain = 0;
  for (int dy = -8; dy <= 8; dy += 4)
    for (int dx = -8; dx <= 8; dx += 4) {
      int x = int(at.x) + dx, y = int(at.y) + dy;
      const uint8_t* a = before.at(x, y);
      const uint8_t* b = after.at(x, y);
      gain = std::max(gain, (b[0] + b[1] + b[2]) - (a[0] + a[1] + a[2]));
    }
  return gain;
}

// Opens level01 with its table all but clean: only every 97th crumb cell is left.
DirtLayer& nearly_clean_table(LevelRun& r) {
  r.focus("table", true);
  for (const char* item : {"can", "paper", "chips", "mug"}) r.put_away(item);
  for (const char* id : {"table_coffee", "table_coffee_res"}) empty_layer(*r.layers().at(id));
  DirtLayer& crumbs = *r.layers().at("table_crumbs");
  for (size_t i = 0; i < crumbs.amount.size(); ++i)
    if (i % 97) {
      crumbs.amount[i] = 0;
      crumbs._bytes[i * 3] = 0;  // the mask shows only the specks left
    }
  crumbs._dirty = true;
  crumbs.total = 0;
  for (float a : crumbs.amount) crumbs.total += a;
  return crumbs;
}

// Leaves the nearly clean table alone until the glints are due and counts the specks whose
// neighbourhood they brighten.
int FlowShot::lit_after_idle(const std::string& tag) {
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
  auto& g = enter({{"level", "level01"}});
  LevelRun& r = run();
  step(6);
  DirtLayer& crumbs = nearly_clean_table(r);
  EXPECT_GT(r.zone_progress("table"), LevelRun::SPECKS_FROM);
  settle();
  Image quiet = shot(tag + "_before");
  step(int((LevelRun::SPECKS_IDLE_SEC - 0.8 - 0.05) / App::FRAME_SEC));
  EXPECT_FALSE(r.specks_due());
  step(int(0.25 / App::FRAME_SEC));  // the first glints, near their brightest
  EXPECT_TRUE(r.specks_due());
  Image glints = shot(tag + "_glint");
  int lit = 0;
  for (Vec2 p : crumbs.dirty_spots(4)) lit += brightening(quiet, glints, g.to_screen(p)) > 60;
  return lit;
}

TEST_F(FlowShot, TheLastSpecksOfATableGlint) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  EXPECT_GE(lit_after_idle("flow_specks"), 2);
}

TEST_F(FlowShot, WithReducedMotionTheLastSpecksDoNotGlint) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->reduced_motion = true;
  EXPECT_EQ(lit_after_idle("flow_specks_reduced"), 0);
}

}  // namespace
}  // namespace mopli::test
