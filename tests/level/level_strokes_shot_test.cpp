// Strokes in progress drawn by the GLES back end (offscreen driver): each tool scrubbing a
// layer it cleans, captured while the finger is still down so that its cursor, particles,
// wet marks and glow show; then an item dragged over its target and a find's card. The
// pictures go to $MOPLI_SHOT_DIR for review; the checks catch a stroke that cleans nothing,
// a drop that misses, or a frame that fills far more than the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "level/level_widgets.h"
#include "level_helpers.h"

namespace mopli::test {
namespace {

class StrokeShot : public LevelShotTest {
 protected:
  void save(const std::string& name) {
    ASSERT_FALSE(shot(name).empty());
    const FrameStats& st = app->renderer().stats();
    EXPECT_LT(st.overdraw(), 4.0) << name;
  }
  // The first layer of the level that the tool works on (a hidden one for the UV lamp).
  DirtLayer* layer_for(const std::string& tool) {
    for (auto& [id, l] : g->layers) {
      bool takes = std::find(l->tools.begin(), l->tools.end(), parse_tool(tool)) != l->tools.end();
      if (l->source || l->done || !l->locked_by.empty() || (l->blocker && !l->blocker->done)) continue;
      if (tool == "uv" ? l->is_hidden : tool == "spray" ? l->needs_wet : takes && !l->is_hidden) return l;
    }
    return nullptr;
  }
  // Where a press on the layer starts a stroke: the point nearest its middle that lies on no
  // item and no find.
  Vec2 free_point(const DirtLayer& l) {
    Vec2 best = l.rect.center();
    float best_d = 1e9f;
    for (int i = 1; i < 10; ++i)
      for (int j = 1; j < 10; ++j) {
        Vec2 p = l.rect.pos + l.rect.size * Vec2{i / 10.0f, j / 10.0f};
        float d = p.distance_to(l.rect.center());
        if (d < best_d && !g->_item_at(p) && !g->_pickup_at(p)) best = p, best_d = d;
      }
    return best;
  }
  // Zigzags the finger about a free point of the layer for `frames` frames, one motion a frame.
  void scrub(const DirtLayer& l, int frames) {
    Vec2 c = free_point(l);
    float amp = std::min(l.rect.size.x * 0.3f, 160.0f), rise = std::min(l.rect.size.y * 0.3f, 90.0f);
    auto at = [&](int f) {
      float t = float(f) / 10.0f;
      return c + Vec2{amp * (std::fabs(std::fmod(t + 0.5f, 2.0f) - 1.0f) * 2 - 1), rise * float(f) / float(frames)};
    };
    Vec2 w = at(0);
    g->_on_press(w, g->_to_screen(w));
    for (int f = 1; f <= frames; ++f) {
      Vec2 prev = g->_to_screen(w);
      w = at(f);
      Vec2 s = g->_to_screen(w);
      g->_on_drag(w, s, s.distance_to(prev));
      step();
    }
  }
};

TEST_F(StrokeShot, EachToolScrubbingItsDirt) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
  struct Case {
    const char *level, *tool;
  } cases[] = {{"level01", "spray"}, {"level01", "cloth"},  {"level01", "sponge"}, {"level01", "vacuum"},
               {"level08", "squeegee"}, {"level03", "uv"}, {"level13", "hose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    enter({{"level", c.level}});
    step(4);
    DirtLayer* l = layer_for(c.tool);
    ASSERT_NE(l, nullptr);
    g->_go_focus(l->zone, true);
    g->_select_tool(c.tool);
    settle();
    double before = l->total;
    scrub(*l, 40);
    save(std::string("stroke_") + c.tool);
    if (std::string(c.tool) == "uv" || std::string(c.tool) == "spray") EXPECT_EQ(l->total, before);
    else EXPECT_LT(l->total, before);
    g->_on_release(g->last_world, g->_to_screen(g->last_world));
  }

  // One app for every picture (see the room captures): the sofa's magazine hides a find.
  enter({{"level", "level01"}});
  step(4);
  g->_go_focus("sofa", true);
  settle();
  ItemSprite& mag = *g->items.at("magazine");
  Vec2 from = mag.position;
  g->_on_press(from, g->_to_screen(from));
  DropTarget& bin = *g->targets.at("bin");
  Vec2 over = bin.position + bin.size * 0.5f;
  for (int f = 1; f <= 20; ++f) {
    Vec2 s = lerp(g->_to_screen(from), over, float(f) / 20);
    g->_on_drag(g->_to_world(s), s, 30);
    step();
  }
  save("drag_over_bin");
  g->_on_release(g->_to_world(over), over);
  EXPECT_TRUE(mag.removed);
  settle();
  ASSERT_FALSE(g->pickups.empty());
  Vec2 find = g->pickups[0]->position;
  g->_on_press(find, g->_to_screen(find));
  EXPECT_TRUE(g->pickups[0]->taken);
  step(24);
  save("found_card");
}

}  // namespace
}  // namespace mopli::test
