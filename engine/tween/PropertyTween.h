#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Interpolates one value from what the getter reads when the tween starts to an end value. With a
// target the accessors receive the live object, and the tween ends quietly once it is gone; without
// one they receive null. The accessors are kept as given (a lambda, a function pointer), so a step
// calls the setter directly.
template <class T, class Getter = std::function<T(Object*)>, class Setter = std::function<void(Object*, const T&)>>
class PropertyTween : public TweenNode {
 public:

  PropertyTween(ObjectHandle targetHandle, Getter get, Setter set, const T& end, float passDuration)
      : TweenNode(passDuration, Ease::OutQuad), end_(end), set_(std::move(set)), get_(std::move(get)) {
    target = targetHandle;
  }

 protected:
  using Math = TweenValue<T>;

  virtual void ComputeChange() { change_ = Math::Sub(end_, start_); }

  bool Begin() override {
    Object* object = nullptr;
    if (!Resolve(object)) return false;
    start_ = get_(object);
    ComputeChange();
    return true;
  }

  bool ApplyPass(int loop, double passPosition) override {
    Object* object = nullptr;
    if (!Resolve(object)) return false;
    set_(object, ValueAt(loop, Progress(loop, passPosition)));
    return true;
  }

  void RewindValues() override {
    Object* object = nullptr;
    if (Resolve(object)) set_(object, start_);
  }

  T start_{};
  T end_{};
  T change_{};

 private:
  bool Resolve(Object*& object) const {
    if (target.index == 0) return true;
    object = Object::Resolve(target);
    return object != nullptr;
  }

  T ValueAt(int loop, float progress) const {
    T value;
    if (loopType == LoopType::Incremental && loop > 0)
      value = Math::Add(Math::Add(start_, Math::Scale(change_, static_cast<float>(loop))), Math::Scale(change_, progress));
    else if (progress == 1.f)
      value = end_;  // exactly the end, not start + change with its rounding
    else if (progress == 0.f)
      value = start_;
    else
      value = Math::Add(start_, Math::Scale(change_, progress));
    return snapping ? Math::Snap(value) : value;
  }

  Setter set_;  // used every step, so it sits next to the values
  Getter get_;
};

}  // namespace engine
