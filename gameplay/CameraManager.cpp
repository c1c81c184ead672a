/*
 * Changes the zoom by tweening the camera's field of view while the camera stays where it is.
 * ReadFields loads the numbers, Awake finds the camera, and the two public tween calls each pass
 * their own delay, target and duration to TweenFieldOfView.
 */
#include "gameplay/CameraManager.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/physics/Camera.h"
#include "engine/tween/Tweens.h"

// The last manager to wake becomes the one Instance() returns.
void CameraManager::Awake() {
  s_instance = this;
  m_camera = engine::Camera::Main();
}

const engine::FieldTable<CameraManager>& CameraManager::Fields() {
  using T = CameraManager;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_heightPuzzle", &T::m_heightPuzzle)
                                .Add("m_timePuzzle", &T::m_timePuzzle)
                                .Add("m_delayStartPuzzle", &T::m_delayStartPuzzle)
                                .Add("m_heightPop", &T::m_heightPop)
                                .Add("m_timePop", &T::m_timePop)
                                .Add("m_delayStartPop", &T::m_delayStartPop);
  return table;
}

void CameraManager::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void CameraManager::TweenHeightPuzzle() { TweenFieldOfView(m_delayStartPuzzle, m_heightPuzzle, m_timePuzzle); }

void CameraManager::TweenHeightPop() { TweenFieldOfView(m_delayStartPop, m_heightPop, m_timePop); }

// The interval is appended first, so the zoom starts only after the delay. With the default pop
// values it waits 0.5, then moves to 60 over 1, ending at 1.5.
void CameraManager::TweenFieldOfView(float delay, float fieldOfView, float duration) {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  engine::Tweens::NewSequence()
      .AppendInterval(delay)
      .Append(engine::Tweens::To<float>(
          *camera, [](engine::Camera& c) { return c.FieldOfView(); },
          [](engine::Camera& c, const float& value) { c.SetFieldOfView(value); }, fieldOfView, duration));
}
