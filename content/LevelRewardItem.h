#pragma once
#include <vector>

#include "content/TypeReward.h"
#include "engine/core/DataAsset.h"

class BaseSkinItem;
class LevelBonusItemInfo;
class LevelColorsItemInfo;
class LevelHallFameItem;
class LevelRewardData;

// One entry of a reward schedule: what is given, and the level it belongs to. A skin, bonus level or
// colour set left out is drawn when first asked for and kept for the run.
//   {"m_typeReward": "Single" | "Shop" | "Bonus" | "Colors" | "HallFame" | "Crystal", "m_needLevel": 4,
//    "m_reward": "<skin>", "m_shopRewards": ["<skin>", ...], "m_bonusReward": "<LevelBonusItemInfo>",
//    "m_colorReward": "<LevelColorsItemInfo>", "m_hallFameReward": "<LevelHallFameItem>"}
class LevelRewardItem : public engine::DataAsset {
 public:
  TypeReward m_typeReward = TypeReward::Crystal;
  BaseSkinItem* m_reward = nullptr;
  std::vector<BaseSkinItem*> m_shopRewards;
  LevelBonusItemInfo* m_bonusReward = nullptr;
  LevelColorsItemInfo* m_colorReward = nullptr;
  LevelHallFameItem* m_hallFameReward = nullptr;
  int m_needLevel = 0;
  // The schedule the entry belongs to: its pools and its list. Null means the active schedule.
  LevelRewardData* m_owner = nullptr;

  LevelRewardItem() = default;
  // The unsaved copy for a hall-of-fame reward beyond the list.
  LevelRewardItem(LevelHallFameItem* hallFameReward, int needLevel);

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  // The level at whose end the entry is due: bonus levels and colour sets come one level early.
  int NeedLevel() const;
  BaseSkinItem* Reward();
  // Assembled anew on every read unless the entry names its own.
  std::vector<BaseSkinItem*> ShopRewards() const;
  LevelBonusItemInfo* BonusReward();
  LevelColorsItemInfo* ColorsReward();
  // Makes sure the entry offers a skin that is still to be had; false when there is none.
  bool TryNewReward();

 private:
  LevelRewardData* Owner() const;
};
