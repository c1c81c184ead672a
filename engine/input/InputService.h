#pragma once
#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Pointer and key state, one frame at a time. The window shell, the bot and tests feed it events
// through the Pointer... and Key... calls; whenever they arrive, they take effect in the next
// frame's input step, in the order they came.
//
// Each frame delivers at most one change (press or release) per pointer and per key: a press and a
// release that arrive between two frames are seen as "went down" in one frame and "went up" in the
// next, so a quick tap is still held for one frame. Moves are applied as they come, but a move after
// a release waits for the next frame, so the release frame reports where the pointer was let go.
//
// The primary pointer is the first touch (or the mouse): a pointer that goes down while no other is
// held takes it until it goes up. Further fingers never drive it. With multi-touch off they are not
// reported at all, as if the screen felt one finger only; with it on they appear in Touches().
class InputService final : public EngineService {
 public:
  static constexpr std::int64_t kMousePointer = 0;

  explicit InputService(Engine& engine);
  ~InputService() override;
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  void PointerDown(glm::vec2 position, std::int64_t pointerId = kMousePointer);
  // A move of a pointer that is not down (a hovering mouse) still moves the pointer position.
  void PointerMove(glm::vec2 position, std::int64_t pointerId = kMousePointer);
  void PointerUp(glm::vec2 position, std::int64_t pointerId = kMousePointer);
  void KeyDown(KeyCode key);  // repeats of a held key change nothing
  void KeyUp(KeyCode key);
  size_t PendingEvents() const { return queue_.size(); }
  // Nothing is held down (a finger let go this frame is up) and no event waits for its frame.
  bool Untouched() const;

  bool PointerWentDown() const { return pointerWentDown_; }
  bool PointerHeld() const { return primary_.has_value(); }
  bool PointerWentUp() const { return pointerWentUp_; }
  glm::vec2 PointerPosition() const { return pointerPosition_; }

  bool KeyWentDown(KeyCode key) const { return Valid(key) && keysDown_[Slot(key)]; }
  bool KeyHeld(KeyCode key) const { return Valid(key) && keysHeld_[Slot(key)]; }
  bool KeyWentUp(KeyCode key) const { return Valid(key) && keysUp_[Slot(key)]; }

  bool MultiTouchEnabled() const { return multiTouch_; }
  // Fingers already down keep the treatment they started with.
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  struct Event {
    Kind kind;
    glm::vec2 position{0};
    std::int64_t pointerId = 0;
    KeyCode key = KeyCode::None;
  };
  static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
  static bool Valid(KeyCode key) { return key != KeyCode::None && static_cast<size_t>(key) < kKeyCount; }
  static size_t Slot(KeyCode key) { return static_cast<size_t>(key); }

  void BeginFrame();
  void AgeTouches();
  bool MustWait(const Event& event) const;
  void Apply(const Event& event);
  void ApplyPointerDown(const Event& event);
  void ApplyPointerMove(const Event& event);
  void ApplyPointerUp(const Event& event);
  void ApplyKey(KeyCode key, bool down);
  Touch* FindTouch(std::int64_t pointerId);
  bool IsHidden(std::int64_t pointerId) const;
  bool ChangedThisFrame(std::int64_t pointerId) const;

  Engine& engine_;
  EventToken hook_ = 0;
  std::deque<Event> queue_;

  std::optional<std::int64_t> primary_;
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  glm::vec2 pointerPosition_{0};
  bool multiTouch_ = true;
  std::vector<Touch> touches_;              // every pointer that is down or went up this frame
  std::vector<std::int64_t> hidden_;        // down, but neither listed nor driving the pointer
  std::vector<std::int64_t> changedPointers_;  // pressed or released in this frame

  std::bitset<kKeyCount> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
