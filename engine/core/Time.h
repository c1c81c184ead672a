#pragma once
#include <cstdint>

namespace engine {

// Per-engine time state; game code reads it through the static Time facade.
struct TimeState {
  float deltaTime = 0;          // scaled and capped
  float unscaledDeltaTime = 0;  // raw frame time, ignores the time scale
  double time = 0;              // sum of scaled frame times
  double unscaledTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  double realtimeSinceStartup = 0;  // wall clock
  int targetFrameRate = -1;

  void BeginFrame(double wallDelta, double wallNow);
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double UnscaledTime();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static std::int64_t FrameCount();
  static double RealtimeSinceStartup();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

}  // namespace engine
