#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "screens/RewardPanelBase.h"
#include "ui_framework/AdsButton.h"

class LevelHallFameItem;
class RewardButtonController;

// After a hall-of-fame bonus level: keep its simple in the collection for a rewarded ad, or go on
// without it once "no thanks" has appeared. Either way the bonus level ends and the game goes on.
class SaveSimplePanel : public RewardPanelBase {
 public:
  static inline engine::Event<> OnEndBonusLevel;

  engine::Ref<engine::ui::Image> adItemImage;
  engine::Ref<AdsButton> buttonController;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> noThanksButton;
  LevelHallFameItem* rewardItem = nullptr;

  void Init() override;
  void Skip();
  void InitAdButton();
  void ShowNoThanksButton();
  void OnRewardButtonClick();
  void AdReward();

  static const engine::FieldTable<SaveSimplePanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnShown() override;
  // The rank's name and icon of the panel with a rank; nothing here.
  virtual void ShowRank(const LevelHallFameItem& /*step*/) {}
  virtual void RaiseEndBonusLevel() { OnEndBonusLevel.Raise(); }

 private:
  void Finish();

  std::shared_ptr<RewardButtonController> rewardButtonController;
  bool m_skipAtShow = false;
};

// The same offer for a step that also grants a rank: its name and icon are shown too.
class SaveSimpleWithRankPanel : public SaveSimplePanel {
 public:
  static inline engine::Event<> OnEndBonusLevel;

  engine::Ref<engine::ui::Text> rankText;
  engine::Ref<engine::ui::Image> rankImage;

  static const engine::FieldTable<SaveSimpleWithRankPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void ShowRank(const LevelHallFameItem& step) override;
  void RaiseEndBonusLevel() override { OnEndBonusLevel.Raise(); }
};
