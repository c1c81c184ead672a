#pragma once
#include "engine/core/FieldTable.h"
#include "ui_framework/AnimType.h"

namespace Vantorel::Core::Ui {

// Which clip (by its position in the clip player) stands for an animation type.
struct AnimClipType {
  int m_index = 0;
  AnimType m_animType = AnimType::None;

  int Index() const { return m_index; }
  AnimType GetAnimType() const { return m_animType; }

  static const engine::FieldTable<AnimClipType>& Fields() {
    static const auto table =
        engine::FieldTable<AnimClipType>().Add("m_index", &AnimClipType::m_index).Add("m_animType", &AnimClipType::m_animType);
    return table;
  }
};

}  // namespace Vantorel::Core::Ui
