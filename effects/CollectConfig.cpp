/*
 * Maps the authored keys of a flight config onto its members, and keeps one shared instance, built
 * from the member initialisers alone, for items that have no config of their own.
 */
#include "effects/CollectConfig.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/AnimationCurveField.h"

namespace Vantorel::Core::Effects::CollectEffect {

void CollectConfig::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  using T = CollectConfig;
  // Built on the first load and reused by later ones. The strings are the keys in the asset, so
  // m_lenghtPerp has to keep its spelling for files that use it.
  static const auto table = engine::FieldTable<T>()
                                .Add("m_delayTime", &T::m_delayTime)
                                .Add("m_delayStartTime", &T::m_delayStartTime)
                                .Add("m_posPerp", &T::m_posPerp)
                                .Add("m_lenghtPerp", &T::m_lenghtPerp)
                                .Add("m_pathDirection", &T::m_pathDirection)
                                .Add("m_scaleProgress", &T::m_scaleProgress)
                                .Add("m_defaultScale", &T::m_defaultScale)
                                .Add("m_progressCurve", &T::m_progressCurve)
                                .Add("m_needRotate", &T::m_needRotate)
                                .Add("m_rotate", &T::m_rotate);
  table.Read(*this, fields, context);
}

// Callers may keep the address, as CollectItem does, because the static lives until the program
// exits.
const CollectConfig& CollectConfig::Default() {
  static const CollectConfig config;
  return config;
}

}  // namespace Vantorel::Core::Effects::CollectEffect
