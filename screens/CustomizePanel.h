#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/OverlayPanel.h"
#include "screens/ShopItem.h"
#include "screens/TabManager.h"

class RewardButtonController;

// The wardrobe: a tab of pop-it skins and a tab of table skins, owned ones first (the one in use
// ringed), then the ones tried on (bought with crystals, or got by an ad), then the locked ones. A
// choice is put on the toy and the table behind the sheet at once.
class CustomizePanel : public OverlayPanel {
 public:
  // The crystal balance changed.
  static inline engine::Event<> OnMoneyUpdate;

  engine::Ref<TabManager> tabManager;
  engine::Ref<engine::GameObject> content;
  std::string shopItemTemplate;  // the cell's object template, an asset path
  engine::Ref<engine::ui::Text> currentLevel;
  engine::Ref<engine::ui::Image> background;
  std::vector<engine::Ref<ShopItem>> shopItems;

  void Init() override;
  void Close();
  void OnTabChanged(TabType tabType);
  ShopItem* InstantiateShopItem();
  void OnShopItemClick(ShopItem& shopItem);
  void DeSelectActiveItemGraphic();
  // The live cells, in grid order.
  std::vector<ShopItem*> Cells() const;

  static void RegisterOperations();
  static const engine::FieldTable<CustomizePanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { m_tabChanged = {}; }
  void OnDestroy() override { m_cancel.Cancel(); }

 private:
  engine::Task<> TakeTouchesLater(engine::CancellationToken token);
  std::shared_ptr<RewardButtonController> m_rewardButtonController;
  engine::Subscription<TabType> m_tabChanged;
  engine::CancellationTokenSource m_cancel;
};
