#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "screens/RewardPanelBase.h"

// A short overlay for a new rank: the badge and its name appear, stay a while and go. The badge can
// also fly onto the rank icon of the heads-up display, which then switches to the new rank.
class RankRewardFlyingPanel : public RewardPanelBase {
 public:
  static inline engine::Event<> OnEndSwitchAnimation;

  engine::Ref<engine::ui::Image> frontRankItem;
  engine::Ref<engine::ui::Image> backRankItem;
  engine::Ref<engine::ui::Text> title;
  float animationDuration = 0.5f;
  float idleDuration = 2;

  void Init() override;
  void MoveToRankIconAnimation(engine::ui::RectTransform& endPoint);
  // The show runs, then the overlay stays idleDuration and hides itself.
  void Show() override;

  static const engine::FieldTable<RankRewardFlyingPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  bool LocksTouch() const override { return false; }

 private:
  engine::Routine IdleThenHide();
  void HideSelf();
};
