#pragma once
// Property animations composed as values:
//   animate(node, seq({ to(&n.scale, {1.2f, 1.2f}, 0.12, ease_back_out),
//                       par({ to(&n.modulate, Color{1,1,1,0}, 0.3), to(&n.position, p, 0.3) }),
//                       wait(0.5), call([] { ... }) }));
// A property step starts from the property's value when the step begins. An animation runs
// on the tree's clock and stops when its node goes (the node owns the animated fields).
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ease.h"
#include "platform/math2d.h"

namespace mopli {

class AnimStep {
 public:
  virtual ~AnimStep() = default;
  virtual void start() {}
  // Advances by dt_sec and returns the time left over once the step is complete, or a negative
  // value while it still runs.
  virtual double advance(double dt_sec) = 0;
  virtual double duration() const = 0;  // <0 for endless
};
using Anim = std::shared_ptr<AnimStep>;

template <class T>
Anim to(T* field, T target, double duration_sec, EaseFn ease = ease_linear);
Anim wait(double duration_sec);
Anim call(std::function<void()> fn);
Anim seq(std::vector<Anim> steps);
Anim par(std::vector<Anim> steps);
// Repeats an animation `times` times, or forever when times <= 0.
Anim loop(Anim a, int times = 0);

namespace detail {
template <class T>
class PropStep : public AnimStep {
 public:
  PropStep(T* f, T target, double d, EaseFn e) : field_(f), to_(target), dur_(d), ease_(e) {}
  void start() override {
    from_ = *field_;
    t_ = 0;
  }
  double advance(double dt) override {
    t_ += dt;
    if (dur_ <= 0 || t_ + 1e-9 >= dur_) {
      *field_ = to_;
      return dur_ <= 0 ? dt : std::max(0.0, t_ - dur_);
    }
    *field_ = lerp(from_, to_, ease_(static_cast<float>(t_ / dur_)));
    return -1;
  }
  double duration() const override { return dur_; }

 private:
  T* field_;
  T from_{}, to_;
  double dur_, t_ = 0;
  EaseFn ease_;
};
}  // namespace detail

template <class T>
Anim to(T* field, T target, double duration_sec, EaseFn ease) {
  return std::make_shared<detail::PropStep<T>>(field, target, duration_sec, ease);
}

}  // namespace mopli
