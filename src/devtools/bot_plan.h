#pragma once
// The auto-play bot's plans, worked out apart from any screen: the zone order, the scrubbing
// path over a rectangle, the grid of spray taps, the screenshot names, the log of measured
// frames and the frame-time and overdraw summaries.
#include <string>
#include <vector>

#include "level/level_format.h"
#include "platform/math2d.h"
#include "platform/switches.h"

namespace mopli::bot_plan {

// The zones to clean, in order: the ids of "--bot-order=" when it names any; otherwise every
// zone of the level description in file order, or in a job run only the task zones.
std::vector<std::string> zone_order(const LevelDesc& level, const Switches& sw, bool job,
                                    const std::vector<std::string>& task_zones);
// The same order with `first` moved (or added) to its front.
void put_first(std::vector<std::string>& order, const std::string& first);

// One pass of scrubbing: the press point, then rows of points walked one after the other
// (even rows left to right, odd rows back); the last point is where the pass releases.
struct ScrubPass {
  Vec2 press;
  std::vector<std::vector<Vec2>> rows;
};
ScrubPass scrub_pass(Rect2 r, float radius);

// Spray taps 90 world pixels apart over r, row by row, the first half a step in from the
// top-left corner (a side shorter than a step gets one tap at its middle).
inline constexpr float SPRAY_STEP = 90;
std::vector<Vec2> spray_points(Rect2 r);

// "%02d_%s.png": the number of the shot, counted from 1, and its name.
std::string shot_file(int n, const std::string& name);

// "frames=.. avg=..ms p95=..ms max=..ms hitches(>25ms)=.." over durations in milliseconds, or
// "no frames". p95 is the duration at index floor(0.95 × count) of the sorted list.
inline constexpr float HITCH_MS = 25;
std::string perf_report(std::vector<float> ms);

// The measured frames of a run: each frame's work in milliseconds and the stage of the run it
// fell in ("zone table", "result"), so that a summary can say where the worst frame was.
class FrameLog {
 public:
  // Frames added from now on belong to `stage`.
  void begin_stage(std::string stage);
  void add(float ms);
  const std::vector<float>& ms() const { return ms_; }
  // perf_report of every frame, then " worst=frame N (stage +k)": the longest frame, counted
  // from 0, its stage and its place in the stage (+0 for the stage's first frame).
  std::string summary() const;
  // "<stage>: a b c ms": the n frames from the stage's first frame on, or "<stage>: no frames"
  // when it has none.
  std::string stage_report(const std::string& stage, size_t n) const;

 private:
  std::vector<float> ms_;
  std::vector<size_t> stage_of_;      // per frame, an index into stages_
  std::vector<std::string> stages_;   // in the order they began
};
// "overdraw p95=.. max=..": screen pixels filled per frame over the screen's area, or "no frames".
std::string overdraw_report(std::vector<float> ratios);
// "captures=.. avg=..ms max=..ms" over the durations of the bot's own screenshots, or
// "captures=0".
std::string capture_report(const std::vector<float>& ms);

}  // namespace mopli::bot_plan
