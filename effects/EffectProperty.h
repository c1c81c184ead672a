#pragma once
#include <string>

#include "engine/core/FieldTable.h"

namespace Vantorel::Core::Effects {

// One effect the registry knows: its name (also its template's file name), whether players are
// made up front and how many, and how many may play at once before the oldest is recycled.
struct EffectProperty {
  std::string m_effectName;
  bool m_isStatic = false;
  int m_staticCount = 0;
  int m_maxCount = 1;

  static const engine::FieldTable<EffectProperty>& Fields() {
    using T = EffectProperty;
    static const auto table = engine::FieldTable<T>()
                                  .Add("m_effectName", &T::m_effectName)
                                  .Add("m_isStatic", &T::m_isStatic)
                                  .Add("m_staticCount", &T::m_staticCount)
                                  .Add("m_maxCount", &T::m_maxCount);
    return table;
  }
};

}  // namespace Vantorel::Core::Effects
