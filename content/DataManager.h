#pragma once
#include <map>
#include <utility>

#include "core/SingletonDataAsset.h"

class LevelData;
class PlayerData;
class PopItSkinData;
class TableSkinData;
class LevelRewardData;
class UiDataConfig;
class LevelHallFameData;
class RanksData;

namespace Game {

// The one data asset through which the game reaches all the others. The level catalogue and the
// reward schedule are chosen from the remote settings anew on every call.
class DataManager : public SingletonDataAsset<DataManager> {
 public:
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  // Easy or base catalogue; any other levelGenerateType is std::out_of_range.
  ::LevelData* LevelData() const;
  // The schedule the remote settings choose; one that breaks what the game needs of a schedule (or
  // failed to load) is refused once in the log and the first sound schedule is played instead.
  ::LevelRewardData* LevelRewardData() const;
  // The schedule the settings name, checked or not.
  ::LevelRewardData* ChosenLevelRewardData() const;

  ::PlayerData* PlayerData() const { return m_playerData; }
  // The player data of the loaded data manager; null while there is none.
  static ::PlayerData* CurrentPlayerData() {
    const DataManager* data = Instance();
    return data ? data->m_playerData : nullptr;
  }
  ::PopItSkinData* PopItSkinData() const { return m_popItSkinData; }
  ::TableSkinData* TableSkinData() const { return m_tableSkinData; }
  // The sound set belongs to the audio layer, which knows its type.
  engine::DataAsset* SoundData() const { return m_SoundData; }
  ::UiDataConfig* UiDataConfig() const { return m_uiDataConfig; }
  ::LevelHallFameData* LevelHallFameData() const { return m_levelHallFameData; }
  ::RanksData* RanksData() const { return m_ranksData; }

  ::LevelData* m_levelDataEasy = nullptr;
  ::LevelData* m_levelDataBase = nullptr;
  ::PlayerData* m_playerData = nullptr;
  ::PopItSkinData* m_popItSkinData = nullptr;
  ::TableSkinData* m_tableSkinData = nullptr;
  engine::DataAsset* m_SoundData = nullptr;
  ::LevelRewardData* m_levelRewardDataWithCurrency_with_v_1_0_3 = nullptr;
  ::LevelRewardData* m_levelRewardDataWithoutCurrency_with_v_1_0_3 = nullptr;
  ::LevelRewardData* m_levelRewardDataWithCurrency_with_v_1_0_1_4 = nullptr;
  ::LevelRewardData* m_levelRewardDataWithoutCurrency_with_v_1_0_1_4 = nullptr;
  ::LevelRewardData* m_levelRewardDataWithRankSystemCurrency_v_1_0_3 = nullptr;
  ::LevelRewardData* m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3 = nullptr;
  ::UiDataConfig* m_uiDataConfig = nullptr;
  ::LevelHallFameData* m_levelHallFameData = nullptr;
  ::RanksData* m_ranksData = nullptr;

 private:
  bool IsSound(const ::LevelRewardData* schedule, bool hallFame) const;
  bool IsRankSystem(const ::LevelRewardData* schedule) const;
  // Verdicts by schedule and hall-of-fame switch, each worked out (and logged) once.
  mutable std::map<std::pair<const ::LevelRewardData*, bool>, bool> m_verdicts;
  mutable const ::LevelRewardData* m_reportedFallback = nullptr;
  mutable bool m_fallbackReported = false;
};

}  // namespace Game
