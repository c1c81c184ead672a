/*
 * Turns a list of animation steps into engine tweens and keeps track of the ones it started. Play
 * hands each step to ApplyTweenAnim, which sets the start value, creates the tween and records it
 * in m_tweensMap with its kind. That record lets KillOwnTweens tell this component's tweens from
 * others on the same object, and lets OnTweenerComplete work out whether m_isPlaying may go false.
 */
#include "ui_framework/UiTweener.h"

#include "engine/core/AnimatedField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Vantorel::Core::Ui {

const engine::FieldTable<UiTweener>& UiTweener::Fields() {
  static const auto table = engine::FieldTable<UiTweener>()
                                .Add("m_animType", &UiTweener::m_animType)
                                .Add("m_playWhenCreated", &UiTweener::m_playWhenCreated)
                                .Add("m_animTweenObjs", &UiTweener::m_animTweenObjs);
  return table;
}

void UiTweener::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Awake comes after the scene's references are resolved, so the steps find their rectangles.
void UiTweener::Awake() {
  if (m_playWhenCreated) Play();
}

void UiTweener::Play() {
  for (const UiAnimTweenObj& step : m_animTweenObjs) ApplyTweenAnim(step);
  m_isPlaying = true;
}

// Kills only tweens that are also in m_tweensMap, so those another UiTweener runs on the same
// rectangle go on. With sameKindOnly a new Scale step replaces a running Scale but leaves a Rotate
// alone; Stop passes false and takes both.
void UiTweener::KillOwnTweens(const UiAnimTweenObj& step, bool sameKindOnly) {
  engine::ui::RectTransform* rect = step.Rect();
  if (!rect) return;
  // colour and fade tweens target the graphic or the group, so a look-up by the rectangle misses them
  for (const engine::Tween& running : engine::Tweens::TweensOf(rect->GetTransform())) {
    auto it = std::find_if(m_tweensMap.begin(), m_tweensMap.end(), [&](const auto& e) { return e.first == running; });
    if (it == m_tweensMap.end() || (sameKindOnly && it->second != step.GetTweenAnimType())) continue;
    engine::Tween(running).Kill(false);
    m_tweensMap.erase(it);
  }
}

void UiTweener::ApplyTweenAnim(const UiAnimTweenObj& step) {
  engine::ui::RectTransform* rect = step.Rect();
  if (!rect) return;
  // Runs before the start value is written, so that an earlier tween of the same kind does not go
  // on writing over it.
  KillOwnTweens(step, true);
  engine::GameObject& object = rect->GetGameObject();
  engine::Transform& transform = object.GetTransform();
  engine::Tween tween;
  switch (step.GetTweenAnimType()) {
    case TweenAnimType::Rotate:
      transform.SetLocalEulerAngles(step.m_startValue);
      tween = engine::Tweens::LocalRotate(transform, step.m_endValue, step.m_time, engine::RotateMode::Beyond360);
      break;
    case TweenAnimType::Scale:
      transform.SetLocalScale(step.m_startValue);
      tween = engine::Tweens::Scale(transform, step.m_endValue, step.m_time);
      break;
    case TweenAnimType::MoveToAnchoredPosition:
      // Only x and y of the step's vectors count here; z is ignored.
      rect->SetAnchoredPosition({step.m_startValue.x, step.m_startValue.y});
      tween = engine::ui::UiTweens::AnchorPos(*rect, {step.m_endValue.x, step.m_endValue.y}, step.m_time);
      break;
    case TweenAnimType::Color: {
      auto* graphic = object.GetComponent<engine::ui::Graphic>();
      if (!graphic) return;
      graphic->SetColor(step.m_startColor);
      tween = engine::ui::UiTweens::ColorTo(*graphic, step.m_endColor, step.m_time);
      break;
    }
    case TweenAnimType::CanvasGroup: {
      auto* group = object.GetComponent<engine::ui::CanvasGroup>();
      if (!group) return;
      group->SetAlpha(step.m_startAlpha);
      // A fade from 0 to 1 blocks input now and gives it back on completion. A fade from 1 to 0
      // blocks it from the start and leaves it blocked, while 1 to 1 never touches it.
      if (step.m_changeInteractable && (step.m_startAlpha < 1 || step.m_endAlpha < 1)) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
      }
      tween = engine::ui::UiTweens::Fade(*group, step.m_endAlpha, step.m_time);
      break;
    }
    case TweenAnimType::Field: {
      const engine::AnimatedField field = engine::AnimatedField::Named(step.m_field);
      engine::Component* target = field ? field.Find(object) : nullptr;
      // An unknown field name and an object without the matching component both end here, before a
      // tween exists.
      if (!target) {
        engine::Log::Error("UiTweener '" + GetGameObject().Name() + "': '" + object.Name() + "' has no " + step.m_field);
        return;
      }
      field.Animation().set(*target, step.m_fieldStart);
      tween = engine::Tweens::Field(object, step.m_field, step.m_fieldEnd, step.m_time);
      break;
    }
    default:
      engine::Log::Error("UiTweener '" + GetGameObject().Name() + "': m_tweenAnimType is out of range");
      return;
  }
  // A loop count of -1 repeats without end, so such a step never reaches the OnComplete callback
  // below.
  tween.SetEase(step.m_animCurveType).SetLoops(step.m_needLoop ? -1 : 1, step.m_loopType);
  // The tolerance accepts an end alpha near 1: 0.95 is off by 0.05 and restores input, 0.5 does
  // not.
  const bool restoreGroup = step.GetTweenAnimType() == TweenAnimType::CanvasGroup && step.m_changeInteractable &&
                            std::abs(step.m_endAlpha - 1) < 0.1f;
  // The callback holds Refs rather than raw pointers because the component or the rectangle may be
  // destroyed while the tween runs. The tween handle is captured too, as the key to its
  // m_tweensMap entry.
  tween.OnComplete([self = engine::Ref<UiTweener>(this), tween, rect = engine::Ref<engine::ui::RectTransform>(rect),
                    restoreGroup] {
    // Done before the tweener is checked, so the group gets its input back even when this
    // component is gone.
    if (restoreGroup && rect)
      if (auto* group = rect->GetGameObject().GetComponent<engine::ui::CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
      }
    if (UiTweener* tweener = self.Get()) tweener->OnTweenerComplete(tween);
  });
  m_tweensMap.emplace_back(tween, step.GetTweenAnimType());
}

void UiTweener::OnTweenerComplete(const engine::Tween& tween) {
  // The finished tween is removed first so that it cannot count as still playing. With steps of
  // 0.2 and 0.5 seconds, the first completion leaves m_isPlaying true and the second clears it.
  std::erase_if(m_tweensMap, [&](const auto& e) { return e.first == tween; });
  m_isPlaying = std::any_of(m_tweensMap.begin(), m_tweensMap.end(), [](const auto& e) { return e.first.IsPlaying(); });
}

void UiTweener::Stop() {
  for (const UiAnimTweenObj& step : m_animTweenObjs) KillOwnTweens(step, false);
  m_isPlaying = false;
}

float UiTweener::GetLongestTime() const {
  float longest = 0;
  for (const UiAnimTweenObj& step : m_animTweenObjs) longest = std::max(longest, step.m_time);
  return longest;
}

bool UiTweener::HaveAnyLoopTween() const {
  return std::any_of(m_animTweenObjs.begin(), m_animTweenObjs.end(), [](const UiAnimTweenObj& s) { return s.m_needLoop; });
}

}  // namespace Vantorel::Core::Ui
