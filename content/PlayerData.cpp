#include "content/PlayerData.h"

#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/RanksData.h"
#include "core/SaveService.h"

namespace {
int ReadInt(const std::string& key, int absent) {
  int value = 0;
  return SaveService::TryGetSavedIntValue(key, value) ? value : absent;
}
}  // namespace

int PlayerData::Level() {
  m_level = ReadInt(CONST_PLAYER_LEVEL, 1);
  return m_level;
}

void PlayerData::NextLevel() {
  m_level += 1;
  SaveService::SaveIntValue(CONST_PLAYER_LEVEL, m_level);
}

void PlayerData::NullLevel() {
  m_level = 0;
  SaveService::SaveIntValue(CONST_PLAYER_LEVEL, m_level);
}

int PlayerData::Crystals() {
  m_crystals = ReadInt(CONST_PLAYER_CRYSTALS, 0);
  return m_crystals;
}

void PlayerData::AddCrystals(int value) {
  if (!GameSettings::Current().IsWithCurrencyVersion()) return;
  m_crystals += value;
  SaveService::SaveIntValue(CONST_PLAYER_CRYSTALS, m_crystals);
}

void PlayerData::SubtractCrystals(int value) {
  if (!GameSettings::Current().IsWithCurrencyVersion() || m_crystals < value) return;
  m_crystals -= value;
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
  field = ReadInt(key, 0);
  return field;
}

int PlayerData::AddCountPop(TypeCountPop typeCountPop) {
  const int count = GetCountPop(typeCountPop) + 1;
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

int PlayerData::GetCountAllPop() { return GetCountPop(TypeCountPop::Simple) + GetCountPop(TypeCountPop::PopIt); }

LevelHallFameItem* PlayerData::GetCurrentRank() {
  m_currentIndexRank = ReadInt(CONST_PLAYER_INDEX_RANK, 0);
  const Game::DataManager* data = Game::DataManager::Instance();
  const RanksData* ranks = data ? data->RanksData() : nullptr;
  return ranks ? ranks->GetRankToIndex(m_currentIndexRank) : nullptr;
}

void PlayerData::SetRank(const LevelHallFameItem* hallFameItem) {
  const Game::DataManager* data = Game::DataManager::Instance();
  const RanksData* ranks = data ? data->RanksData() : nullptr;
  m_currentIndexRank = ranks ? ranks->GetIndexToRank(hallFameItem) : -1;
  SaveService::SaveIntValue(CONST_PLAYER_INDEX_RANK, m_currentIndexRank);
}
