/*
 * Turns the stress of a bonus level into a bar that fills as stress falls: a stress of 0.25 gives
 * a fill of 0.75. Show subscribes to the level's events, and each stress value goes through
 * OnProgressChangeBase to ApplyFill, which finds the steps on either side of the fill, tweens
 * colour and width, and asks for the icon to change. A stress of exactly 0 or 1 also runs the
 * ending and unsubscribes. The delayed parts hold a Ref to the component and test it after
 * waiting, since it may be destroyed meanwhile.
 */
#include "screens/BonusLevelProgress.h"

#include <algorithm>
#include <stdexcept>

#include "content/GameSettings.h"
#include "content/TesseraGameConfig.h"
#include "effects/EffectManager.h"
#include "effects/EffectPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/async/Delay.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/LevelBonusController.h"
#include "screens/SimpleEvent.h"

using Vantorel::Core::Ui::AnimType;

namespace {

// Only the two known stress types drive the bar.
TypeStress CheckStressType() { return GameSettings::Current().CheckedTypeStress(); }

// A handler of the bonus level's events reports a bad setting instead of throwing into the level.
template <class F>
void Guarded(F&& f) {
  // Catches only std::out_of_range, which is what a bad stress type or step index throws; other
  // exceptions pass through.
  try {
    f();
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("BonusLevelProgress: ") + error.what());
  }
}

}  // namespace

const engine::FieldTable<BonusLevelProgress>& BonusLevelProgress::Fields() {
  using T = BonusLevelProgress;
  static const auto table = engine::FieldTable<T>()
                                .Add("progressColor", &T::progressColor)
                                .Add("progress", &T::progress)
                                .Add("icon", &T::icon)
                                .Add("editorVal", &T::editorVal)
                                .Add("startWidth", &T::startWidth)
                                .Add("progressPartData", &T::progressPartData)
                                .Add("uiAnimationComponent", &T::uiAnimationComponent);
  return table;
}

void BonusLevelProgress::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void BonusLevelProgress::Inject(engine::di::Resolver& resolver) {
  // The manager may be missing, so each use tests it and the bar works without effects.
  effectManager = resolver.TryResolve<Vantorel::Core::Effects::EffectManager>();
}

void BonusLevelProgress::Awake() {
  if (auto* group = GetGameObject().GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0);
  if (engine::ui::Image* image = icon.Get()) {
    // If either of these is missing from the icon's object, the icon changes sprite without
    // waiting for an animation.
    iconAnimator = image->GetGameObject().GetComponent<engine::Animator>();
    iconSimpleEvent = image->GetGameObject().GetComponent<SimpleEvent>();
  }
}

// The handlers capture this component, so none may stay subscribed once it is gone, including a
// swap still waiting for its signal.
void BonusLevelProgress::OnDestroy() {
  cancelationTokenSource.Cancel();
  Unsubscribe();
  m_pendingSwap.Reset();
}

engine::CancellationToken BonusLevelProgress::NewToken() {
  cancelationTokenSource = engine::CancellationTokenSource();
  return cancelationTokenSource.Token();
}

void BonusLevelProgress::Subscribe() {
  // The stress and pop-it handlers can throw on a bad setting or index and are guarded; the ending
  // reads neither.
  m_onValueStress = {LevelBonusController::OnValueStress, [this](float v) { Guarded([&] { OnProgressChange(v); }); }};
  m_onEndBonusLevel = {LevelBonusController::OnEndBonusLevel, [this] { PlayEndBonusProgressAnimation(); }};
  m_onStartUpdatePopIt = {LevelBonusController::OnStartUpdatePopIt, [this] { Guarded([&] { OnStartUpdatePopIt(); }); }};
}

void BonusLevelProgress::Unsubscribe() {
  m_onValueStress.Reset();
  m_onEndBonusLevel.Reset();
  m_onStartUpdatePopIt.Reset();
}

void BonusLevelProgress::PlayAnimation(AnimType type) {
  if (auto* anim = uiAnimationComponent.Get()) anim->PlayByType(type);
}

void BonusLevelProgress::Show() {
  // Called for its exception alone: an unknown type stops Show before the bar, the icon or the
  // subscriptions are touched.
  CheckStressType();
  OnProgressChangeBase(engine::Ref<BonusLevelProgress>(this), kStartStress).Forget();
  PlayAnimation(AnimType::Show);
  index = 0;
  if (engine::ui::Image* image = icon.Get()) image->GetGameObject().SetActive(true);
  Subscribe();
}

void BonusLevelProgress::OnProgressChange(float val) {
  // Checked before the coroutine starts, so an unknown type throws straight to the caller instead
  // of inside the task.
  CheckStressType();
  OnProgressChangeBase(engine::Ref<BonusLevelProgress>(this), val).Forget();
}

void BonusLevelProgress::OnStartUpdatePopIt() {
  CheckStressType();
  OnStartUpdatePopItBase();
}

float BonusLevelProgress::ClampNormalize(float val, float max, float min) {
  if (max == min) return 0;
  return std::clamp((val - min) / (max - min), 0.0f, 1.0f);
}

// The step the fill is heading for and the one it has passed; a fill on a step's own value is
// neither past it nor short of it.
BonusLevelProgress::Steps BonusLevelProgress::Find(float fill) const {
  Steps steps;
  bool hasNext = false;
  for (std::size_t i = 0; i < progressPartData.size(); ++i) {
    const ProgressPartData& step = progressPartData[i];
    // Keeps the nearest step on each side, so the list need not be sorted. With steps at 0, 0.3
    // and 0.7, a fill of 0.5 gives 0.7 as next and 0.3 as passed, with passedIndex 1. Of equal
    // steps the earlier one wins, and a side without a step keeps its default record.
    if (step.maxValue > fill && (!hasNext || step.maxValue < steps.next.maxValue)) {
      steps.next = step;
      hasNext = true;
    }
    if (step.maxValue < fill && (steps.passedIndex < 0 || step.maxValue > steps.passed.maxValue)) {
      steps.passed = step;
      steps.passedIndex = static_cast<int>(i);
    }
  }
  return steps;
}

engine::Task<> BonusLevelProgress::OnProgressChangeBase(engine::Ref<BonusLevelProgress> self, float val) {
  // Both ends of the range count as the finish, which is why Show starts from kStartStress instead
  // of 1.
  if (val == 0.0f || val == 1.0f) {
    const engine::CancellationToken token = self->NewToken();
    self->PlayEndBonusProgressAnimation();
    self->OnFullProgressBar.Raise();
    // A listener of the event just raised may have destroyed the bar.
    if (!self) co_return;
    // Done before the wait, so that neither a late stress value nor OnEndBonusLevel can run the
    // ending a second time.
    self->Unsubscribe();
    const bool withButton = GameSettings::Current().CheckedTypeStress() == TypeStress::BonusWithButton;
    co_await engine::Delay(withButton ? kHideAfterFullWithButtonMs : kHideAfterFullMs, token);
    if (!self) {
      engine::Log::Warning("Try to play animation on destroyed object BonusProgress");
      co_return;
    }
    self->PlayAnimation(AnimType::Hide);
  }
  // At the finish this is reached only after the delay and the start of the hide animation; other
  // values come here directly.
  self->ApplyFill(1.0f - val);
}

void BonusLevelProgress::ApplyFill(float fill) {
  const Steps steps = Find(fill);
  // Stored before the early return, so the index follows the fill even when nothing is redrawn.
  index = steps.passedIndex;
  const float t = ClampNormalize(fill, steps.next.maxValue, steps.passed.maxValue);
  if (t == 0.0f) return;
  if (engine::ui::Image* bar = progressColor.Get()) {
    // Stops the previous colour tween, which would otherwise go on writing to the same image.
    colorTween.Kill();
    colorTween = engine::ui::UiTweens::ColorTo(*bar, engine::Color::Lerp(steps.passed.color, steps.next.color, t), kTweenTime);
  }
  if (engine::ui::RectTransform* rect = progress.Get())
    engine::ui::UiTweens::SizeDelta(*rect, {startWidth * fill, rect->SizeDelta().y}, kTweenTime);
  OnStartUpdatePopItBase();
}

void BonusLevelProgress::OnStartUpdatePopItBase() {
  // The index is -1 when no step lies below the fill, so it has to be tested before it is used on
  // the list.
  if (index < 0 || index >= static_cast<int>(progressPartData.size()))
    throw std::out_of_range(OutOfRangeMessage("index", index));
  engine::ui::Image* image = icon.Get();
  if (!image) return;
  const ProgressPartData& step = progressPartData[static_cast<std::size_t>(index)];
  // Stress can change many times within one step; this keeps the switch animation from being
  // triggered again for a sprite already shown or already on its way.
  if (image->GetSprite() == step.sprite || (m_pendingSwap.Active() && m_pendingIndex == index)) return;
  m_pendingIndex = index;
  auto swap = [this, sprite = step.sprite] {
    // Drops its own subscription first, so one signal changes the sprite once.
    m_pendingSwap.Reset();
    engine::ui::Image* target = icon.Get();
    if (!target) return;
    if (effectManager)
      if (auto* pulse = effectManager->PlayEffect("Pulse", &target->GetTransform(), glm::vec3(0)))
        pulse->GetTransform().SetLocalScale(glm::vec3(300));
    target->SetSprite(sprite);
  };
  SimpleEvent* signal = iconSimpleEvent.Get();
  engine::Animator* animator = iconAnimator.Get();
  if (!signal || !animator) {
    swap();  // an icon without its switch animation changes at once
    return;
  }
  animator->SetTrigger(Switch2);
  // The trigger only starts the animation; the sprite changes when SimpleEvent raises OnSignal. A
  // swap to a newer step replaces the one still waiting.
  m_pendingSwap = {signal->OnSignal, swap};
}

// OnEndBonusAnimation is raised on every path, because its listeners wait for it: at once without
// an icon, after 0.1 s without an effect, and otherwise when the effect has risen.
void BonusLevelProgress::PlayEndBonusProgressAnimation() {
  engine::ui::Image* image = icon.Get();
  if (!image) {
    OnEndBonusAnimation.Raise();
    return;
  }
  // the icon stands on the canvas in pixels; the effect plays in the world just in front of it
  glm::vec3 pos = image->GetTransform().Position();
  if (engine::Camera* camera = engine::Camera::Main()) pos = camera->ScreenToWorldPoint(glm::vec3(pos.x, pos.y, 4.0f));
  Vantorel::Core::Effects::EffectPlayer* effect =
      effectManager ? effectManager->PlayEffect("BonusLevelWinEffect", nullptr, pos) : nullptr;
  // The effect takes the icon's place; Show turns the icon on again.
  image->GetGameObject().SetActive(false);
  if (!effect) {
    // An empty tween used as a timer, as long as the rise of the effect would have taken.
    engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 0.1f).OnComplete([] { OnEndBonusAnimation.Raise(); });
    return;
  }
  engine::Transform& moved = effect->GetTransform();
  const float y = pos.y;
  // Rises by kWinRise in 0.1 s, raises the event at the top, then sinks back to its starting
  // height in 0.2 s.
  engine::Tweens::MoveAxis(moved, engine::Axis::Y, y + kWinRise, 0.1f).OnComplete([&moved, y] {
    OnEndBonusAnimation.Raise();
    engine::Tweens::MoveAxis(moved, engine::Axis::Y, y, 0.2f);
  });
}

void BonusLevelProgress::Hide() { HideLater(engine::Ref<BonusLevelProgress>(this), NewToken()).Forget(); }

engine::Task<> BonusLevelProgress::HideLater(engine::Ref<BonusLevelProgress> self, engine::CancellationToken token) {
  co_await engine::Delay(kHideDelayMs, token);
  if (!self) co_return;
  self->PlayAnimation(AnimType::Hide);
  // Unsubscribes only now, so the bar still follows the stress during the delay.
  self->Unsubscribe();
}

// Takes a fill, not a stress, and sets the values directly without tweens, so an edited value
// shows at once.
void BonusLevelProgress::OnProgressChangeEditor(float val) {
  const Steps steps = Find(val);
  const float t = ClampNormalize(val, steps.next.maxValue, steps.passed.maxValue);
  if (t == 0.0f) return;
  if (engine::ui::Image* bar = progressColor.Get()) bar->SetColor(engine::Color::Lerp(steps.passed.color, steps.next.color, t));
  if (engine::ui::RectTransform* rect = progress.Get()) rect->SetSizeDelta({startWidth * val, rect->SizeDelta().y});
  if (engine::ui::Image* image = icon.Get()) image->SetSprite(steps.next.sprite);
}
