#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Beside the LevelController of a bonus level: the toy (a simple) turns over after each cleared side.
class LevelBonusController : public engine::Component {
 public:
  static inline engine::Event<float> OnValueStress;
  static inline engine::Event<> OnStartUpdatePopIt;
  static inline engine::Event<> OnUpdatePopIt;
  static inline engine::Event<> OnEndBonusLevel;

  engine::Ref<engine::Transform> m_rotateObject;  // the transform that turns
};
