#include "devtools/input_probe.h"

#include <gtest/gtest.h>

#include "devtools/devtools_test_util.h"
#include "devtools/widget_walk.h"
#include "platform/widgets/button.h"

namespace mopli::test {
namespace {

TEST_F(DevtoolsTest, ProbeTapsTheFloorMarkerThroughTheWindow) {
  std::string out = play({"--probe"});
  EXPECT_TRUE(in_order(out, {"[probe] mode before=room tap at (", "[probe] mode after=focus zone=floor\n",
                             "[probe] music=music_level playing=", "[probe] music bus dB while wiping=",
                             "[probe] music bus dB after release="}))
      << out;
}

TEST_F(DevtoolsTest, ProbeOnALevelWithoutAFloorEndsAtOnce) {
  ::testing::internal::CaptureStdout();
  enter(Dict{{"level", "level15"}}, {"--probe"});
  run_to_quit(400);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[probe] the level has no zone \"floor\"\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("mode after="), std::string::npos);
}

TEST(WidgetWalk, ListsVisibleWidgetsThatTakeThePointInDrawingOrder) {
  Node root;
  root.name = "root";
  auto& layer = root.add<Widget>();
  layer.name = "ui";
  layer.filter = Filter::Ignore;
  layer.size = {1080, 1920};
  auto add = [](Node& parent, const char* name, Filter f, Rect2 r) -> Widget& {
    auto& w = parent.add<Widget>();
    w.name = name;
    w.filter = f;
    w.position = r.pos;
    w.size = r.size;
    return w;
  };
  Widget& bar = add(layer, "bar", Filter::Pass, {0, 1000, 1080, 200});
  auto& ok = bar.add<Button>();
  ok.position = {500, 50};
  ok.size = {100, 100};
  add(layer, "gone", Filter::Stop, {0, 0, 1080, 1920}).visible = false;
  add(layer, "elsewhere", Filter::Stop, {0, 0, 100, 100});
  add(layer, "over", Filter::Stop, {520, 1060, 20, 20});
  bar.draw_above = 1;  // drawn over "over", so listed after it

  std::vector<WidgetHit> hits = widgets_at(root, {527, 1072});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].path, "root/ui/over");
  EXPECT_EQ(hits[0].kind, "Widget stop");
  EXPECT_EQ(hits[1].path, "root/ui/bar");
  EXPECT_EQ(hits[1].kind, "Widget pass");
  EXPECT_EQ(hits[2].path, "root/ui/bar/#0");
  EXPECT_EQ(hits[2].kind, "Button stop");
  EXPECT_EQ(hits[2].rect, (Rect2{500, 1050, 100, 100}));
  EXPECT_EQ(describe(hits[2].rect), "(500, 1050, 100, 100)");
}

}  // namespace
}  // namespace mopli::test
