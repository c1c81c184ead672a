/*
 * Decides which reward the player's level brings, first from an authored list walked by a stored
 * index, then from recurring rules once that index reaches the list's length. Init fits the index
 * to the player's level at start; after that GetLevelRewardItem answers for the current level and
 * AddIndexLevelReward moves on. Progress lives in SaveService, not in the object, so const methods
 * can still change it. The hall-of-fame methods work on the HallFame entries alone and keep next
 * and previous positions under their own keys.
 */
#include "content/LevelRewardData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "content/BaseSkinItem.h"
#include "content/BonusData.h"
#include "content/ColorsData.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/SkinPool.h"
#include "content/TableSkinData.h"
#include "core/SaveService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/RandomSource.h"

namespace {
// A recurrence hits when the quotient, in single precision, has nothing after the point: whole
// numbers do, and so does every negative quotient (the start level still lies ahead).
bool Hits(long long numerator, int denominator) {
  // With a start of 3 and an interval of 10, level 13 gives 10 / 10 = 1 and hits, while level 12
  // gives 0.9 and does not. Level 1 gives -0.2 and hits. An interval of 0 gives infinity or NaN,
  // which fails the comparison.
  const float quotient = static_cast<float>(numerator) / static_cast<float>(denominator);
  return quotient - std::trunc(quotient) <= 0;
}

// A zero divisor leaves the dividend as the remainder.
int Remainder(int dividend, int divisor) { return divisor == 0 ? dividend : dividend % divisor; }

int Version() { return GameSettings::Current().levelRewardVersion; }
}  // namespace

// The list and the default slots hold raw pointers, so the entry is owned here and keeps its
// address when m_ownedItems grows. With m_owner set, the entry draws from this schedule's pools.
LevelRewardItem* LevelRewardData::ReadEntry(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  auto item = std::make_unique<LevelRewardItem>();
  item->Load(fields, context);
  item->m_owner = this;
  m_ownedItems.push_back(std::move(item));
  return m_ownedItems.back().get();
}

void LevelRewardData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  // This frees the entries of an earlier load, so the default slots and the list must all be
  // refilled below, or they would point at freed memory.
  m_ownedItems.clear();
  fields.Read("m_typeVersion", m_typeVersion);
  for (auto [name, field] : {std::pair{"m_startLevelSingleReward", &m_startLevelSingleReward},
                             {"m_intervalLevelSingleReward", &m_intervalLevelSingleReward},
                             {"m_startLevelShop", &m_startLevelShop}, {"m_intervalLevelShop", &m_intervalLevelShop},
                             {"m_startLevelBonus", &m_startLevelBonus}, {"m_intervalLevelBonus", &m_intervalLevelBonus},
                             {"m_startLevelColors", &m_startLevelColors},
                             {"m_intervalLevelColors", &m_intervalLevelColors},
                             {"m_firstItemPrice", &m_firstItemPrice}, {"m_secondItemPrice", &m_secondItemPrice},
                             {"m_thirdItemPrice", &m_thirdItemPrice}, {"m_popItSkinPrice", &m_popItSkinPrice},
                             {"m_tableSkinPrice", &m_tableSkinPrice}, {"m_singleRewardPrice", &m_singleRewardPrice}})
    fields.Read(name, *field);
  for (auto [name, field] : {std::pair{"m_defaultSingleReward", &m_defaultSingleReward},
                             {"m_defaultShop", &m_defaultShop}, {"m_defaultBonus", &m_defaultBonus},
                             {"m_defaultColors", &m_defaultColors}})
    *field = fields.Has(name) ? ReadEntry(fields.Child(name), context) : nullptr;
  m_levelRewardItems.clear();
  for (const engine::FieldReader& entry : fields.Elements("m_levelRewardItems", "must be an array of entries"))
    m_levelRewardItems.push_back(ReadEntry(entry, context));
  m_levelBonusRewardItems = context.Asset<BonusData>(fields, "m_levelBonusRewardItems");
  m_levelColorsRewardItems = context.Asset<ColorsData>(fields, "m_levelColorsRewardItems");
}

int LevelRewardData::PlayerLevel() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  return player ? player->Level() : 1;
}

int LevelRewardData::IndexLevelReward() const {
  // 0..list length, the length meaning used up
  return SaveService::GetIndex(KEY_INDEX_LEVEL_REWARD, 0, m_levelRewardItems.size() + 1);
}

void LevelRewardData::SetIndexLevelReward(int index) const { SaveService::SaveIntValue(KEY_INDEX_LEVEL_REWARD, index); }

bool LevelRewardData::IsEndListBaseLevelReward() const {
  return IndexLevelReward() >= static_cast<int>(m_levelRewardItems.size());
}

// Needs an exact match with NeedLevel(), so a Bonus or Colors entry authored for 7 matches at
// level 6. The bound is tested first because an index equal to the list's length is valid.
bool LevelRewardData::IsCheckLevelReward() const {
  const int index = IndexLevelReward();
  if (index >= static_cast<int>(m_levelRewardItems.size())) return false;
  return m_levelRewardItems[static_cast<size_t>(index)]->NeedLevel() == PlayerLevel();
}

void LevelRewardData::AddIndexLevelReward() {
  if (!IsEndListBaseLevelReward()) SetIndexLevelReward(IndexLevelReward() + 1);
}

// More than a query: it may store a colour index, swap the skin of a Single entry or advance the
// list. Inside the list, a level without an entry gives null.
LevelRewardItem* LevelRewardData::GetLevelRewardItem() {
  if (IsEndListBaseLevelReward()) return AutoLevelRewardItem(0);
  if (!IsCheckLevelReward()) return nullptr;
  const int index = IndexLevelReward();
  LevelRewardItem* item = m_levelRewardItems[static_cast<size_t>(index)];
  switch (item->m_typeReward) {
    // This stores a position in the reward list, which ChooseColorSet reads back at the next start
    // while the list is still running.
    case TypeReward::Colors: SaveService::SaveIntValue(KEY_INDEX_COLOR, index); return item;
    case TypeReward::Single: {
      BaseSkinItem* skin = item->Reward();
      if (skin && !skin->IsOpen()) return item;
      if (item->TryNewReward()) return item;
      AddIndexLevelReward();  // every skin is owned: nothing left to offer here
      return nullptr;
    }
    default: return item;
  }
}

// The rules are tried in a fixed order, bonus, colours, single, shop, so one level gives at most
// one reward. With the default numbers and prevLevel 0, level 13 is a single (13 - 3 = 10), and
// level 14 is a bonus in versions 2 and 3, because 15 - 5 = 10.
LevelRewardItem* LevelRewardData::AutoLevelRewardItem(int prevLevel) {
  const int level = PlayerLevel();
  const int version = Version();
  const long long next = static_cast<long long>(level) + 1;  // levels run up to the top of int
  if ((version == 2 || version == 3) && Hits(next - m_startLevelBonus, m_intervalLevelBonus)) {
    if (GameSettings::Current().IsEnableHallFame()) return GetInitNextRandomHallFameReward();
    // Dropping the last pick makes BonusReward() draw from the pool again; without this, each
    // recurring bonus would repeat the first one.
    if (m_defaultBonus) m_defaultBonus->m_bonusReward = nullptr;
    return m_defaultBonus;
  }
  if (version == 3 && Hits(next - m_startLevelColors, m_intervalLevelColors)) {
    if (m_defaultColors) m_defaultColors->m_colorReward = nullptr;
    return m_defaultColors;
  }
  const long long sum = static_cast<long long>(prevLevel) + level;
  // When the single rule hits but no skin is closed or tried, the answer is null; the shop rule is
  // not tried in its place.
  if (Hits(sum - m_startLevelSingleReward, m_intervalLevelSingleReward))
    return SkinPool::Of(Game::DataManager::Instance()).AnyClosedOrTried() ? m_defaultSingleReward : nullptr;
  if (Hits(sum - m_startLevelShop, m_intervalLevelShop)) return m_defaultShop;
  return nullptr;
}

// Starts the trial of the offered skin, except in version 3. m_trySelect remembers it so that
// ReturnSingleLevelReward knows there is something to undo.
void LevelRewardData::NowSingleLevelReward() {
  LevelRewardItem* item = GetLevelRewardItem();
  if (!item || item->m_typeReward != TypeReward::Single || Version() == 3) return;
  if (IsEndListBaseLevelReward()) item->m_reward = nullptr;  // a fresh skin for every recurring offer
  m_trySelect = item->Reward();
  if (m_trySelect) m_trySelect->TrySelect();
}

void LevelRewardData::ReturnSingleLevelReward() {
  if (!m_trySelect) return;
  if (Game::DataManager* data = Game::DataManager::Instance()) {
    if (TableSkinData* tables = data->TableSkinData()) tables->ReturnSelected();
    if (PopItSkinData* popIts = data->PopItSkinData()) popIts->ReturnSelected();
  }
  m_trySelect = nullptr;
}

LevelRewardItem* LevelRewardData::GetNextRewardToSingleLevelReward() const {
  for (size_t i = static_cast<size_t>(IndexLevelReward()); i < m_levelRewardItems.size(); ++i)
    if (m_levelRewardItems[i]->m_typeReward == TypeReward::Single) return m_levelRewardItems[i];
  return nullptr;
}

void LevelRewardData::SetTryBaseSkinItems(const std::vector<BaseSkinItem*>& skins) {
  for (BaseSkinItem* skin : skins)
    if (skin) skin->Try();
}

LevelColorsItemInfo* LevelRewardData::GetRandomColorsRewardRewardItem() {
  if (!m_levelColorsRewardItems || m_levelColorsRewardItems->m_levelColorsRewardItems.empty()) return nullptr;
  const auto& pool = m_levelColorsRewardItems->m_levelColorsRewardItems;
  const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  SaveService::SaveIntValue(KEY_INDEX_COLOR, index);
  return pool[static_cast<size_t>(index)];
}

// ---- start of the game ----

void LevelRewardData::Init() {
  InitializedData::Init();
  const int version = Version();
  // The colour set is chosen before DeriveIndex, so the index left by the last session decides
  // whether the list counts as used up.
  if (version == 3 || version == 5) ChooseColorSet();
  // RestoreRank walks back from the index, so the index has to be fitted to the level first.
  DeriveIndex();
  if (GameSettings::Current().IsEnableHallFame()) RestoreRank();
  if (GameSettings::Current().IsEnableSaveSimple()) MarkSimples();
}

// The stored colour number has two meanings: a position in the pool once the reward list is used
// up, and a position in the list before that. If it leads to no colour set, one is drawn at
// random.
void LevelRewardData::ChooseColorSet() {
  if (!m_levelColorsRewardItems) return;
  const auto& pool = m_levelColorsRewardItems->m_levelColorsRewardItems;
  LevelColorsItemInfo* chosen = nullptr;
  if (IsEndListBaseLevelReward()) {
    const int stored = SaveService::GetIndex(KEY_INDEX_COLOR, 0, pool.size());
    if (stored > 0) chosen = pool[static_cast<size_t>(stored)];
  } else if (const int stored = SaveService::GetIndex(KEY_INDEX_COLOR, -1, m_levelRewardItems.size()); stored >= 0) {
    LevelRewardItem* entry = m_levelRewardItems[static_cast<size_t>(stored)];
    if (entry->m_typeReward == TypeReward::Colors) chosen = entry->ColorsReward();
  }
  if (!chosen) chosen = m_levelColorsRewardItems->GetRandomColor();
  m_startColorSet = chosen;
  if (chosen) chosen->SelectColorsConfig();
}

// Computes the index from the level. With entries needing 2, 5 and 8, level 9 gives 3 (used up),
// level 8 gives 2, and level 6 also gives 2, since the entry at 5 is passed and the one at 8 comes
// next. The search runs from the end, so it relies on ascending levels.
void LevelRewardData::DeriveIndex() {
  if (m_levelRewardItems.empty()) return;
  const int level = PlayerLevel();
  const int count = static_cast<int>(m_levelRewardItems.size());
  if (m_levelRewardItems.back()->NeedLevel() < level) {
    SetIndexLevelReward(count);
    return;
  }
  for (int i = count - 1; i >= 0; --i) {
    const int need = m_levelRewardItems[static_cast<size_t>(i)]->NeedLevel();
    if (need > level) continue;
    const bool here = level == need || level <= m_levelRewardItems.front()->NeedLevel();
    SetIndexLevelReward(here ? i : std::min(i + 1, count - 1));
    return;
  }
  // no entry lies at or below the level: the stored index stands
}

void LevelRewardData::RestoreRank() const {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  if (!player) return;
  // Entries before the index are already passed, so an index of 4 checks 3, 2, 1 and 0, and the
  // nearest HallFame entry with a rank icon wins. At index 0 no rank is set.
  for (int i = std::min(IndexLevelReward(), static_cast<int>(m_levelRewardItems.size())) - 1; i >= 0; --i) {
    const LevelRewardItem* entry = m_levelRewardItems[static_cast<size_t>(i)];
    if (entry->m_typeReward == TypeReward::HallFame && entry->m_hallFameReward && entry->m_hallFameReward->RankReward()) {
      player->SetRank(entry->m_hallFameReward);
      return;
    }
  }
}

// Marks the HallFame items the player has passed: at level 10, those needing 9 or less. In the
// free mode they become saved; otherwise they become shown only, which puts them in
// GetUnSaveHallFameDataReward.
void LevelRewardData::MarkSimples() const {
  const int level = PlayerLevel();
  const bool free = GameSettings::Current().IsFreeSaveSimple();
  for (LevelRewardItem* entry : GetAllHallFameDataReward()) {
    LevelHallFameItem* simple = entry->m_hallFameReward;
    if (!simple || entry->m_needLevel >= level) continue;
    if (free) {
      if (!simple->IsSave()) simple->Save();
    } else if (!simple->IsSave() && !simple->IsShown()) {
      simple->Shown();
    }
  }
}

// ---- hall of fame ----

std::vector<LevelRewardItem*> LevelRewardData::GetAllHallFameDataReward() const {
  // Positions in this filtered list, not in the full one, are what the next and previous keys
  // store, so adding, removing or reordering HallFame entries changes what a stored number means.
  std::vector<LevelRewardItem*> all;
  for (LevelRewardItem* entry : m_levelRewardItems)
    if (entry->m_typeReward == TypeReward::HallFame) all.push_back(entry);
  return all;
}

// An entry needing the current level still counts as closed: at level 10, 9 is open and 10 is
// closed. GetCloseHallFameDataReward uses the opposite test, so the two split the entries with no
// overlap.
std::vector<LevelRewardItem*> LevelRewardData::GetOpenHallFameDataReward() const {
  std::vector<LevelRewardItem*> open = GetAllHallFameDataReward();
  const int level = PlayerLevel();
  std::erase_if(open, [level](const LevelRewardItem* entry) { return entry->NeedLevel() >= level; });
  return open;
}

std::vector<LevelRewardItem*> LevelRewardData::GetCloseHallFameDataReward() const {
  std::vector<LevelRewardItem*> closed = GetAllHallFameDataReward();
  const int level = PlayerLevel();
  std::erase_if(closed, [level](const LevelRewardItem* entry) { return entry->NeedLevel() < level; });
  return closed;
}

std::vector<LevelRewardItem*> LevelRewardData::GetSaveHallFameDataReward() const {
  std::vector<LevelRewardItem*> saved = GetAllHallFameDataReward();
  std::erase_if(saved, [](const LevelRewardItem* entry) {
    return !entry->m_hallFameReward || !(entry->m_hallFameReward->IsSave() && entry->m_hallFameReward->IsShown());
  });
  return saved;
}

std::vector<LevelRewardItem*> LevelRewardData::GetUnSaveHallFameDataReward() const {
  std::vector<LevelRewardItem*> unsaved = GetAllHallFameDataReward();
  std::erase_if(unsaved, [](const LevelRewardItem* entry) {
    return !entry->m_hallFameReward || !(entry->m_hallFameReward->IsShown() && !entry->m_hallFameReward->IsSave());
  });
  return unsaved;
}

LevelRewardItem* LevelRewardData::GetLastRankHallFameReward() const {
  LevelRewardItem* last = nullptr;
  for (LevelRewardItem* entry : GetAllHallFameDataReward())
    if (entry->m_hallFameReward && entry->m_hallFameReward->RankReward()) last = entry;
  return last;
}

LevelRewardItem* LevelRewardData::GetNextRewardToHallFameReward() const {
  if (IsEndListBaseLevelReward()) return nullptr;
  const int level = PlayerLevel();
  for (size_t i = static_cast<size_t>(IndexLevelReward()); i < m_levelRewardItems.size(); ++i) {
    LevelRewardItem* entry = m_levelRewardItems[i];
    if (entry->m_typeReward == TypeReward::HallFame && entry->NeedLevel() >= level) return entry;
  }
  return nullptr;
}

LevelRewardItem* LevelRewardData::GetPreviousRewardToHallFameReward() const {
  // The used-up case must leave first, because the loop below starts at the index itself, and the
  // list's length would be past the end.
  if (IsEndListBaseLevelReward()) return nullptr;
  const int level = PlayerLevel();
  for (int i = IndexLevelReward(); i >= 0; --i) {
    LevelRewardItem* entry = m_levelRewardItems[static_cast<size_t>(i)];
    if (entry->m_typeReward != TypeReward::HallFame) continue;
    if (m_levelRewardItems.front()->NeedLevel() >= level) return nullptr;
    if (entry->NeedLevel() < level) return entry;
  }
  return nullptr;
}

// Prefers items that are not in the ring of recent ones. With five entries and the items of 0 and
// 3 in the ring, fresh is 1, 2, 4, and a draw of 1 gives index 2. When every item is in the ring,
// any may come again. Returns -1 when there are no HallFame entries.
int LevelRewardData::DrawNextHallFameIndex() {
  const std::vector<LevelRewardItem*> all = GetAllHallFameDataReward();
  if (all.empty()) return -1;
  std::vector<int> fresh;
  for (size_t i = 0; i < all.size(); ++i)
    if (!all[i]->m_hallFameReward || !m_lastLevelVariantHallFameID.Contains(all[i]->m_hallFameReward->AssetId()))
      fresh.push_back(static_cast<int>(i));
  if (fresh.empty()) return engine::Random::Range(0, static_cast<int>(all.size()));
  const int index = fresh[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fresh.size())))];
  if (const LevelHallFameItem* simple = all[static_cast<size_t>(index)]->m_hallFameReward)
    m_lastLevelVariantHallFameID.Record(simple->AssetId());
  return index;
}

// The stored next index, or a fresh draw (not stored) while there is none or it lies outside.
int LevelRewardData::NextHallFameIndex() {
  const int stored = SaveService::GetIndex(KEY_INDEX_NEXT_HALL_FAME, -1, GetAllHallFameDataReward().size());
  return stored >= 0 ? stored : DrawNextHallFameIndex();
}

// While no valid index is stored, each call makes a new draw, so two calls can give different
// entries. GetNewNextRandomHallFameReward stores an index and so fixes the answer.
LevelRewardItem* LevelRewardData::GetInitNextRandomHallFameReward() {
  const std::vector<LevelRewardItem*> all = GetAllHallFameDataReward();
  const int index = NextHallFameIndex();
  return index < 0 ? nullptr : all[static_cast<size_t>(index)];
}

LevelRewardItem* LevelRewardData::GetInitPrevRandomHallFameReward() {
  const std::vector<LevelRewardItem*> all = GetAllHallFameDataReward();
  if (all.empty()) return nullptr;
  const int last = static_cast<int>(all.size()) - 1;
  return all[static_cast<size_t>(SaveService::GetIndex(KEY_INDEX_PREV_HALL_FAME, last, all.size()))];
}

// Copies the next position into the previous one. It has to run before
// GetNewNextRandomHallFameReward overwrites the next key; the other way round, both would name the
// new entry.
LevelRewardItem* LevelRewardData::GetNewPrevRandomHallFameReward() {
  const std::vector<LevelRewardItem*> all = GetAllHallFameDataReward();
  const int index = NextHallFameIndex();
  if (index < 0) return nullptr;
  SaveService::SaveIntValue(KEY_INDEX_PREV_HALL_FAME, index);
  return all[static_cast<size_t>(index)];
}

LevelRewardItem* LevelRewardData::GetNewNextRandomHallFameReward() {
  const std::vector<LevelRewardItem*> all = GetAllHallFameDataReward();
  if (all.empty()) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(all.size()));
  SaveService::SaveIntValue(KEY_INDEX_NEXT_HALL_FAME, index);
  return all[static_cast<size_t>(index)];
}

// With a last entry at 20 and an interval of 10, level 23 leaves 3 after both remainders and gives
// 23 + 10 - 3 - 1 = 29. The sum is made in long long and clamped, so a level near the top of int
// does not overflow.
int LevelRewardData::GetNextRandomLevelBonus() const {
  const int level = PlayerLevel();
  const int last = m_levelRewardItems.empty() ? 0 : m_levelRewardItems.back()->NeedLevel();
  const int interval = m_intervalLevelBonus;
  const long long next = static_cast<long long>(level) + interval - Remainder(Remainder(level, last), interval) - 1;
  return static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

// ---- what the game needs of a schedule ----

namespace {
// Compares the pointer as well as the name, so another object with the same name does not count as
// held.
bool InCollection(const BaseSkinItem* skin) {
  const Game::DataManager* data = Game::DataManager::Instance();
  if (!data || !skin) return false;
  for (const SkinCollection* collection :
       {static_cast<const SkinCollection*>(data->PopItSkinData()), static_cast<const SkinCollection*>(data->TableSkinData())})
    if (collection && collection->Find(skin->Name()) == skin) return true;
  return false;
}
}  // namespace

std::vector<std::string> LevelRewardData::Problems(bool hallFame) const {
  std::vector<std::string> problems;
  if (m_levelRewardItems.empty()) problems.push_back("its reward list is empty");
  if (!m_levelBonusRewardItems || m_levelBonusRewardItems->m_levelBonusRewardItems.empty())
    problems.push_back("its bonus-level pool is empty");
  if (!m_levelColorsRewardItems || m_levelColorsRewardItems->m_levelColorsRewardItems.empty())
    problems.push_back("its colour-set pool is empty");
  if (hallFame && GetAllHallFameDataReward().empty())
    problems.push_back("it has no HallFame entry while the hall of fame is on");
  for (auto [name, interval] : {std::pair{"m_intervalLevelSingleReward", m_intervalLevelSingleReward},
                                {"m_intervalLevelShop", m_intervalLevelShop},
                                {"m_intervalLevelBonus", m_intervalLevelBonus},
                                {"m_intervalLevelColors", m_intervalLevelColors}})
    if (interval <= 0) problems.push_back(std::string(name) + " is " + std::to_string(interval) + ", not above 0");
  for (auto [name, entry] : {std::pair{"m_defaultSingleReward", m_defaultSingleReward},
                             {"m_defaultShop", m_defaultShop}, {"m_defaultBonus", m_defaultBonus},
                             {"m_defaultColors", m_defaultColors}})
    if (!entry) problems.push_back(std::string(name) + " is missing");
  for (size_t i = 0; i < m_levelRewardItems.size(); ++i) {
    const LevelRewardItem& entry = *m_levelRewardItems[i];
    const std::string where = "entry " + std::to_string(i) + " (" + TypeRewardName(entry.m_typeReward) + ", level " +
                              std::to_string(entry.m_needLevel) + ")";
    // Compares NeedLevel(), not the authored number: a Single at 5 followed by a Bonus at 6 both
    // come at 5 and are reported. DeriveIndex and the exact match in IsCheckLevelReward need
    // strictly rising levels.
    if (i > 0 && entry.NeedLevel() <= m_levelRewardItems[i - 1]->NeedLevel())
      problems.push_back(where + ": NeedLevel " + std::to_string(entry.NeedLevel()) + " does not ascend after " +
                         std::to_string(m_levelRewardItems[i - 1]->NeedLevel()));
    if (entry.NeedLevel() < 1) problems.push_back(where + ": NeedLevel below 1");
    // Skins are gathered whatever the entry's type. InCollection is false for null, so a colour
    // set lacking a skin is reported as '?'.
    std::vector<const BaseSkinItem*> skins;
    if (entry.m_reward) skins.push_back(entry.m_reward);
    skins.insert(skins.end(), entry.m_shopRewards.begin(), entry.m_shopRewards.end());
    if (entry.m_colorReward) skins.insert(skins.end(), {entry.m_colorReward->m_skinPopIt, entry.m_colorReward->m_skinTable});
    for (const BaseSkinItem* skin : skins)
      if (!InCollection(skin))
        problems.push_back(where + ": names the skin '" + (skin ? skin->AssetPath() : std::string("?")) +
                           "' that no skin collection holds");
    if (entry.m_typeReward == TypeReward::HallFame && !entry.m_hallFameReward)
      problems.push_back(where + ": names no hall-of-fame item");
  }
  return problems;
}
