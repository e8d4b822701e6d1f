#include "level/result_prep.h"

#include "platform/text.h"

namespace mopli {

namespace {

void collect_labels(Node& n, std::vector<Label*>& out) {
  if (!n.visible) return;
  if (auto* l = dynamic_cast<Label*>(&n)) out.push_back(l);
  for (const auto& c : n.children()) collect_labels(*c, out);
}

}  // namespace

ResultPrep::ResultPrep(ResultContext ctx, ResultRecord guess, ScreenServices sv, Vec2 screen)
    : ctx_(std::move(ctx)),
      guess_(std::move(guess)),
      sv_(sv),
      screen_(screen),
      pictures_(ResultScreen::pictures(ctx_, guess_, sv.state)) {}

ResultPrep::~ResultPrep() = default;

bool ResultPrep::step() {
  if (done_) return false;
  if (next_picture_ < pictures_.size()) {
    prefetch_pictures({pictures_[next_picture_++]});
  } else if (!stand_in_) {
    _build();
  } else {
    _draw_texts(*labels_[next_label_++]);
  }
  done_ = stand_in_ && next_label_ == labels_.size();
  if (done_) {
    labels_.clear();
    stand_in_.reset();
  }
  return !done_;
}

void ResultPrep::_build() {
  stand_in_ = std::make_unique<ResultScreen>(ctx_, guess_, sv_);
  stand_in_->lay_out_for(screen_);
  stand_in_->layout_now();
  collect_labels(*stand_in_, labels_);
}

// The same pictures, by the same keys, as the label makes when it is first drawn.
void ResultPrep::_draw_texts(const Label& l) {
  for (const std::string& line : l.lines())
    if (!line.empty()) texts_.push_back(text_texture(line, l.style()));
}

}  // namespace mopli
