// Strokes in progress drawn by the GLES back end (offscreen driver): each tool scrubbing a
// layer it cleans, captured while the finger is still down so that its cursor, particles,
// wet marks and glow show; then an item dragged over its target and a find's card. The
// pictures go to $MOPLI_SHOT_DIR for review; the checks catch a stroke that cleans nothing,
// a drop that misses, or a frame that fills far more than the screen.
#include <gtest/gtest.h>

#include <algorithm>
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
  DirtLayer* layer_for(Tool tool) {
    for (auto& [id, l] : run().layers()) {
      bool takes = std::find(l->tools.begin(), l->tools.end(), tool) != l->tools.end();
      if (l->source || l->done || !l->locked_by.empty() || (l->blocker && !l->blocker->done)) continue;
      if (tool == Tool::uv ? l->is_hidden : tool == Tool::spray ? l->needs_wet : takes && !l->is_hidden) return l;
    }
    return nullptr;
  }
  // Whether a press there would lift an item of the focused zone or pick up a find: within
  // 14 pixels of an item's box, or 16 of a find's that no item at home covers.
  bool taken_by_press(Vec2 p) {
    for (const auto& [id, it] : run().items())
      if (!it.removed && it.desc->zone == run().cur_zone() && it.box().grow(14).has_point(p)) return true;
    for (const RunFind& f : run().finds()) {
      if (f.taken || !f.box().grow(16).has_point(p)) continue;
      bool covered = std::any_of(run().items().begin(), run().items().end(), [&](const auto& kv) {
        const RunItem& it = kv.second;
        return !it.removed && it.pos.distance_to(it.home) <= 8 && it.box().has_point(f.pos);
      });
      if (!covered) return true;
    }
    return false;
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
        if (d < best_d && !taken_by_press(p)) best = p, best_d = d;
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
    run().press(at(0));
    for (int f = 1; f <= frames; ++f) {
      run().drag(at(f));
      step();
    }
  }
};

TEST_F(StrokeShot, EachToolScrubbingItsDirt) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
  struct Case {
    const char* level;
    Tool tool;
  } cases[] = {{"level01", Tool::spray},    {"level01", Tool::cloth}, {"level01", Tool::sponge}, {"level01", Tool::vacuum},
               {"level08", Tool::squeegee}, {"level03", Tool::uv},    {"level13", Tool::hose}};
  for (const Case& c : cases) {
    SCOPED_TRACE(tool_id(c.tool));
    enter({{"level", c.level}});
    step(4);
    DirtLayer* l = layer_for(c.tool);
    ASSERT_NE(l, nullptr);
    run().focus(l->zone, true);
    run().select_tool(c.tool);
    settle();
    double before = l->total;
    scrub(*l, 40);
    save("stroke_" + std::string(tool_id(c.tool)));
    if (c.tool == Tool::uv || c.tool == Tool::spray) EXPECT_EQ(l->total, before);
    else EXPECT_LT(l->total, before);
    run().release(run().last_world());
  }

  // One app for every picture (see the room captures): the sofa's magazine hides a find.
  enter({{"level", "level01"}});
  step(4);
  run().focus("sofa", true);
  settle();
  const RunItem& mag = run().items().at("magazine");
  Vec2 from = mag.pos;
  run().press(from);
  DropTarget& bin = *g->parts().targets.at("bin");
  Vec2 over = bin.position + bin.size * 0.5f;
  for (int f = 1; f <= 20; ++f) {
    run().drag(g->to_world(lerp(g->to_screen(from), over, float(f) / 20)));
    step();
  }
  save("drag_over_bin");
  run().release(g->to_world(over));
  EXPECT_TRUE(mag.removed);
  settle();
  ASSERT_FALSE(run().finds().empty());
  const RunFind& find = run().finds()[0];
  run().press(find.pos);
  EXPECT_TRUE(find.taken);
  step(24);
  save("found_card");
}

}  // namespace
}  // namespace mopli::test
