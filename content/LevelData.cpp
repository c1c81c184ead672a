/*
 * Picks the level template to play next, from a numbered list, from random variant pools or from a
 * prepared queue of list indices. GetLevelToQueue decides between the player's level number and
 * the queue; numbers past the end of the list, and list entries whose template fails, fall through
 * to the pools. Numbered play and random draws share one ring of recent pool ids, so each
 * influences what the other leaves available. The queue itself lives in memory, while the position
 * in it is read from the save.
 */
#include "content/LevelData.h"

#include <algorithm>

#include "content/DataManager.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/LevelVariantsData.h"
#include "content/PlayerData.h"
#include "core/SaveService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/RandomSource.h"

namespace {
// Items must not be empty, as there would be no index to pick; DrawPool checks both of its lists
// before calling.
template <class T>
T* UniformPick(const std::vector<T*>& items) {
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}
}  // namespace

void LevelData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  // Loading again replaces the levels instead of appending to them.
  m_levels.clear();
  for (const engine::FieldReader& level : fields.Elements("m_levels", "must be an array of levels"))
    m_levels.push_back(LevelInfos::Read(level, context));
  m_levelVariants = context.AssetList<LevelVariantsData>(fields, "m_levelVariants");
  // The pools are the last resort of numbered play, so a catalogue without one is refused, whereas
  // an empty level list is accepted.
  if (m_levelVariants.empty()) fields.Fail("m_levelVariants", "must name at least one variant pool");
}

bool LevelData::IsWasLevel(std::uint64_t id) const {
  return std::find(m_lastLevelVariantID.begin(), m_lastLevelVariantID.end(), id) != m_lastLevelVariantID.end();
}

// The ring runs from oldest to newest: the rotation brings the oldest id to the back, where the
// new one overwrites it. A null pool leaves the ring as it was.
void LevelData::UpdateLastLevelVariantsId(const LevelVariantsData* pool) {
  if (!pool) return;
  std::rotate(m_lastLevelVariantID.begin(), m_lastLevelVariantID.begin() + 1, m_lastLevelVariantID.end());
  m_lastLevelVariantID.back() = pool->AssetId();
}

// A pool with nothing left to give (every template broken) is passed over; null when that is all of them.
LevelVariantsData* LevelData::DrawPool() {
  std::vector<LevelVariantsData*> open, fresh;
  for (LevelVariantsData* pool : m_levelVariants) {
    if (!pool || pool->IsExhausted()) continue;
    open.push_back(pool);
    if (!IsWasLevel(pool->AssetId())) fresh.push_back(pool);
  }
  if (open.empty()) return nullptr;
  // With 3 usable pools, three draws can put all of them in the ring; later draws then may repeat
  // a pool.
  if (fresh.empty()) return UniformPick(open);  // every pool is recent: a plain draw, nothing recorded
  LevelVariantsData* pool = UniformPick(fresh);
  UpdateLastLevelVariantsId(pool);
  return pool;
}

engine::ObjectTemplate* LevelData::GetRandomLevelVariant() {
  // a pool drawn empty has just turned out exhausted, so the next draw passes it over
  while (LevelVariantsData* pool = DrawPool())
    if (engine::ObjectTemplate* level = pool->Draw()) return level;
  return nullptr;
}

engine::ObjectTemplate* LevelData::GetLevelToIndex(int index) {
  index = std::max(index, 1);  // level numbers start at 1, whatever a caller worked out
  if (index > static_cast<int>(m_levels.size())) return GetRandomLevelVariant();
  const LevelInfos& info = m_levels[static_cast<size_t>(index - 1)];
  // Recorded so that random draws soon after a hand-placed level avoid its pool too.
  UpdateLastLevelVariantsId(info.m_levelVariant);
  if (engine::ObjectTemplate* level = info.Level()) return level;
  return GetRandomLevelVariant();  // its template is broken: the catalogue must still give a level
}

// Returns a zero-based list index, but the lookup goes through GetLevelToIndex and so can draw
// from a pool and shift the ring. A drawn level that is not in the list yields a random index.
int LevelData::GetLevelIndexToIndex(int index) {
  const engine::ObjectTemplate* chosen = GetLevelToIndex(index);
  for (size_t i = 0; i < m_levels.size(); ++i)
    if (m_levels[i].m_selectLevel.Names(chosen)) return static_cast<int>(i);  // by path: nothing more is read
  return engine::Random::Range(0, static_cast<int>(m_levels.size()));
}

engine::ObjectTemplate* LevelData::GetLevelToListIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_levels.size())) return nullptr;
  return m_levels[static_cast<size_t>(index)].Level();
}

engine::ObjectTemplate* LevelData::GetLevelToQueue() {
  Game::DataManager& data = *Game::DataManager::Instance();
  const int level = data.PlayerData()->Level();
  const LevelRewardData* schedule = data.LevelRewardData();
  const LevelHallFameData* hallFame = data.LevelHallFameData();
  // Example with 50 listed levels, a next hall-of-fame item and an unfinished schedule: level 50
  // uses the queue, level 51 goes by number. Once the schedule's list has ended, the queue is
  // tried at any level.
  if (!(schedule && schedule->IsEndListBaseLevelReward()) &&
      (!hallFame || !hallFame->NextLevelHallFameItem() || level > static_cast<int>(m_levels.size())))
    return GetLevelToIndex(level);
  const int position = IndexCurrentLevelToArray();
  if (position < 0 || position >= static_cast<int>(m_queueIndexLevelToArray.size())) {
    // a stretch that was not set up (its reward was declined): play the level by number until the next start
    if (!queuePositionWarned_)
      engine::Log::Warning("level queue position " + std::to_string(position) + " (" + KEY_INDEX_LEVEL_TO_ARRAY +
                           ") lies outside the queue of " + std::to_string(m_queueIndexLevelToArray.size()) +
                           "; playing level " + std::to_string(level) + " by number");
    queuePositionWarned_ = true;
    return GetLevelToIndex(level);
  }
  // Queue entries are zero-based: for a queue of 4, 9 and position 1, this plays m_levels[9], the
  // tenth level.
  return GetLevelToListIndex(m_queueIndexLevelToArray[static_cast<size_t>(position)]);
}

int LevelData::IndexCurrentLevelToArray() {
  int stored = 0;
  SaveService::TryGetSavedIntValue(KEY_INDEX_LEVEL_TO_ARRAY, stored);
  m_indexCurrentLevelToArray = stored;
  return stored;
}

// Field and save change together, because the getter overwrites the field from the save. Storing
// -1 puts the position outside any queue, which sends GetLevelToQueue back to play by number.
void LevelData::SetIndexCurrentLevelToArray(int value) {
  m_indexCurrentLevelToArray = value;
  SaveService::SaveIntValue(KEY_INDEX_LEVEL_TO_ARRAY, value);
}

engine::ObjectTemplate* LevelData::GetBonusLevelToIndex(const LevelBonusItemInfo& bonusInfo) const {
  return bonusInfo.m_reward.Level();
}

int LevelData::BubbleCountToListIndex(int index) const {
  // The counter is tested first because calling an empty std::function throws.
  if (!s_bubbleCounter || index < 0 || index >= static_cast<int>(m_levels.size())) return 0;
  const engine::ObjectTemplate* level = m_levels[static_cast<size_t>(index)].Template();
  return level ? s_bubbleCounter(*level) : 0;
}
