// Strokes and tools driven through the run's press, motion and release and seen on the
// screen: the hand's hint, stamps along the path, refused stamps and their hints, wrong-tool
// hits, the spray's pulses, the hose, upgrades, the UV lamp and wet marks.
#include <gmock/gmock.h>

#include <cmath>

#include "level/level_widgets.h"
#include "level_helpers.h"
#include "platform/widgets/label.h"

namespace mopli::test {
namespace {

class Strokes : public LevelTest {
 protected:
  // The tool room focused, every first-use tip already seen, the tool selected.
  LevelRun& ready(Tool t) {
    gs->tips_seen.assign(TOOL_IDS.begin(), TOOL_IDS.end());
    enter({{"level", TOOL_LEVEL}});
    run().focus("all", true);
    run().select_tool(t);
    g->parts().hint_label->set_text("");
    return run();
  }
  const LevelScreen::Parts& parts() const { return g->parts(); }
  void press(Vec2 w) { run().press(w); }
  void drag(Vec2 w) { run().drag(w); }
  void release(Vec2 w) { run().release(w); }
  void stroke(std::initializer_list<Vec2> path) {
    press(*path.begin());
    for (auto it = path.begin() + 1; it != path.end(); ++it) drag(*it);
    release(*(path.end() - 1));
  }
  // Steps past the hint throttle (4 s before a key shows again), then clears the hint.
  void forget_hints() {
    step(41, 0.1);
    g->parts().hint_label->set_text("");
  }
  std::string hint() const { return g->parts().hint_label->text(); }
  DirtLayer& layer(const std::string& id) { return *run().layers().at(id); }
  static int cell_of(const DirtLayer& l, Vec2 p) {
    return int((p.y - l.rect.pos.y) / DirtLayer::CELL) * l.gw + int((p.x - l.rect.pos.x) / DirtLayer::CELL);
  }
  static Vec2 cell_centre(const DirtLayer& l, int i) {
    return l.rect.pos + Vec2{float(i % l.gw) + 0.5f, float(i / l.gw) + 0.5f} * DirtLayer::CELL;
  }
  // The centre of the dirtiest cell at least 8 cells inside the layer's edges.
  Vec2 dirtiest(const std::string& id) {
    const DirtLayer& l = layer(id);
    int best = -1;
    for (int y = 8; y < l.gh - 8; ++y)
      for (int x = 8; x < l.gw - 8; ++x)
        if (best < 0 || l.amount[y * l.gw + x] > l.amount[best]) best = y * l.gw + x;
    return cell_centre(l, best);
  }
};

TEST_F(Strokes, TheHandShowsItsHintOnceAndNoCursor) {
  auto& r = ready(Tool::hand);
  press({540, 560});
  EXPECT_TRUE(r.pressing());
  EXPECT_FALSE(parts().cursor->visible);
  EXPECT_EQ(hint(), "Tay dùng để nhặt đồ. Chọn dụng cụ bên dưới để lau chùi nhé!");
  release({540, 560});
  parts().hint_label->set_text("");
  step(120);  // 2 s: past the gap between hints, within the same key's 4 s
  press({540, 560});
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(r.hints_shown, 1);
}

TEST_F(Strokes, StampsAreLaidEveryStepAtMostTenAMotion) {
  const float step = 0.42f * 48;
  auto pts = LevelRun::stamp_points({0, 300}, {1000, 300}, step);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_EQ(pts.back(), (Vec2{1000, 300}));
  EXPECT_NEAR(pts[0].x, 100, 1e-3);
  EXPECT_TRUE(LevelRun::stamp_points({0, 0}, {8, 0}, step).empty());
  EXPECT_EQ(LevelRun::stamp_points({0, 0}, {24, 0}, step).size(), 1u);

  // In a run: a long motion ends on the finger; short ones wait until they span a step.
  auto& r = ready(Tool::cloth);
  press({40, 300});
  drag({1040, 300});
  EXPECT_EQ(r.last_world(), (Vec2{1040, 300}));
  release({1040, 300});
  press({200, 200});
  drag({208, 200});
  drag({216, 200});
  EXPECT_EQ(r.last_world(), (Vec2{200, 200}));
  drag({224, 200});
  EXPECT_EQ(r.last_world(), (Vec2{224, 200}));
}

TEST_F(Strokes, AWrongToolCountsOncePerLayerAndPointsAtTheRightOne) {
  auto& r = ready(Tool::sponge);
  // A stroke that took dirt first (the dry stain gives a little) counts no wrong hit on the dust.
  stroke({dirtiest("stain"), {500, 250}, {300, 250}});
  EXPECT_EQ(r.wrong_hits, 0);
  forget_hints();

  stroke({{300, 300}, {340, 300}});
  EXPECT_EQ(r.wrong_hits, 1);
  EXPECT_EQ(hint(), "Bụi mịn cần dùng: Khăn lau");
  ToolButton& cloth = *parts().tool_buttons.at("cloth");
  EXPECT_NE(cloth.pulse_anim, 0u);
  step(6);  // 0.1 s into the first swell
  EXPECT_GT(cloth.icon->scale.x, 1.1f);
  step(30);
  EXPECT_NEAR(cloth.icon->scale.x, 1.0f, 1e-3);  // settled at the size of an unselected tool

  forget_hints();
  stroke({{300, 300}, {300, 380}});
  EXPECT_EQ(r.wrong_hits, 1);  // the same layer and tool again
  EXPECT_EQ(hint(), "Bụi mịn cần dùng: Khăn lau");
}

TEST_F(Strokes, TheFirstReasonPresentChoosesTheHint) {
  auto& r = ready(Tool::cloth);
  struct Case {
    Tool tool;
    Vec2 at;
    std::string hint;
  } cases[] = {
      {Tool::cloth, dirtiest("grime"), "Có đồ vật đang che vết bẩn. Nhấc nó lên trước nhé!"},  // locked and wrong tool
      {Tool::vacuum, dirtiest("film"), "Phải xử lý màng xà phòng trước đã."},                // under and wrong tool
      {Tool::cloth, dirtiest("germs"), "Bề mặt trông sạch… nhưng có thể vẫn còn vi khuẩn vô hình. Thử soi đèn UV!"},
      {Tool::sponge, dirtiest("stain"), ""},  // dry, but a little still comes off: no hint
      {Tool::cloth, dirtiest("dust"), ""},    // dirt removed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(tool_id(c.tool)) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    forget_hints();
    r.select_tool(c.tool);
    parts().hint_label->set_text("");
    stroke({c.at});
    EXPECT_EQ(hint(), c.hint);
  }
  EXPECT_EQ(r.wrong_hits, 0);  // a wrong tool under a lock or a blocker is not counted

  // Dry and very hard: a stamp that takes almost nothing asks for the spray.
  forget_hints();
  r.select_tool(Tool::sponge);
  parts().hint_label->set_text("");
  layer("stain").hardness = 40;
  stroke({dirtiest("stain")});
  EXPECT_EQ(hint(), "Vết bẩn cứng đầu! Xịt dung dịch trước rồi mới chà.");
}

TEST_F(Strokes, TheSprayPulsesEveryPeriodWhileHeldAndWetsUnscaled) {
  gs->tool_levels["spray"] = 3;
  ready(Tool::spray);
  WetMarks& wet = *parts().wet_fx;
  Vec2 p = dirtiest("stain");
  press(p);
  std::vector<double> pulses{0};
  int marks = wet.count();
  EXPECT_EQ(marks, 1);
  for (int f = 1; f <= 60; ++f) {
    step();
    if (wet.count() != marks) {
      marks = wet.count();
      pulses.push_back(f * App::FRAME_SEC);
    }
  }
  ASSERT_EQ(pulses.size(), 3u);
  EXPECT_NEAR(pulses[1], 0.36, App::FRAME_SEC);
  EXPECT_NEAR(pulses[2], 0.72, App::FRAME_SEC);
  EXPECT_GT(layer("stain").wet[cell_of(layer("stain"), p)], 0.99f);  // three pulses of 0.7 reach the cap of 1
  release(p);
}

TEST_F(Strokes, UpgradesWidenAndStrengthenTheStampButNotTheSpraysWater) {
  struct Case {
    int level;
    float radius;
    double strength;
  } cases[] = {{1, 48, 0.34}, {3, 65.28f, 0.4624}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    gs->tool_levels["cloth"] = c.level;
    gs->tool_levels["spray"] = c.level;
    auto& r = ready(Tool::cloth);
    EXPECT_NEAR(r.tool_radius(Tool::cloth), c.radius, 1e-3);
    DirtLayer& dust = layer("dust");
    Vec2 p = dirtiest("dust");
    std::vector<float> before = dust.amount;
    stroke({p});
    int i = cell_of(dust, p);
    EXPECT_NEAR(dust.amount[i], before[i] - std::min<double>(before[i], c.strength), 1e-4);
    bool beyond_48 = false;  // a cell centre more than 48 pixels away lost dirt
    for (size_t k = 0; k < before.size(); ++k)
      beyond_48 |= dust.amount[k] < before[k] && cell_centre(dust, int(k)).distance_to(p) > 48;
    EXPECT_EQ(beyond_48, c.level == 3);

    r.select_tool(Tool::spray);
    Vec2 q = dirtiest("stain");
    stroke({q});
    EXPECT_NEAR(layer("stain").wet[cell_of(layer("stain"), q)], 0.7, 1e-4);
  }
}

TEST_F(Strokes, TheHoseStampsEveryFrameWhileHeldStill) {
  auto& r = ready(Tool::hose);
  DirtLayer& mud = layer("mud");
  Vec2 p = dirtiest("mud");
  press(p);
  double before = mud.total;
  for (int f = 0; f < 5; ++f) {
    step();
    EXPECT_LT(mud.total, before) << "frame " << f;
    before = mud.total;
  }
  EXPECT_EQ(r.last_world(), p);
  release(p);
  step();
  EXPECT_EQ(mud.total, before);
}

TEST_F(Strokes, TheUvLampRevealsGermsWithOneHintAndGlows) {
  auto& r = ready(Tool::uv);
  Sprite& glow = *parts().uv_light;
  press(dirtiest("germs"));
  EXPECT_EQ(hint(), "Thấy rồi! Vi khuẩn phát sáng dưới đèn UV. Xịt khử khuẩn rồi lau sạch.");
  step(10);
  EXPECT_GT(glow.modulate.a, 0.5f);
  EXPECT_EQ(glow.position, dirtiest("germs"));
  release(dirtiest("germs"));
  step(20);
  EXPECT_LT(glow.modulate.a, 0.01f);
  forget_hints();
  stroke({dirtiest("germs")});  // the same germs again: nothing newly seen
  EXPECT_EQ(hint(), "");
  // Once seen, the germs come off with their tool.
  r.select_tool(Tool::cloth);
  double before = layer("germs").total;
  stroke({dirtiest("germs")});
  EXPECT_LT(layer("germs").total, before);
}

TEST_F(Strokes, WetMarksKeepToSeventyAndAreWipedByWipingTools) {
  ready(Tool::cloth);
  WetMarks& marks = *parts().wet_fx;
  Rng rng(7);
  for (int i = 0; i < 70; ++i) marks.stamp({100, 1800}, 95, rng);
  const Node* oldest = marks.children().front().get();
  marks.stamp({900, 200}, 95, rng);
  EXPECT_EQ(marks.count(), 70);
  EXPECT_TRUE(oldest->is_queued_for_deletion());
  step();
  EXPECT_EQ(marks.children().size(), 70u);

  auto* far = dynamic_cast<WetMark*>(marks.children().back().get());
  stroke({{100, 1800}});  // the cloth wipes the marks under it
  EXPECT_FALSE(far->wiped);
  int wiped = 0;
  for (const auto& c : marks.children()) wiped += dynamic_cast<WetMark&>(*c).wiped;
  EXPECT_EQ(wiped, 69);
  step(20);
  EXPECT_EQ(marks.count(), 1);
}

TEST_F(Strokes, TheVacuumHumsAndLeavingTheZoneStopsIt) {
  auto& r = ready(Tool::vacuum);
  CursorSprite& cursor = *parts().cursor;
  press({300, 1150});
  EXPECT_TRUE(g->tool_sounds().vacuum_on);
  EXPECT_TRUE(cursor.visible);
  Vec2 at = cursor.position;
  step();
  EXPECT_EQ(g->tool_sounds().crumbs_due, 4);  // crumbs under the nozzle crackle: three a frame, the rest capped
  step(30);
  EXPECT_LE(std::abs(cursor.position.x - at.x), 1.2f);  // shakes about the finger, never drifts
  EXPECT_LE(std::abs(cursor.position.y - at.y), 1.2f);
  r.go_room(true);
  EXPECT_FALSE(g->tool_sounds().vacuum_on);
  EXPECT_FALSE(cursor.visible);
  EXPECT_FALSE(r.pressing());
}

}  // namespace
}  // namespace mopli::test
