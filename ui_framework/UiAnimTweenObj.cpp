/*
 * Describes a tween step to the engine's field reader by pairing each member with a key in the
 * data. The keys are plain strings, so a renamed member keeps reading existing data as long as its
 * string stays the same. One check looks up m_field among the animated fields and carries the
 * message for a name that is not found there.
 */
#include "ui_framework/UiAnimTweenObj.h"

#include "engine/core/AnimatedField.h"

namespace Vantorel::Core::Ui {

const engine::FieldTable<UiAnimTweenObj>& UiAnimTweenObj::Fields() {
  using T = UiAnimTweenObj;
  // Built on the first call and shared by later ones; C++ guarantees that this initialisation runs
  // once even with several threads.
  static const auto table = engine::FieldTable<T>()
                                .Add("m_tweenAnimType", &T::m_tweenAnimType)
                                .Add("m_rect", &T::m_rect)
                                .Add("m_startValue", &T::m_startValue)
                                .Add("m_endValue", &T::m_endValue)
                                .Add("m_startColor", &T::m_startColor)
                                .Add("m_endColor", &T::m_endColor)
                                .Add("m_startAlpha", &T::m_startAlpha)
                                .Add("m_endAlpha", &T::m_endAlpha)
                                .Add("m_changeInteractable", &T::m_changeInteractable)
                                .Add("m_time", &T::m_time)
                                .Add("m_needLoop", &T::m_needLoop)
                                .Add("m_loopType", &T::m_loopType)
                                .Add("m_animCurveType", &T::m_animCurveType)
                                .Add("m_field", &T::m_field)
                                .Check([](const T& step) { return static_cast<bool>(engine::AnimatedField::Named(step.m_field)); },
                                       "must name a field a component animates, as Type.field (Slider.value)")
                                .Add("m_fieldStart", &T::m_fieldStart)
                                .Add("m_fieldEnd", &T::m_fieldEnd);
  return table;
}

}  // namespace Vantorel::Core::Ui
