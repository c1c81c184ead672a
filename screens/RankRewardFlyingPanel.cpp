/*
 * Shows a rank with two badge images and a title, then leaves by one of two ways. Show plays the
 * show animation, whose callback starts IdleThenHide; MoveToRankIconAnimation flies both badges to
 * a given rect instead. Both ways finish in HideSelf, which asks the ui manager to hide this
 * panel's scene.
 */
#include "screens/RankRewardFlyingPanel.h"

#include <any>

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "screens/FlyingRankRewardData.h"
#include "ui_framework/AnimType.h"
#include "ui_framework/GameUiManager.h"

using Vantorel::Core::Ui::AnimType;

const engine::FieldTable<RankRewardFlyingPanel>& RankRewardFlyingPanel::Fields() {
  using T = RankRewardFlyingPanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("frontRankItem", &T::frontRankItem)
                                .Add("backRankItem", &T::backRankItem)
                                .Add("title", &T::title)
                                .Add("animationDuration", &T::animationDuration)
                                .Add("idleDuration", &T::idleDuration);
  return table;
}

void RankRewardFlyingPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  // Fields() here does not inherit a base table, so the base reads its own fields from the same
  // json first.
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankRewardFlyingPanel::Init() {
  RewardPanelBase::Init();
  const FlyingRankRewardData data = TakeData<FlyingRankRewardData>();
  SetIcon(frontRankItem.Get(), data.rankItem.m_iconRank);
  SetIcon(backRankItem.Get(), data.rankItem.m_iconRankWithoutStars);
  if (engine::ui::Text* text = title.Get()) text->SetText(data.rankItem.m_nameRank);
}

// A short overlay: the level behind stays playable.
void RankRewardFlyingPanel::Show() {
  // Names UiPanelBase directly, so a Show in RewardPanelBase is bypassed.
  Vantorel::Core::Ui::UiPanelBase::Show();
  if (!animation) return;
  animation->PlayByType(AnimType::Show, [self = engine::Ref<RankRewardFlyingPanel>(this)](int index) {
    // Only index -1 starts the wait, and only if the panel still exists.
    if (index == -1 && self) engine::StartRoutine(*self, self->IdleThenHide());
  });
}

engine::Routine RankRewardFlyingPanel::IdleThenHide() {
  // Cuts the wait to whole milliseconds: 1.2345 becomes 1.234 seconds.
  co_await engine::WaitSeconds(static_cast<int>(idleDuration * 1000) / 1000.0);
  PlayHideThen([this] { HideSelf(); });
}

void RankRewardFlyingPanel::HideSelf() {
  if (uiManager) uiManager->HidePanel(Scene());
}

void RankRewardFlyingPanel::MoveToRankIconAnimation(engine::ui::RectTransform& endPoint) {
  engine::ui::Image* front = frontRankItem.Get();
  engine::ui::Image* back = backRankItem.Get();
  if (!front || !back) return;
  // The target's place and size are read once, so the badges do not follow an end point that moves
  // during the flight.
  const glm::vec3 target = endPoint.GetGameObject().GetTransform().Position();
  const glm::vec2 size = endPoint.GetRect().Size();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  for (engine::ui::Image* image : {front, back}) {
    // Clips on the badge are stopped first, as they could go on changing what the tweens below
    // drive.
    if (auto* clips = image->GetGameObject().GetComponent<Vantorel::Core::Ui::UiTweenerComponent>()) clips->Stop();
    engine::Transform& transform = image->GetGameObject().GetTransform();
    transform.SetLocalScale({1, 1, 1});
    engine::ui::RectTransform& rect = image->GetRectTransform();
    sequence.Join(engine::Tweens::Move(transform, target, animationDuration));
    sequence.Join(engine::Tweens::To<glm::vec2>(
        rect, [](engine::ui::RectTransform& r) { return r.GetRect().Size(); },
        [](engine::ui::RectTransform& r, const glm::vec2& v) { r.SetSize(v); }, size, animationDuration));
  }
  // Only the front badge fades, so the flight ends with the back one, without stars, in view.
  sequence.Join(engine::Tweens::To<engine::Color>(
      *front, [](engine::ui::Image& i) { return i.GetColor(); },
      [](engine::ui::Image& i, const engine::Color& c) { i.SetColor(c); }, engine::Color(1, 1, 1, 0), animationDuration));
  // The event goes out before the hide, and does not depend on the panel still existing.
  sequence.OnComplete([self = engine::Ref<RankRewardFlyingPanel>(this)] {
    OnEndSwitchAnimation.Raise();
    if (self) self->HideSelf();
  });
}
