/*
 * Holds the target, duration and delay of two camera zooms, which ReadFields fills through the
 * table from Fields() and the two public tween calls play on the camera found in Awake.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine {
class Camera;
}

// Zooms the main camera between the puzzle view and the popping view.
class CameraManager : public engine::Component {
 public:
  static CameraManager* Instance() { return s_instance.Get(); }

  // A field of view despite its name: it ends up in SetFieldOfView.
  float m_heightPuzzle = 70;
  float m_timePuzzle = 1;
  float m_delayStartPuzzle = 0.2f;
  float m_heightPop = 60;
  float m_timePop = 1;
  float m_delayStartPop = 0.5f;
  engine::Ref<engine::Camera> m_camera;

  void TweenHeightPuzzle();
  void TweenHeightPop();
  // The authored fields, declared once.
  static const engine::FieldTable<CameraManager>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;

 private:
  void TweenFieldOfView(float delay, float fieldOfView, float duration);
  static inline engine::Ref<CameraManager> s_instance;
};
