#include "devtools/bot_plan.h"

#include <gtest/gtest.h>

namespace mopli::bot_plan {
namespace {

const LevelDesc LEVEL = read_level(parse_json(R"({"zones": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})")).level;

TEST(BotOrder, FromTheSwitchTheFileOrTheTask) {
  struct Case {
    std::vector<std::string> args;
    bool job;
    std::vector<std::string> task_zones, want;
  } cases[] = {
      {{}, false, {}, {"a", "b", "c"}},
      // A job run keeps the level's order, not the task's.
      {{}, true, {"c", "a"}, {"a", "c"}},
      {{"--bot-order=c,a"}, true, {"b"}, {"c", "a"}},
      {{"--bot-order=b", "--bot-order=c,,b"}, false, {}, {"c", "b"}},
      {{"--bot-order="}, false, {}, {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(zone_order(LEVEL, Switches(c.args), c.job, c.task_zones), c.want);
}

TEST(BotOrder, PutFirstMovesOrAdds) {
  std::vector<std::string> order{"a", "table", "b"};
  put_first(order, "table");
  EXPECT_EQ(order, (std::vector<std::string>{"table", "a", "b"}));
  std::vector<std::string> without{"a"};
  put_first(without, "table");
  EXPECT_EQ(without, (std::vector<std::string>{"table", "a"}));
}

TEST(BotScrub, RowsRunBackAndForthOverTheRectangle) {
  // Cloth radius 48: step 43.2 -> 3 rows over 100 px; 300 / 28.8 -> 11 segments, 12 points a row.
  ScrubPass p = scrub_pass({10, 20, 300, 100}, 48);
  EXPECT_FLOAT_EQ(p.press.x, 10);
  EXPECT_FLOAT_EQ(p.press.y, 20 + 0.5f * 43.2f);
  ASSERT_EQ(p.rows.size(), 3u);
  for (size_t k = 0; k < p.rows.size(); ++k) {
    ASSERT_EQ(p.rows[k].size(), 12u);
    float y = 20 + (k + 0.5f) * 100 / 3;
    bool forward = k % 2 == 0;
    EXPECT_FLOAT_EQ(p.rows[k].front().x, forward ? 10 : 310);
    EXPECT_FLOAT_EQ(p.rows[k].back().x, forward ? 310 : 10);
    for (Vec2 pt : p.rows[k]) EXPECT_FLOAT_EQ(pt.y, y);
    EXPECT_NEAR(p.rows[k][1].x - p.rows[k][0].x, forward ? 300.0f / 11 : -300.0f / 11, 1e-3);
  }
  // A flat rectangle still gets one row, and a thin one two points.
  ScrubPass flat = scrub_pass({0, 0, 10, 0}, 48);
  ASSERT_EQ(flat.rows.size(), 1u);
  EXPECT_EQ(flat.rows[0].size(), 2u);
}

TEST(BotSpray, TapsNinetyApartHalfAStepIn) {
  std::vector<Vec2> grid = spray_points({100, 200, 200, 100});
  std::vector<Vec2> want = {{145, 245}, {235, 245}};  // 325 > 301: no third column; 335 > 301: no second row
  EXPECT_EQ(grid, want);
  // Narrower than a step: one column at the middle.
  std::vector<Vec2> narrow = spray_points({0, 0, 40, 230});
  ASSERT_EQ(narrow.size(), 3u);
  for (size_t i = 0; i < narrow.size(); ++i) EXPECT_EQ(narrow[i], (Vec2{20, 45 + 90.0f * i}));
  // The bottom and right edges count one pixel past the rectangle.
  EXPECT_EQ(spray_points({0, 0, 136, 90}).size(), 2u);
}

TEST(BotShots, NumberedFromOne) {
  EXPECT_EQ(shot_file(1, "room_start"), "01_room_start.png");
  EXPECT_EQ(shot_file(12, "table_clean"), "12_table_clean.png");
  EXPECT_EQ(shot_file(100, "result"), "100_result.png");
}

TEST(BotPerf, SummaryOfTheRecordedFrames) {
  EXPECT_EQ(perf_report({}), "no frames");
  // 100 frames of 1..100 ms, shuffled: p95 is the 96th smallest.
  std::vector<float> ms;
  for (int i = 0; i < 100; ++i) ms.push_back(static_cast<float>((i * 37) % 100 + 1));
  EXPECT_EQ(perf_report(ms), "frames=100 avg=50.5ms p95=96.0ms max=100.0ms hitches(>25ms)=75");
  EXPECT_EQ(perf_report({2.0f}), "frames=1 avg=2.0ms p95=2.0ms max=2.0ms hitches(>25ms)=0");
  EXPECT_EQ(perf_report({25.0f, 25.5f}), "frames=2 avg=25.2ms p95=25.5ms max=25.5ms hitches(>25ms)=1");
  EXPECT_EQ(overdraw_report({}), "no frames");
  std::vector<float> od(40, 1.5f);
  od[3] = 3.25f, od[7] = 2.0f;  // of 40, p95 is the 39th smallest
  EXPECT_EQ(overdraw_report(od), "overdraw p95=2.00 max=3.25");
  EXPECT_EQ(capture_report({}), "captures=0");
  EXPECT_EQ(capture_report({60.0f, 118.0f, 70.0f}), "captures=3 avg=82.7ms max=118.0ms");
}

TEST(BotPerf, TheFrameLogNamesTheWorstFrameAndReportsAStage) {
  FrameLog log;
  EXPECT_EQ(log.summary(), "no frames");
  EXPECT_EQ(log.stage_report("result", 3), "result: no frames");
  log.begin_stage("zone table");
  for (float ms : {1.0f, 9.5f, 2.0f}) log.add(ms);
  log.begin_stage("finish");  // a stage without frames
  log.begin_stage("result");
  for (float ms : {7.25f, 12.0f, 0.5f, 0.5f}) log.add(ms);
  log.begin_stage("zone table");  // a name used again begins a stage of its own
  log.add(30.0f);
  EXPECT_EQ(log.summary(), "frames=8 avg=7.8ms p95=30.0ms max=30.0ms hitches(>25ms)=1 worst=frame 7 (zone table +0)");
  log.add(2.0f);
  log.add(40.0f);  // the worst frame now comes later in its stage
  EXPECT_NE(log.summary().find(" worst=frame 9 (zone table +2)"), std::string::npos) << log.summary();
  EXPECT_EQ(log.stage_report("result", 3), "result: 7.2 12.0 0.5 ms");
  // The frames from the stage's first frame on, past its end when n asks for more.
  EXPECT_EQ(log.stage_report("zone table", 5), "zone table: 1.0 9.5 2.0 7.2 12.0 ms");
  EXPECT_EQ(log.stage_report("finish", 2), "finish: no frames");
  EXPECT_EQ(log.stage_report("result", 99), "result: 7.2 12.0 0.5 0.5 30.0 2.0 40.0 ms");
}

}  // namespace
}  // namespace mopli::bot_plan
