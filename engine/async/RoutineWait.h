#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// What a suspended routine waits for. Every wait except the end of another routine lasts at least
// until the frame after the one in which it began.
struct RoutineWait {
  enum class Kind { Frame, GameTime, UnscaledTime, Until, Routine };

  Kind kind = Kind::Frame;
  std::int64_t afterFrame = 0;         // frame count when the wait began
  double until = 0;                    // GameTime / UnscaledTime: the time to reach
  std::function<bool()> predicate;     // Until
  std::uint64_t routine = 0;           // Routine: the id of the routine to outlive
};

}  // namespace engine
