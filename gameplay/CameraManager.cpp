#include "gameplay/CameraManager.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/physics/Camera.h"
#include "engine/tween/Tweens.h"

void CameraManager::Awake() {
  s_instance = this;
  m_camera = engine::Camera::Main();
}

void CameraManager::ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) {
  const engine::FieldReader reader(fields, context.Path());
  for (auto [name, field] : {std::pair{"m_heightPuzzle", &m_heightPuzzle}, {"m_timePuzzle", &m_timePuzzle},
                             {"m_delayStartPuzzle", &m_delayStartPuzzle}, {"m_heightPop", &m_heightPop},
                             {"m_timePop", &m_timePop}, {"m_delayStartPop", &m_delayStartPop}})
    reader.Read(name, *field);
}

void CameraManager::TweenHeightPuzzle() { TweenFieldOfView(m_delayStartPuzzle, m_heightPuzzle, m_timePuzzle); }

void CameraManager::TweenHeightPop() { TweenFieldOfView(m_delayStartPop, m_heightPop, m_timePop); }

void CameraManager::TweenFieldOfView(float delay, float fieldOfView, float duration) {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  engine::Tweens::NewSequence()
      .AppendInterval(delay)
      .Append(engine::Tweens::To<float>(
          *camera, [](engine::Camera& c) { return c.FieldOfView(); },
          [](engine::Camera& c, const float& value) { c.SetFieldOfView(value); }, fieldOfView, duration));
}
