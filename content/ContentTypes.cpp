#include "content/ContentTypes.h"

#include "content/DataManager.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/RanksData.h"
#include "content/TableSkinData.h"
#include "content/LevelVariantsData.h"
#include "content/UiDataConfig.h"
#include "engine/core/TypeRegistry.h"

void RegisterContentTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<Game::DataManager>("Game.DataManager");
  TypeRegistry::RegisterAsset<PlayerData>("PlayerData");
  TypeRegistry::RegisterAsset<LevelData>("LevelData");
  TypeRegistry::RegisterAsset<LevelVariantsData>("LevelVariantsData");
  TypeRegistry::RegisterAsset<LevelBonusItemInfo>("LevelBonusItemInfo");
  TypeRegistry::RegisterAsset<LevelRewardData>("LevelRewardData");
  TypeRegistry::RegisterAsset<PopItSkinData>("PopItSkinData");
  TypeRegistry::RegisterAsset<TableSkinData>("TableSkinData");
  TypeRegistry::RegisterAsset<UiDataConfig>("UiDataConfig");
  TypeRegistry::RegisterAsset<LevelHallFameData>("LevelHallFameData");
  TypeRegistry::RegisterAsset<LevelHallFameItem>("LevelHallFameItem");
  TypeRegistry::RegisterAsset<RanksData>("RanksData");
}
