/*
 * Keeps the panel names in one array and tests a name against it by exact, case-sensitive text.
 */
#include "ui_framework/GameScenes.h"

#include <algorithm>

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const std::array<std::string, 16> GameScenes::cachedSceneNames{
    GamePanel,          SingleRewardPanel,     SettingsPanel,         CustomizePanel,
    ShopPanel,          ProgressWithRanksAndSimplesPanel, RateUsPanel, BonusLevelPanel,
    RankRewardPanel,    SaveSimplePanel,       SimpleCollectionPanel, NetworkErrorPanel,
    RankCollectionPanel, ProgressWithRanksPanel, RankRewardFlyingPanel, SaveSimpleWithRankPanel};

bool GameScenes::IsPanel(const std::string& name) {
  return std::find(cachedSceneNames.begin(), cachedSceneNames.end(), name) != cachedSceneNames.end();
}
