/*
 * Holds one reward of a schedule and fills in what its author left open. A slot that is set is
 * returned as it stands; an empty one is drawn from the skins or from the owner's pools and,
 * except for the shop, kept in the entry so that later calls agree. LevelRewardData clears the
 * slot of a recurring entry to force a new draw.
 */
#include "content/LevelRewardItem.h"

#include <algorithm>

#include "content/BaseSkinItem.h"
#include "content/BonusData.h"
#include "content/DataManager.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/PickRandom.h"
#include "content/SkinPool.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/RandomSource.h"

LevelRewardItem::LevelRewardItem(LevelHallFameItem* hallFameReward, int needLevel)
    : m_typeReward(TypeReward::HallFame), m_hallFameReward(hallFameReward), m_needLevel(needLevel) {}

void LevelRewardItem::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  std::string type;
  fields.Required("m_typeReward", type);
  const std::optional<TypeReward> parsed = TypeRewardFromName(type);
  // The dereference below relies on Fail not returning.
  if (!parsed) fields.Fail("m_typeReward", "is out of range: '" + type + "'");
  m_typeReward = *parsed;
  fields.Required("m_needLevel", m_needLevel);
  m_reward = context.Asset<BaseSkinItem>(fields, "m_reward");
  m_shopRewards = context.AssetList<BaseSkinItem>(fields, "m_shopRewards");
  m_bonusReward = context.Asset<LevelBonusItemInfo>(fields, "m_bonusReward");
  m_colorReward = context.Asset<LevelColorsItemInfo>(fields, "m_colorReward");
  m_hallFameReward = context.Asset<LevelHallFameItem>(fields, "m_hallFameReward");
}

LevelRewardData* LevelRewardItem::Owner() const {
  if (m_owner) return m_owner;
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}

// Bonus and Colors come one level early, so m_needLevel 7 gives 6; AutoLevelRewardItem does the
// same by testing level + 1 for these two.
int LevelRewardItem::NeedLevel() const {
  const bool early = m_typeReward == TypeReward::Bonus || m_typeReward == TypeReward::Colors;
  return early ? m_needLevel - 1 : m_needLevel;
}

// Prefers closed skins and falls back on tried ones. With neither, m_reward stays null and the
// next call looks again.
BaseSkinItem* LevelRewardItem::Reward() {
  if (m_reward) return m_reward;
  const SkinPool pool = SkinPool::Of(Game::DataManager::Instance());
  std::vector<BaseSkinItem*> candidates = pool.Closed();
  if (candidates.empty()) candidates = pool.Tried();
  if (!candidates.empty()) m_reward = PickRandom(candidates);
  return m_reward;
}

// A Single entry keeps its skin while that skin is still closed and otherwise draws another closed
// one; other types are left alone. With no closed skin, a tried one replaces it. False means there
// is neither.
bool LevelRewardItem::TryNewReward() {
  const SkinPool pool = SkinPool::Of(Game::DataManager::Instance());
  const std::vector<BaseSkinItem*> closed = pool.Closed();
  if (!closed.empty()) {
    const bool keep = m_typeReward != TypeReward::Single ||
                      (m_reward && std::find(closed.begin(), closed.end(), m_reward) != closed.end());
    if (!keep) m_reward = PickRandom(closed);
    return true;
  }
  const std::vector<BaseSkinItem*> tried = pool.Tried();
  if (tried.empty()) return false;
  m_reward = PickRandom(tried);
  return true;
}

namespace {
BaseSkinItem* TakeRandom(std::vector<BaseSkinItem*>& from) {
  const int index = engine::Random::Range(0, static_cast<int>(from.size()));
  BaseSkinItem* skin = from[static_cast<size_t>(index)];
  from.erase(from.begin() + index);
  return skin;
}
}  // namespace

std::vector<BaseSkinItem*> LevelRewardItem::ShopRewards() const {
  if (!m_shopRewards.empty()) return m_shopRewards;
  const SkinPool pool = SkinPool::Of(Game::DataManager::Instance());
  BaseSkinItem* single = nullptr;
  // Reads m_reward directly, since Reward() could draw a skin for that entry as a side effect.
  if (LevelRewardData* owner = Owner())
    if (LevelRewardItem* next = owner->GetNextRewardToSingleLevelReward()) single = next->m_reward;
  const auto candidates = [single](std::vector<BaseSkinItem*> list, const std::vector<BaseSkinItem*>& more) {
    list.insert(list.end(), more.begin(), more.end());
    if (single) std::erase(list, single);
    return list;
  };
  std::vector<BaseSkinItem*> popIts = candidates(pool.popItClosed, pool.popItTried);
  std::vector<BaseSkinItem*> tables = candidates(pool.tableClosed, pool.tableTried);
  const size_t cells = std::min<size_t>(popIts.size() + tables.size(), 3);
  std::vector<BaseSkinItem*> shop;
  if (cells < 3) {
    shop = popIts;
    shop.insert(shop.end(), tables.begin(), tables.end());
    shop.resize(cells);
    return shop;
  }
  // The larger group fills two cells and the smaller one, with pop-its first on a tie: 2 pop-its
  // and 4 tables give two tables and one pop-it. At least 3 candidates exist here, so the larger
  // group has 2 or more, and 3 or more when the other is empty.
  const bool tablesFirst = tables.size() > popIts.size();
  std::vector<BaseSkinItem*>& priority = tablesFirst ? tables : popIts;
  std::vector<BaseSkinItem*>& other = tablesFirst ? popIts : tables;
  shop.push_back(TakeRandom(priority));
  shop.push_back(TakeRandom(priority));
  shop.push_back(TakeRandom(other.empty() ? priority : other));
  return shop;
}

// The pick is kept, so the answer stays the same until AutoLevelRewardItem clears it.
LevelBonusItemInfo* LevelRewardItem::BonusReward() {
  if (m_bonusReward) return m_bonusReward;
  if (LevelRewardData* owner = Owner())
    if (BonusData* pool = owner->m_levelBonusRewardItems) m_bonusReward = pool->GetRandomLevelBonus();
  return m_bonusReward;
}

LevelColorsItemInfo* LevelRewardItem::ColorsReward() {
  if (m_colorReward) return m_colorReward;
  if (LevelRewardData* owner = Owner()) m_colorReward = owner->GetRandomColorsRewardRewardItem();
  return m_colorReward;
}
