#pragma once
#include <memory>

namespace engine {

// Held by whatever waits on real time (an HTTP request in flight, a timer). While any hold of an
// engine is alive, the headless shell runs its frames at the device's frame rate instead of as fast
// as it can, so such a wait spans about as many frames as it would on a device. Empty when
// default-made; moving hands the hold over.
class RealTimeHold {
 public:
  RealTimeHold() = default;
  // A hold on the current engine.
  static RealTimeHold Take();
  explicit RealTimeHold(std::weak_ptr<int> counter);
  ~RealTimeHold();
  RealTimeHold(RealTimeHold&& other) noexcept;
  RealTimeHold& operator=(RealTimeHold&& other) noexcept;
  RealTimeHold(const RealTimeHold&) = delete;
  RealTimeHold& operator=(const RealTimeHold&) = delete;

  bool IsHeld() const { return !counter_.expired(); }
  void Release();

 private:
  std::weak_ptr<int> counter_;  // the engine's; it may go first
};

}  // namespace engine
