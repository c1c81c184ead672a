#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/TweenPool.h"

namespace engine {

// One callback slot of a tween. A callback may replace or clear its own slot while it runs.
class TweenCallback {
 public:
  void Set(std::function<void()> fn) {
    fn_ = std::move(fn);
    ++version_;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  void Fire() {
    if (!fn_) return;
    const std::uint32_t version = version_;
    std::function<void()> running;
    running.swap(fn_);
    running();
    if (version_ == version) fn_.swap(running);
  }

 private:
  std::function<void()> fn_;
  std::uint32_t version_ = 0;
};

// The callbacks of one tween, made when the first is set: most tweens have none, and leaving them
// out keeps a running tween small.
struct TweenCallbacks {
  static void* operator new(std::size_t size) { return TweenPool::Allocate(size); }
  static void operator delete(void* callbacks, std::size_t size) { TweenPool::Free(callbacks, size); }
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace engine
