#pragma once
// Readies a run's result screen while the run closes, a step a frame, so that the frames that
// open it find its pictures decoded, its fonts open and its texts measured and drawn. Each step
// is small: one of the pictures it will show is decoded; or a stand-in screen is built from a
// guess of the record (which opens the fonts and measures the texts) and laid out for the
// screen's size; or one of the stand-in's labels has its lines drawn. The stand-in is never
// shown and is dropped at the end: only the caches keep what it made. What the guess got wrong
// (the experience the run gives, say) is drawn by the real screen itself, as it always was.
#include <memory>
#include <vector>

#include "level/result_screen.h"

namespace mopli {

class ResultPrep {
 public:
  // `screen` is the visible size the result will be laid out for.
  ResultPrep(ResultContext ctx, ResultRecord guess, ScreenServices sv, Vec2 screen);
  ~ResultPrep();

  // Takes the next step; false once nothing is left to do.
  bool step();
  // The pictures of the stand-in's texts drawn so far, in order.
  const std::vector<TexturePtr>& texts() const { return texts_; }

 private:
  void _build();
  void _draw_texts(const Label& l);

  ResultContext ctx_;
  ResultRecord guess_;
  ScreenServices sv_;
  Vec2 screen_;
  std::vector<std::string> pictures_;
  size_t next_picture_ = 0;
  std::unique_ptr<ResultScreen> stand_in_;
  std::vector<Label*> labels_;
  size_t next_label_ = 0;
  std::vector<TexturePtr> texts_;
  bool done_ = false;
};

}  // namespace mopli
