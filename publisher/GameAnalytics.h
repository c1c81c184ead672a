#pragma once
#include <functional>
#include <string>

namespace engine {
class DataAsset;
}

// Reports the player's progress and reward choices to the SDK's analytics. Every event carries the
// player's current level, as the level argument or inside the event name.
class GameAnalytics {
 public:
  enum class SkinKind { Unknown, PopIt, Table };
  using SkinKindOf = std::function<SkinKind(const engine::DataAsset* skin)>;

  static void AnalyticsStartLevel();
  // Sent once per level built: the end check may run again after every bubble is popped.
  static void AnalyticsCompleteLevel();
  static void AnalyticsStartBonusLevel();
  // cell: 3 for a skin taken for a rewarded ad; 1 or 2 for the first or the second crystal price.
  static void AnalyticsMiniShopSelectCell(int cell, const engine::DataAsset* skin);
  static void AnalyticsSelectSingleReward(bool select, const engine::DataAsset* skin);
  static void AnalyticsSelectSimpleDimpleLevel(bool select);

  // How a skin's kind is told; by default from the asset's type name ("PopItSkinItem",
  // "TableSkinItem"). The skins module may install its own test of the skin classes.
  static void SetSkinKindOf(SkinKindOf skinKindOf);

 private:
  static int Level();
  static std::string SkinEvent(const engine::DataAsset* skin, const char* popItPrefix, const char* tablePrefix);
};
