#pragma once
#include "content/TypeCountPop.h"
#include "engine/core/DataAsset.h"

class LevelHallFameItem;

// The player's own counters. The preferences store is the truth: every getter re-reads its key and
// refreshes the cached field. A stored value outside its range reads as the safe one (a level below
// 1 as 1, a negative count as 0, a rank outside the ranks as the first), and counts stop at the top
// of int rather than wrap.
class PlayerData : public engine::DataAsset {
 public:
  static constexpr const char* CONST_PLAYER_CRYSTALS = "Player_crystals";
  static constexpr const char* CONST_PLAYER_LEVEL = "Player_level";
  static constexpr const char* CONST_PLAYER_COUNT_POP = "Player_count_pop_to_";
  static constexpr const char* CONST_PLAYER_INDEX_RANK = "Player_index_rank";

  int Level();
  // The stored level as Level() reads it (at least 1), for readers without the data asset.
  static int StoredLevel();
  void NextLevel();
  void NullLevel();

  int Crystals();
  // Crystals move only in a currency version of the game; elsewhere these do nothing.
  void AddCrystals(int value);
  void SubtractCrystals(int value);  // nothing happens when the balance is too small
  bool IsSubtractCrystal(int val) const { return m_crystals >= val; }

  int GetCountPop(TypeCountPop typeCountPop);
  int AddCountPop(TypeCountPop typeCountPop);
  void SaveCountPop(TypeCountPop typeCountPop);
  void UpdateDataCommonPop(int val);
  void NullCommonCountPop();
  int GetCountAllPop();  // ordinary and bonus levels; the common count is not part of it

  LevelHallFameItem* GetCurrentRank();
  void SetRank(const LevelHallFameItem* hallFameItem);

  static std::string CountPopKey(TypeCountPop typeCountPop);

 private:
  int& CountField(TypeCountPop typeCountPop);

  int m_crystals = 0;
  int m_level = 0;
  int m_countPopToPopIt = 0;
  int m_countPopToSimple = 0;
  int m_countPopToCommon = 0;
  int m_currentIndexRank = 0;
};
