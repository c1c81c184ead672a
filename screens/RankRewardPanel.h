#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "screens/RewardPanelBase.h"

// A new rank of the hall of fame, already won after its bonus level: its badge, its name and a next
// button that works once.
class RankRewardPanel : public RewardPanelBase {
 public:
  static inline engine::Event<> OnEndBonusLevel;

  engine::Ref<engine::ui::Image> adItemImage;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> buttonController;
  engine::Ref<engine::ui::Text> title;

  void Init() override;
  void NextButtonClick();

  static const engine::FieldTable<RankRewardPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnShown() override;
};
