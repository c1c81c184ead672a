#include "content/PlayerData.h"

#include <limits>
#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/RanksData.h"
#include "core/Saturating.h"
#include "core/SaveService.h"

// Every counter is read through the store's checked reads and moved with saturating sums: a hostile
// or worn value in the store gives a safe one, never a crash or a wrapped count.

int PlayerData::Level() {
  m_level = StoredLevel();
  return m_level;
}

int PlayerData::StoredLevel() {
  return SaveService::GetIntClamped(CONST_PLAYER_LEVEL, 1, 1, std::numeric_limits<int>::max());
}

void PlayerData::NextLevel() {
  m_level = SaturatingAdd(m_level, 1);
  SaveService::SaveIntValue(CONST_PLAYER_LEVEL, m_level);
}

void PlayerData::NullLevel() {
  m_level = 0;
  SaveService::SaveIntValue(CONST_PLAYER_LEVEL, m_level);
}

int PlayerData::Crystals() {
  m_crystals = SaveService::GetCount(CONST_PLAYER_CRYSTALS);
  return m_crystals;
}

void PlayerData::AddCrystals(int value) {
  if (!GameSettings::Current().IsWithCurrencyVersion()) return;
  m_crystals = SaturatingAdd(Crystals(), value);  // from the stored balance, never a stale copy
  SaveService::SaveIntValue(CONST_PLAYER_CRYSTALS, m_crystals);
}

void PlayerData::SubtractCrystals(int value) {
  if (!GameSettings::Current().IsWithCurrencyVersion() || Crystals() < value) return;
  m_crystals = SaturatingSubtract(m_crystals, value);
  SaveService::SaveIntValue(CONST_PLAYER_CRYSTALS, m_crystals);
}

std::string PlayerData::CountPopKey(TypeCountPop typeCountPop) {
  return CONST_PLAYER_COUNT_POP + TypeCountPopName(typeCountPop);
}

int& PlayerData::CountField(TypeCountPop typeCountPop) {
  switch (typeCountPop) {
    case TypeCountPop::Common: return m_countPopToCommon;
    case TypeCountPop::PopIt: return m_countPopToPopIt;
    case TypeCountPop::Simple: return m_countPopToSimple;
  }
  TypeCountPopName(typeCountPop);  // throws the out-of-range error naming the parameter
  throw std::logic_error("unreachable");
}

int PlayerData::GetCountPop(TypeCountPop typeCountPop) {
  const std::string key = CountPopKey(typeCountPop);
  int& field = CountField(typeCountPop);
  field = SaveService::GetCount(key);
  return field;
}

int PlayerData::AddCountPop(TypeCountPop typeCountPop) {
  const int count = SaturatingAdd(GetCountPop(typeCountPop), 1);
  CountField(typeCountPop) = count;
  SaveCountPop(typeCountPop);
  return count;
}

void PlayerData::SaveCountPop(TypeCountPop typeCountPop) {
  SaveService::SaveIntValue(CountPopKey(typeCountPop), CountField(typeCountPop));
}

void PlayerData::UpdateDataCommonPop(int val) {
  m_countPopToCommon = val;
  SaveCountPop(TypeCountPop::Common);
}

void PlayerData::NullCommonCountPop() { UpdateDataCommonPop(0); }

int PlayerData::GetCountAllPop() {
  return SaturatingAdd(GetCountPop(TypeCountPop::Simple), GetCountPop(TypeCountPop::PopIt));
}

// An index outside the ranks (a list that shrank, a hostile value) is worked out afresh as the first
// rank, where a new player stands.
LevelHallFameItem* PlayerData::GetCurrentRank() {
  const Game::DataManager* data = Game::DataManager::Instance();
  const RanksData* ranks = data ? data->RanksData() : nullptr;
  if (!ranks) {
    SaveService::TryGetSavedIntValue(CONST_PLAYER_INDEX_RANK, m_currentIndexRank);  // not used as an index here
    return nullptr;
  }
  m_currentIndexRank = SaveService::GetIndex(CONST_PLAYER_INDEX_RANK, 0, ranks->m_ranks.size());
  return ranks->GetRankToIndex(m_currentIndexRank);
}

void PlayerData::SetRank(const LevelHallFameItem* hallFameItem) {
  const Game::DataManager* data = Game::DataManager::Instance();
  const RanksData* ranks = data ? data->RanksData() : nullptr;
  m_currentIndexRank = ranks ? ranks->GetIndexToRank(hallFameItem) : -1;
  SaveService::SaveIntValue(CONST_PLAYER_INDEX_RANK, m_currentIndexRank);
}
