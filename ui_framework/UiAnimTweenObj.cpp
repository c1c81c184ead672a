#include "ui_framework/UiAnimTweenObj.h"

namespace Vantorel::Core::Ui {

const engine::FieldTable<UiAnimTweenObj>& UiAnimTweenObj::Fields() {
  using T = UiAnimTweenObj;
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
                                .Add("m_animCurveType", &T::m_animCurveType);
  return table;
}

}  // namespace Vantorel::Core::Ui
