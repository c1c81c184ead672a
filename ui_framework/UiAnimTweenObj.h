#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/AnimationCurveField.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RectTransform.h"

namespace Vantorel::Core::Ui {

// Field: any field a component's table animates on the rectangle's object, named "Type.field"
// ("Slider.value", "Image.fillAmount"), from m_fieldStart to m_fieldEnd (as many values as it has).
enum class TweenAnimType { Rotate = 0, Scale = 1, MoveToAnchoredPosition = 2, Color = 3, CanvasGroup = 4, Field = 5 };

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
  std::string m_field;
  glm::vec4 m_fieldStart{0};
  glm::vec4 m_fieldEnd{1};

  engine::ui::RectTransform* Rect() const { return m_rect.Get(); }
  float Time() const { return m_time; }
  bool NeedLoop() const { return m_needLoop; }
  TweenAnimType GetTweenAnimType() const { return m_tweenAnimType; }

  static const engine::FieldTable<UiAnimTweenObj>& Fields();
};

}  // namespace Vantorel::Core::Ui

template <>
struct engine::EnumNames<Vantorel::Core::Ui::TweenAnimType> {
  static constexpr const char* kNames[] = {"Rotate", "Scale", "MoveToAnchoredPosition", "Color", "CanvasGroup", "Field"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 6;
};
template <>
struct engine::EnumNames<engine::LoopType> {
  static constexpr const char* kNames[] = {"Restart", "Yoyo", "Incremental"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
