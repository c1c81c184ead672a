#pragma once
#include <memory>

#include "engine/async/RoutineHandle.h"
#include "engine/core/FieldTable.h"
#include "screens/RewardPanelBase.h"
#include "ui_framework/AdsButton.h"

class LevelRewardItem;
class LevelBonusItemInfo;
class RewardButtonController;

// The bonus level the schedule offers between two levels: started for a rewarded ad, for free the
// very first time (or always when bonus levels are free), or skipped once "no thanks" has appeared.
class BonusLevelPanel : public RewardPanelBase {
 public:
  static constexpr const char* kFirstBonusKey = "FirstBonus";

  engine::Ref<engine::ui::Image> adItemImage;
  engine::Ref<AdsButton> buttonController;
  engine::Ref<engine::ui::Text> skipButton;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> firstButtonController;
  engine::Ref<engine::ui::Text> title;
  LevelRewardItem* rewardItem = nullptr;

  static bool IsFirstBonus();
  static void SetIsFirstBonus(bool value);

  void Init() override;
  void Skip();
  void OnClickAd();
  void InitAdButton();
  void InitFirstTimeAButton();
  void AdReward();

  static const engine::FieldTable<BonusLevelPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnShown() override;
  void OnDestroy() override;

 private:
  LevelBonusItemInfo* BonusLevel() const;

  std::shared_ptr<RewardButtonController> m_rewardButtonController;
};
