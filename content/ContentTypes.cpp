/*
 * Registers the content asset classes under the type names that asset data gives in its "type"
 * field. It must run before such assets are loaded by type name.
 */
#include "content/ContentTypes.h"

#include "content/BaseSkinItem.h"
#include "content/BonusData.h"
#include "content/ColorsData.h"
#include "content/DataManager.h"
#include "content/GradientsData.h"
#include "content/LevelColorsItemInfo.h"
#include "content/PopItSkinItem.h"
#include "content/TableSkinItem.h"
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
#include "engine/render/RenderTypes.h"

void RegisterContentTypes() {
  using engine::TypeRegistry;
  engine::RegisterRenderTypes();  // skin collections name their shared materials
  // The string is the name the data uses, separate from the C++ name: the namespace is written
  // with a dot here. Changing a string means changing the data that carries it.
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
  // BonusData and ColorsData load lists of other assets, so the entry types LevelBonusItemInfo and
  // LevelColorsItemInfo are registered as well.
  TypeRegistry::RegisterAsset<BonusData>("BonusData");
  TypeRegistry::RegisterAsset<ColorsData>("ColorsData");
  TypeRegistry::RegisterAsset<LevelColorsItemInfo>("LevelColorsItemInfo");
  TypeRegistry::RegisterAsset<GradientsData>("GradientsData");
  // A skin of this plain type has no collection: opening it stores its flags, logs a warning and
  // updates nothing else.
  TypeRegistry::RegisterAsset<BaseSkinItem>("BaseSkinItem");
  TypeRegistry::RegisterAsset<PopItSkinItem>("PopItSkinItem");
  TypeRegistry::RegisterAsset<TableSkinItem>("TableSkinItem");
}
