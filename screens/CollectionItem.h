#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LevelBonusItemInfo;
class LevelRewardItem;
class RewardButtonController;

// A cell of the album of simples: the picture of one hall-of-fame step's toy. A tap asks to play its
// bonus level (or, on a cell saved by an advertisement, to play the simple just saved); every cell
// acts once.
class CollectionItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> itemImage;
  engine::Event<LevelBonusItemInfo&> OnButtonClick;
  engine::Event<LevelBonusItemInfo&> OnRewardClick;
  LevelRewardItem* rewardItem = nullptr;
  bool isInputEnabled = true;

  virtual void Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController);
  virtual void DisableInput() { isInputEnabled = false; }
  virtual void OnClick();
  virtual void OnAdsClick();

  static const engine::FieldTable<CollectionItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  LevelBonusItemInfo* Bonus() const;
};
