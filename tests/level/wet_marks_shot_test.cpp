// Wet marks drawn by the GLES back end: the spray held over the coffee ring of the first
// room's table. The pictures go to $MOPLI_SHOT_DIR for review; the checks compare the frame
// before the spray with the one after it, once its mist has gone: under the marks the table
// reads darker with its colour kept (a film of water, not grey paint), and nothing beside the
// sprayed surfaces changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level/level_effects.h"
#include "platform/widgets/widget.h"
#include "ui/top_bar.h"
#include "level_helpers.h"

namespace mopli::test {
namespace {

using WetShot = LevelShotTest;

float luma(const uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }
// How far from grey a colour is: 0 for grey, 1 for a pure hue.
float saturation(const uint8_t* p) {
  int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
  return hi > 0 ? float(hi - lo) / hi : 0;
}

TEST_F(WetShot, SprayedTableReadsDarkerAndWetOnlyWhereItWasSprayed) {
  if (app->headless()) GTEST_SKIP() << "no GL context";
  gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
  auto& g = enter({{"level", "level01"}});
  step(4);
  run().focus("table", true);
  run().select_tool(Tool::spray);
  settle();
  Image dry = shot("wet_table_dry");

  const DirtLayer& ring = *run().layers().at("table_coffee");
  // Along the ring's lower part, below the mug that stands on it.
  const Vec2 from = ring.rect.pos + ring.rect.size * Vec2{0.2f, 0.85f};
  const Vec2 to = ring.rect.pos + ring.rect.size * Vec2{0.8f, 0.85f};
  run().press(from);
  for (int f = 1; f <= 48; ++f) {  // three pulses a second
    run().drag(lerp(from, to, f / 48.0f));
    step();
  }
  run().release(to);
  step(int(0.9 / App::FRAME_SEC));  // the mist has gone, the marks stay
  // A mist puff drawn long at random can still drift below the table; the bursts of play are
  // not what is compared.
  for (const auto& n : g.parts().world->children())
    if (n->name == "fx") n->visible = false;
  step(1, 0.0);
  Image wet = shot("wet_table_sprayed");

  std::vector<const WetMark*> marks;
  for (const auto& c : g.parts().wet_fx->children())
    if (auto* m = dynamic_cast<const WetMark*>(c.get()); m && m->modulate.a > 0.2f) marks.push_back(m);
  ASSERT_GE(marks.size(), 3u);

  // The middle of every mark: darker, as saturated as before.
  double dry_l = 0, wet_l = 0, dry_s = 0, wet_s = 0;
  int n = 0;
  for (const WetMark* m : marks) {
    const Vec2 c = g.to_screen(m->position);
    const float r = g.to_screen(m->position + Vec2{m->radius * 0.4f, 0}).x - c.x;
    for (int y = int(c.y - r); y <= int(c.y + r); y += 2)
      for (int x = int(c.x - r); x <= int(c.x + r); x += 2) {
        if (Vec2(float(x), float(y)).distance_to(c) > r) continue;
        dry_l += luma(dry.at(x, y)), wet_l += luma(wet.at(x, y));
        dry_s += saturation(dry.at(x, y)), wet_s += saturation(wet.at(x, y));
        ++n;
      }
  }
  ASSERT_GT(n, 1000);
  std::printf("[wet] under the marks: luma %.1f -> %.1f, saturation %.3f -> %.3f\n", dry_l / n, wet_l / n, dry_s / n,
              wet_s / n);
  EXPECT_LT(wet_l, 0.93 * dry_l) << "the marks do not darken the table";
  EXPECT_GT(wet_s, 0.94 * dry_s) << "the marks turn the table grey";

  // Beside the sprayed surfaces, within the marks' reach, the frame is as before.
  std::vector<Rect2> surface;
  for (const DirtLayer* l : run().zone_layers("table"))
    for (int f = 0; f <= 48; ++f)
      if (l->contains(lerp(from, to, f / 48.0f), run().tool_radius(Tool::spray))) {
        surface.push_back(l->rect);
        break;
      }
  // The bars over the world change with the tool in hand; only the world is compared.
  std::vector<Rect2> bars;
  const Widget* over_world[] = {g.parts().toolbar, g.parts().top, g.parts().hint_panel};
  for (const Widget* bar : over_world)
    if (bar && bar->visible) bars.push_back(bar->screen_rect());
  int beside = 0, changed = 0;
  for (int y = 0; y < wet.h; y += 2)
    for (int x = 0; x < wet.w; x += 2) {
      const Vec2 px{float(x), float(y)};
      if (std::any_of(bars.begin(), bars.end(), [&](Rect2 r) { return r.has_point(px); })) continue;
      const Vec2 w = g.to_world(px);
      bool reached = std::any_of(marks.begin(), marks.end(), [&](const WetMark* m) {
        return w.distance_to(m->position) < m->radius;
      });
      bool on_surface = std::any_of(surface.begin(), surface.end(), [&](Rect2 r) { return r.has_point(w); });
      if (!reached || on_surface) continue;
      ++beside;
      const uint8_t *a = dry.at(x, y), *b = wet.at(x, y);
      changed += std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) > 6;
    }
  std::printf("[wet] %d pixels beside the sprayed surfaces within the marks' reach, %d changed\n", beside, changed);
  EXPECT_GT(beside, 500) << "no mark reaches past the sprayed surface: nothing to check there";
  EXPECT_LT(changed, beside / 100);
}

}  // namespace
}  // namespace mopli::test
