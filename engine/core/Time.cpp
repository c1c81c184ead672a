/*
 * Derives each frame's scaled and unscaled times in BeginFrame, and gives static access to the
 * state of whichever engine is current.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void TimeState::BeginFrame(double wallDelta, double wallNow) {
  const double raw = std::max(0.0, wallDelta);
  unscaledDeltaTime = static_cast<float>(raw);
  // The cap comes before the scale: a 0.5 s frame with a cap of 0.25 and scale 2 gives 0.5.
  // Unscaled time keeps the full frame.
  deltaTime = static_cast<float>(std::min<double>(raw, maximumDeltaTime) * timeScale);
  time += deltaTime;
  unscaledTime += raw;
  realtimeSinceStartup = wallNow;
}

namespace {
TimeState& State() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
std::int64_t Time::FrameCount() { return State().frameCount; }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
// The floor keeps the cap above zero, so game time can still advance.
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(1e-4f, seconds); }

}  // namespace engine
