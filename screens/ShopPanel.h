#pragma once
#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "screens/PickUpItem.h"
#include "screens/RewardPanelBase.h"

class RewardButtonController;

// The mini shop between two levels: up to three skins at the schedule's three prices; a skin the
// player cannot afford is got for a rewarded ad instead. Skins left untaken are tried on later.
class ShopPanel : public RewardPanelBase {
 public:
  engine::Ref<engine::GameObject> coinPanel;
  engine::Ref<engine::ui::Image> moneyImage;
  engine::Ref<engine::ui::Text> money;
  // The cells in screen order; those beyond the offer are hidden.
  std::vector<engine::Ref<PickUpItem>> cells;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> nextButton;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> noThanksButton;
  std::vector<PickUpItem*> pickUpItems;

  void Init() override;
  void Skip();
  void OnItemClick(PickUpItem* pickUpItem);
  void CreateClaimedItem(PickUpItem* pickUpItem, bool green);
  void ShowFirstItem() { ShowItem(0); }
  void ShowSecondItem() { ShowItem(1); }
  void ShowLastItem() { ShowItem(2); }

  static const engine::FieldTable<ShopPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnShown() override;

 private:
  void ShowItem(std::size_t index);

  std::shared_ptr<RewardButtonController> rewardButtonController;
  bool m_leaving = false;
};
