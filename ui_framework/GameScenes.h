/*
 * Gives each panel name one shared constant and a lookup that tells panel names from other
 * strings. A new panel needs its constant here, an entry in the array and a larger array size.
 */
#pragma once
#include <array>
#include <string>

// The panel names, which are also the names of the panels' scenes.
struct GameScenes {
  // These are plain character pointers: compare them with a std::string, as comparing two pointers
  // tests addresses and not text.
  static constexpr const char* GamePanel = "GamePanel";
  static constexpr const char* SingleRewardPanel = "SingleRewardPanel";
  static constexpr const char* SettingsPanel = "SettingsPanel";
  static constexpr const char* CustomizePanel = "CustomizePanel";
  static constexpr const char* ShopPanel = "ShopPanel";
  static constexpr const char* ProgressWithRanksAndSimplesPanel = "ProgressWithRanksAndSimplesPanel";
  static constexpr const char* RateUsPanel = "RateUsPanel";
  static constexpr const char* BonusLevelPanel = "BonusLevelPanel";
  static constexpr const char* RankRewardPanel = "RankRewardPanel";
  static constexpr const char* SaveSimplePanel = "SaveSimplePanel";
  static constexpr const char* SimpleCollectionPanel = "SimpleCollectionPanel";
  static constexpr const char* NetworkErrorPanel = "NetworkErrorPanel";
  static constexpr const char* RankCollectionPanel = "RankCollectionPanel";
  static constexpr const char* ProgressWithRanksPanel = "ProgressWithRanksPanel";
  static constexpr const char* RankRewardFlyingPanel = "RankRewardFlyingPanel";
  static constexpr const char* SaveSimpleWithRankPanel = "SaveSimpleWithRankPanel";

  // The size must match the initialisers: too many do not compile, and too few leave empty names
  // that IsPanel would accept.
  static const std::array<std::string, 16> cachedSceneNames;
  static bool IsPanel(const std::string& name);
};
