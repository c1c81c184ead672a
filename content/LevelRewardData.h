#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/InitializedData.h"
#include "content/LevelRewardItem.h"
#include "content/RecentRing.h"

class BaseSkinItem;
class BonusData;
class ColorsData;
class LevelColorsItemInfo;

// A reward schedule: a hand-made list of what the player gets at the end of the first levels, the
// rewards that recur after it, the pools of bonus levels and colour sets, and the prices of the shop
// and the reward screens. Entries are written inline in the schedule's file:
//   {"type": "LevelRewardData", "fields": {"m_typeVersion": 2,
//    "m_startLevelSingleReward": 3, "m_intervalLevelSingleReward": 10, "m_defaultSingleReward": {entry},
//    "m_startLevelShop": 10, ..., "m_defaultShop": {entry}, "m_defaultBonus": {entry}, "m_defaultColors": {entry},
//    "m_levelRewardItems": [{entry}, ...], "m_levelBonusRewardItems": "<BonusData>",
//    "m_levelColorsRewardItems": "<ColorsData>", "m_firstItemPrice": 50, ...}}
class LevelRewardData : public InitializedData {
 public:
  static constexpr const char* KEY_INDEX_LEVEL_REWARD = "Index_level_reward";
  static constexpr const char* KEY_INDEX_NEXT_HALL_FAME = "Index_next_hall_fame_reward";
  static constexpr const char* KEY_INDEX_PREV_HALL_FAME = "Index_prev_hall_fame_reward";
  static constexpr const char* KEY_INDEX_COLOR = "Index_level_color_without_currency";

  int m_typeVersion = 0;
  int m_startLevelSingleReward = 3, m_intervalLevelSingleReward = 10;
  LevelRewardItem* m_defaultSingleReward = nullptr;
  int m_startLevelShop = 10, m_intervalLevelShop = 10;
  LevelRewardItem* m_defaultShop = nullptr;
  int m_startLevelBonus = 5, m_intervalLevelBonus = 10;
  LevelRewardItem* m_defaultBonus = nullptr;
  int m_startLevelColors = 7, m_intervalLevelColors = 10;
  LevelRewardItem* m_defaultColors = nullptr;
  std::vector<LevelRewardItem*> m_levelRewardItems;
  BonusData* m_levelBonusRewardItems = nullptr;
  ColorsData* m_levelColorsRewardItems = nullptr;
  int m_firstItemPrice = 50, m_secondItemPrice = 100, m_thirdItemPrice = 500;
  int m_popItSkinPrice = 100, m_tableSkinPrice = 100;
  int m_singleRewardPrice = 100;
  BaseSkinItem* m_trySelect = nullptr;
  // The colour set chosen at start in a version without currency; in memory.
  LevelColorsItemInfo* m_startColorSet = nullptr;
  RecentRing m_lastLevelVariantHallFameID;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  void Init() override;
  LevelRewardItem* GetLevelRewardItem();
  void AddIndexLevelReward();
  bool IsEndListBaseLevelReward() const;
  bool IsCheckLevelReward() const;
  bool IsWillNowLevelReward() const { return !IsEndListBaseLevelReward() && IsCheckLevelReward(); }
  LevelRewardItem* AutoLevelRewardItem(int prevLevel);
  void NowSingleLevelReward();
  void ReturnSingleLevelReward();
  LevelRewardItem* GetNextRewardToSingleLevelReward() const;
  void SetTryBaseSkinItems(const std::vector<BaseSkinItem*>& skins);
  LevelColorsItemInfo* GetRandomColorsRewardRewardItem();

  std::vector<LevelRewardItem*> GetAllHallFameDataReward() const;
  std::vector<LevelRewardItem*> GetOpenHallFameDataReward() const;
  std::vector<LevelRewardItem*> GetCloseHallFameDataReward() const;
  std::vector<LevelRewardItem*> GetSaveHallFameDataReward() const;
  std::vector<LevelRewardItem*> GetUnSaveHallFameDataReward() const;
  LevelRewardItem* GetLastRankHallFameReward() const;
  LevelRewardItem* GetNextRewardToHallFameReward() const;
  LevelRewardItem* GetPreviousRewardToHallFameReward() const;
  LevelRewardItem* GetInitNextRandomHallFameReward();
  LevelRewardItem* GetInitPrevRandomHallFameReward();
  LevelRewardItem* GetNewNextRandomHallFameReward();
  LevelRewardItem* GetNewPrevRandomHallFameReward();
  int GetNextRandomLevelBonus() const;

  int FirstItemPrice() const { return m_firstItemPrice; }
  int SecondItemPrice() const { return m_secondItemPrice; }
  int ThirdItemPrice() const { return m_thirdItemPrice; }
  int PopItSkinPrice() const { return m_popItSkinPrice; }
  int TableSkinPrice() const { return m_tableSkinPrice; }
  int SingleRewardPrice() const { return m_singleRewardPrice; }

  // The stored reward index; one outside 0..list length reads as 0 until Init derives it again.
  int IndexLevelReward() const;
  void SetIndexLevelReward(int index) const;

  // What a schedule must hold for the game to play it: empty when it is sound, else every reason.
  // `hallFame` says whether it is played with the hall of fame on.
  std::vector<std::string> Problems(bool hallFame) const;

 private:
  LevelRewardItem* ReadEntry(const engine::FieldReader& fields, engine::ObjectReadContext& context);
  void ChooseColorSet();
  void DeriveIndex();
  void RestoreRank() const;
  void MarkSimples() const;
  int DrawNextHallFameIndex();
  int NextHallFameIndex();
  static int PlayerLevel();

  std::vector<std::unique_ptr<LevelRewardItem>> m_ownedItems;
};
