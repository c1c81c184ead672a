/*
 * Turns game moments into SDK events that carry the current level. Level start and completion
 * share one flag, so a start must come before the next completion can be sent. Skin events get
 * their name from SkinEvent, which asks the installed kind test; an unknown kind gives an empty
 * name, and the callers then send nothing.
 */
#include "publisher/GameAnalytics.h"

#include "content/DataManager.h"
#include "content/PlayerData.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "publisher/TesseraSdk.h"

namespace {

GameAnalytics::SkinKind KindByTypeName(const engine::DataAsset* skin) {
  if (!skin) return GameAnalytics::SkinKind::Unknown;
  if (skin->TypeName() == "PopItSkinItem") return GameAnalytics::SkinKind::PopIt;
  if (skin->TypeName() == "TableSkinItem") return GameAnalytics::SkinKind::Table;
  return GameAnalytics::SkinKind::Unknown;
}

// Built on first use, so the test can be installed at any point of start-up without depending on
// the order of static initialisation.
GameAnalytics::SkinKindOf& InstalledSkinKindOf() {
  static GameAnalytics::SkinKindOf skinKindOf = KindByTypeName;
  return skinKindOf;
}

bool& CompletionSent() {
  static bool sent = false;
  return sent;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string Describe(const engine::DataAsset* skin) {
  if (!skin) return "null";
  return skin->Name() + " (" + (skin->TypeName().empty() ? "no type" : skin->TypeName()) + ")";
}

}  // namespace

void GameAnalytics::SetSkinKindOf(SkinKindOf skinKindOf) {
  // An empty function brings back the type-name test; calling an empty std::function would throw.
  InstalledSkinKindOf() = skinKindOf ? std::move(skinKindOf) : SkinKindOf(KindByTypeName);
}

int GameAnalytics::Level() {
  if (PlayerData* player = Game::DataManager::CurrentPlayerData()) return player->Level();
  // without the data asset, the same stored value the player data reads
  return PlayerData::StoredLevel();
}

void GameAnalytics::AnalyticsStartLevel() {
  // Cleared for every start, including a replay of the same level.
  CompletionSent() = false;
  TesseraSdk::ReportLevelStarted(Level());
}

void GameAnalytics::AnalyticsCompleteLevel() {
  if (CompletionSent()) return;
  // Set before the report, so further calls return early until the next level start.
  CompletionSent() = true;
  TesseraSdk::ReportLevelCompleted(Level(), 0);
}

void GameAnalytics::AnalyticsStartBonusLevel() { TesseraSdk::ReportEvent("bonus_level_start", Level()); }

// The prefix decides whether an underscore precedes the level: at level 7, "mini_shop_popit" gives
// "mini_shop_popit7_level" and "single_reward_popit_" gives "single_reward_popit_7_level".
std::string GameAnalytics::SkinEvent(const engine::DataAsset* skin, const char* popItPrefix, const char* tablePrefix) {
  const std::string level = std::to_string(Level());
  switch (InstalledSkinKindOf()(skin)) {
    case SkinKind::PopIt: return popItPrefix + level + "_level";
    case SkinKind::Table: return tablePrefix + level + "_level";
    case SkinKind::Unknown: break;
  }
  // Describe also copes with a null skin, which the default test reports as Unknown.
  engine::Log::Warning("Unknown type " + Describe(skin));
  return {};
}

void GameAnalytics::AnalyticsMiniShopSelectCell(int cell, const engine::DataAsset* skin) {
  const std::string name = SkinEvent(skin, "mini_shop_popit", "mini_shop_table");
  if (!name.empty()) TesseraSdk::ReportEvent(name, cell);
}

void GameAnalytics::AnalyticsSelectSingleReward(bool select, const engine::DataAsset* skin) {
  const std::string name = SkinEvent(skin, "single_reward_popit_", "single_reward_table_");
  if (!name.empty()) TesseraSdk::ReportEvent(name, std::string(BoolText(select)));
}

void GameAnalytics::AnalyticsSelectSimpleDimpleLevel(bool select) {
  TesseraSdk::ReportEvent("simple_dimple_level_" + std::to_string(Level()) + "_level", std::string(BoolText(select)));
}
