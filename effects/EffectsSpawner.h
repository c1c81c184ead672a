#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/core/FieldTable.h"

class LevelManager;
namespace Vantorel::Core::Effects {
class EffectManager;
}

namespace Effects {

struct EffectsRunStats;

// The end-of-level show: confetti in front of the camera, and the finished toy thrown up toward
// the camera, then down and off the screen, tilting away from the centre.
class EffectsSpawner : public engine::Component, public engine::di::Injectable {
 public:
  glm::vec3 spawnPos{0, 0, -1};
  float rotAngle = 30;
  std::string particleName = "Confetti";
  float tweenAnimationScale = 1;
  float moveUpDuration = 0.2f;
  float heightUpOffset = 2;
  float depthOffset = -1.5f;
  float animationTimeScale = 1.25f;
  float moveDownDuration = 0.5f;
  float heightDownOffset = 15;
  glm::vec2 widthArea{-2, 2};
  float rotationDuration = 0.75f;
  std::vector<glm::vec2> angles{{10, 25}, {25, 40}};
  engine::Ease rotationEase = engine::Ease::InQuad;
  Vantorel::Core::Effects::EffectManager* effectManager = nullptr;
  // The game scene's level manager: the finished toy it throws is that manager's current level.
  engine::di::Lazy<LevelManager> m_levelManager;
  // The run's record of when the end-of-level show ran, for its summary.
  EffectsRunStats* runStats = nullptr;

  void PlayLevelAnimation();
  void ShowParticles();
  bool IsInAnimation() const { return m_isInAnimation; }
  // The frames the first and the last show's confetti started in (-1 before any).

  void Inject(engine::di::Resolver& resolver) override;
  // The authored fields, declared once.
  static const engine::FieldTable<EffectsSpawner>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine ParticlesRoutine(engine::Ref<EffectsSpawner> self);

  bool m_isInAnimation = false;
  engine::Sequence m_sequence;
  engine::Subscription<> m_onEndLevel;
};

}  // namespace Effects
