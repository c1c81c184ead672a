#include "content/DataManager.h"

#include <stdexcept>

#include "content/GameSettings.h"
#include "content/LevelData.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/RanksData.h"
#include "content/TableSkinData.h"
#include "content/UiDataConfig.h"
#include "engine/core/ObjectReadContext.h"

namespace Game {

void DataManager::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levelDataEasy = context.Asset<::LevelData>(fields, "m_levelDataEasy", true);
  m_levelDataBase = context.Asset<::LevelData>(fields, "m_levelDataBase", true);
  m_playerData = context.Asset<::PlayerData>(fields, "m_playerData", true);
  m_popItSkinData = context.Asset<::PopItSkinData>(fields, "m_popItSkinData");
  m_tableSkinData = context.Asset<::TableSkinData>(fields, "m_tableSkinData");
  m_SoundData = context.Asset<engine::DataAsset>(fields, "m_SoundData");
  const auto schedule = [&](const char* name) { return context.Asset<::LevelRewardData>(fields, name, true); };
  m_levelRewardDataWithCurrency_with_v_1_0_3 = schedule("m_levelRewardDataWithCurrency_with_v_1_0_3");
  m_levelRewardDataWithoutCurrency_with_v_1_0_3 = schedule("m_levelRewardDataWithoutCurrency_with_v_1_0_3");
  m_levelRewardDataWithCurrency_with_v_1_0_1_4 = schedule("m_levelRewardDataWithCurrency_with_v_1_0_1_4");
  m_levelRewardDataWithoutCurrency_with_v_1_0_1_4 = schedule("m_levelRewardDataWithoutCurrency_with_v_1_0_1_4");
  m_levelRewardDataWithRankSystemCurrency_v_1_0_3 = schedule("m_levelRewardDataWithRankSystemCurrency_v_1_0_3");
  m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3 =
      schedule("m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3");
  m_uiDataConfig = context.Asset<::UiDataConfig>(fields, "m_uiDataConfig");
  m_levelHallFameData = context.Asset<::LevelHallFameData>(fields, "m_levelHallFameData");
  m_ranksData = context.Asset<::RanksData>(fields, "m_ranksData");
}

::LevelData* DataManager::LevelData() const {
  const TesseraGameConfig& settings = GameSettings::Current();
  switch (settings.levelGenerateType) {
    case static_cast<int>(TypeLevelGenerate::Base): return m_levelDataBase;
    case static_cast<int>(TypeLevelGenerate::Easy): return m_levelDataEasy;
    default: throw std::out_of_range(OutOfRangeMessage("levelGenerateType", settings.levelGenerateType));
  }
}

::LevelRewardData* DataManager::LevelRewardData() const {
  const TesseraGameConfig& settings = GameSettings::Current();
  const bool hallFame = settings.IsEnableHallFame();
  switch (settings.levelRewardVersion) {
    case static_cast<int>(TypeVersion::WithCurrency_v_1_0_3):
      return hallFame ? m_levelRewardDataWithRankSystemCurrency_v_1_0_3 : m_levelRewardDataWithCurrency_with_v_1_0_3;
    case static_cast<int>(TypeVersion::WithoutCurrency_v_1_0_3):
      return hallFame ? m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3
                      : m_levelRewardDataWithoutCurrency_with_v_1_0_3;
    case static_cast<int>(TypeVersion::WithCurrency_v_1_0_1_4): return m_levelRewardDataWithCurrency_with_v_1_0_1_4;
    case static_cast<int>(TypeVersion::WithoutCurrency_v_1_0_1_4):
      return m_levelRewardDataWithoutCurrency_with_v_1_0_1_4;
    default: return m_levelRewardDataWithCurrency_with_v_1_0_3;
  }
}

}  // namespace Game
