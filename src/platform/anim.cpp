#include "platform/anim.h"

#include <algorithm>

namespace mopli {

namespace {

constexpr double EPS = 1e-9;  // frame times summed in floating point fall just short

class WaitStep : public AnimStep {
 public:
  explicit WaitStep(double d) : dur_(d) {}
  void start() override { t_ = 0; }
  double advance(double dt) override {
    t_ += dt;
    return t_ + EPS >= dur_ ? std::max(0.0, t_ - dur_) : -1;
  }
  double duration() const override { return dur_; }

 private:
  double dur_, t_ = 0;
};

class CallStep : public AnimStep {
 public:
  explicit CallStep(std::function<void()> fn) : fn_(std::move(fn)) {}
  double advance(double dt) override {
    if (fn_) fn_();
    return dt;
  }
  double duration() const override { return 0; }

 private:
  std::function<void()> fn_;
};

class SeqStep : public AnimStep {
 public:
  explicit SeqStep(std::vector<Anim> s) : steps_(std::move(s)) {}
  void start() override {
    i_ = 0;
    if (!steps_.empty()) steps_[0]->start();
  }
  double advance(double dt) override {
    while (i_ < steps_.size()) {
      double left = steps_[i_]->advance(dt);
      if (left < 0) return -1;
      dt = left;
      if (++i_ < steps_.size()) steps_[i_]->start();
    }
    return dt;
  }
  double duration() const override {
    double d = 0;
    for (const auto& s : steps_) {
      if (s->duration() < 0) return -1;
      d += s->duration();
    }
    return d;
  }

 private:
  std::vector<Anim> steps_;
  size_t i_ = 0;
};

class ParStep : public AnimStep {
 public:
  explicit ParStep(std::vector<Anim> s) : steps_(std::move(s)), left_(steps_.size()) {}
  void start() override {
    for (auto& s : steps_) s->start();
    std::fill(left_.begin(), left_.end(), -1.0);
  }
  double advance(double dt) override {
    double min_left = dt;
    bool running = false;
    for (size_t i = 0; i < steps_.size(); ++i) {
      if (left_[i] < 0) left_[i] = steps_[i]->advance(dt);
      else left_[i] += dt;  // time since it finished grows
      if (left_[i] < 0) running = true;
      else min_left = std::min(min_left, left_[i]);
    }
    return running ? -1 : min_left;
  }
  double duration() const override {
    double d = 0;
    for (const auto& s : steps_) {
      if (s->duration() < 0) return -1;
      d = std::max(d, s->duration());
    }
    return d;
  }

 private:
  std::vector<Anim> steps_;
  std::vector<double> left_;
};

class LoopStep : public AnimStep {
 public:
  LoopStep(Anim a, int times) : a_(std::move(a)), times_(times) {}
  void start() override {
    done_ = 0;
    a_->start();
  }
  double advance(double dt) override {
    // A zero-length body would spin forever: it completes one turn per frame.
    bool empty = a_->duration() == 0;
    for (;;) {
      double left = a_->advance(dt);
      if (left < 0) return -1;
      if (times_ > 0 && ++done_ >= times_) return left;
      a_->start();
      if (empty) return -1;
      dt = left;
    }
  }
  double duration() const override { return times_ > 0 ? a_->duration() * times_ : -1; }

 private:
  Anim a_;
  int times_, done_ = 0;
};

}  // namespace

Anim wait(double d) { return std::make_shared<WaitStep>(d); }
Anim call(std::function<void()> fn) { return std::make_shared<CallStep>(std::move(fn)); }
Anim seq(std::vector<Anim> s) { return std::make_shared<SeqStep>(std::move(s)); }
Anim par(std::vector<Anim> s) { return std::make_shared<ParStep>(std::move(s)); }
Anim loop(Anim a, int times) { return std::make_shared<LoopStep>(std::move(a), times); }

}  // namespace mopli
