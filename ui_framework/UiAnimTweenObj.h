#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/AnimationCurveField.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RectTransform.h"

namespace Vantorel::Core::Ui {

enum class TweenAnimType { Rotate = 0, Scale = 1, MoveToAnchoredPosition = 2, Color = 3, CanvasGroup = 4 };

// One tween step of a tweener: what it animates on which rectangle, from where to where, how long.
struct UiAnimTweenObj {
  TweenAnimType m_tweenAnimType = TweenAnimType::Scale;
  engine::Ref<engine::ui::RectTransform> m_rect;
  glm::vec3 m_startValue{0};
  glm::vec3 m_endValue{1};
  engine::Color m_startColor = engine::Color::White();
  engine::Color m_endColor = engine::Color::White();
  float m_startAlpha = 0;
  float m_endAlpha = 1;
  bool m_changeInteractable = false;
  float m_time = 0.3f;
  bool m_needLoop = false;
  engine::LoopType m_loopType = engine::LoopType::Restart;
  engine::AnimationCurve m_animCurveType = engine::AnimationCurve::Linear(0, 0, 1, 1);

  engine::ui::RectTransform* Rect() const { return m_rect.Get(); }
  float Time() const { return m_time; }
  bool NeedLoop() const { return m_needLoop; }
  TweenAnimType GetTweenAnimType() const { return m_tweenAnimType; }

  static const engine::FieldTable<UiAnimTweenObj>& Fields();
};

}  // namespace Vantorel::Core::Ui

template <>
struct engine::EnumNames<Vantorel::Core::Ui::TweenAnimType> {
  static constexpr const char* kNames[] = {"Rotate", "Scale", "MoveToAnchoredPosition", "Color", "CanvasGroup"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 5;
};
template <>
struct engine::EnumNames<engine::LoopType> {
  static constexpr const char* kNames[] = {"Restart", "Yoyo", "Incremental"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
