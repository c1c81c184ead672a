#pragma once
#include "effects/CollectTypes.h"
#include "engine/core/DataAsset.h"
#include "engine/tween/AnimationCurve.h"

namespace Vantorel::Core::Effects::CollectEffect {

// The look of a flight: how long it takes, when each item leaves, how its path bends, how it
// scales and spins on the way. Curves that are not authored are linear from 0 to 1.
//   {"type": "CollectConfig", "fields": {"m_delayTime": [0.7, 1.0], "m_scaleProgress": [[0, 1], [1, 0.6]], ...}}
class CollectConfig : public engine::DataAsset {
 public:
  MinMaxValue m_delayTime{0.9f, 1.4f};
  MinMaxValue m_delayStartTime{0, 0.3f};
  MinMaxValue m_posPerp{0.25f, 0.75f};
  MinMaxValue m_lenghtPerp{0, 0.2f};
  PathDirection m_pathDirection = PathDirection::LeftAndRight;
  engine::AnimationCurve m_scaleProgress = engine::AnimationCurve::Linear(0, 1, 1, 1);
  float m_defaultScale = 1;
  engine::AnimationCurve m_progressCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool m_needRotate = false;
  MinMaxValue m_rotate{0, 1080};

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  static const CollectConfig& Default();
};

}  // namespace Vantorel::Core::Effects::CollectEffect
