/*
 * Measures progress through a stretch of levels toward a hall-of-fame reward. SetLevelHallFameItem
 * lays a stretch out: it draws the levels into the catalogue's queue and sets the reward's target
 * from their bubbles. OnProgressSession then counts pops against that target, NextLevel advances
 * the position, and UpdateLevelHallFame opens the following stretch. The pop count lives in the
 * player data and the position in the catalogue, so Init has to rebuild queue, position and count
 * together at start.
 */
#include "content/LevelHallFameData.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "core/Saturating.h"
#include "engine/core/Log.h"

namespace {
constexpr long long kMaxStretch = 1000;

// An unsaved copy of an entry beyond the list, at the level it now belongs to.
std::unique_ptr<LevelRewardItem> CopyAt(const LevelRewardItem* entry, int level) {
  if (!entry) return nullptr;
  return std::make_unique<LevelRewardItem>(entry->m_hallFameReward, level);
}
}  // namespace

// An endless toy is popped countUpdatePopIt + 1 times in a level.
int LevelHallFameData::Factor() {
  // A setting of 2 gives a factor of 3; zero or a negative value gives 1. Target and progress both
  // use this factor, so they stay comparable.
  const int renewals = GameSettings::Current().countUpdatePopIt;
  return renewals > 0 ? renewals + 1 : 1;
}

::LevelData* LevelHallFameData::Catalogue() {
  const Game::DataManager* data = Game::DataManager::Instance();
  if (!data) return nullptr;
  // An unknown catalogue setting throws. Turning that into null gives the callers one case to
  // handle, the same as having no data manager.
  try {
    return data->LevelData();
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("hall of fame: no level catalogue: ") + error.what());
    return nullptr;
  }
}

::LevelRewardData* LevelHallFameData::Schedule() {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}

int LevelHallFameData::Position() {
  ::LevelData* catalogue = Catalogue();
  return catalogue ? catalogue->IndexCurrentLevelToArray() : -1;
}

void LevelHallFameData::SetPosition(int position) {
  if (::LevelData* catalogue = Catalogue()) catalogue->SetIndexCurrentLevelToArray(position);
}

void LevelHallFameData::Init() {
  InitializedData::Init();
  m_prevLevelHallFameItem = nullptr;
  m_nextLevelHallFameItem = nullptr;
  ::LevelRewardData* schedule = Schedule();
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  if (!schedule || !player) return;
  LevelRewardItem* next = schedule->GetNextRewardToHallFameReward();
  LevelRewardItem* prev = schedule->GetPreviousRewardToHallFameReward();
  std::unique_ptr<LevelRewardItem> nextCopy, prevCopy;
  const bool pastList = schedule->IsEndListBaseLevelReward();
  if (pastList) {
    // Past the list, the stretch is placed by the interval: a next reward at level 60 with an
    // interval of 5 puts the previous one at 55, so levels 56 to 60 are played.
    const int level = schedule->GetNextRandomLevelBonus();
    nextCopy = CopyAt(schedule->GetInitNextRandomHallFameReward(), level);
    prevCopy = CopyAt(schedule->GetInitPrevRandomHallFameReward(), level - schedule->m_intervalLevelBonus);
    next = nextCopy.get();
    prev = prevCopy.get();
  }
  // A reset position of -1 becomes 0, the first queue slot. This lasts only when no reward
  // follows, since the position is otherwise worked out again below.
  if (Position() < 0) NextLevel();
  if (next && next->m_hallFameReward) {
    if (pastList)
      SetLevelHallFameItem(next->m_hallFameReward, next, prev);
    else
      SetLevelHallFameItem(next->m_hallFameReward, nullptr, nullptr);
    // The position is the player's distance from the first level of the stretch. With the previous
    // reward at level 10 the stretch starts at 11, so a player at level 13 stands at position 2.
    const int first = prev ? prev->NeedLevel() + 1 : 1;
    SetPosition(SaturatingSubtract(player->Level(), first));
  }
  // Queue and position must be settled before this, because the count is summed from them, and the
  // progress value in turn reads the count. Pops from a level left unfinished are not included.
  player->UpdateDataCommonPop(GetProgressCommonPopQueueLevel());
  m_progressValue = FuncProgressSession();
}

void LevelHallFameData::SetLevelHallFameItem(LevelHallFameItem* item, LevelRewardItem* nextEntry,
                                             LevelRewardItem* prevEntry) {
  ::LevelRewardData* schedule = Schedule();
  ::LevelData* catalogue = Catalogue();
  // A null entry means "ask the schedule". Callers past the end of the list pass their own
  // entries.
  if (!prevEntry && schedule) prevEntry = schedule->GetPreviousRewardToHallFameReward();
  if (!nextEntry && schedule) nextEntry = schedule->GetNextRewardToHallFameReward();
  if (!nextEntry || !catalogue || !item) return;
  // Without a previous reward the stretch starts at level 1. Rewards at 10 and 15 give a count of
  // 5 and levels 11 to 15; a next level that is not above the previous one gives an empty queue.
  const int before = prevEntry ? prevEntry->NeedLevel() : 0;
  // a stretch is a handful of levels; a hostile level number must not make it millions long
  m_countCashLevel = static_cast<int>(std::clamp<long long>(static_cast<long long>(nextEntry->NeedLevel()) - before, 0, kMaxStretch));
  std::vector<int> queue;
  int bubbles = 0;
  for (int i = 0; i < m_countCashLevel; ++i) {
    // The lookup may be random, so its result is stored and the bubbles are counted for that
    // stored index. Asking again could count a different level from the one played.
    queue.push_back(catalogue->GetLevelIndexToIndex(before + i + 1));
    bubbles += catalogue->BubbleCountToListIndex(queue.back());
  }
  catalogue->InitQueueLevelToArray(queue);
  // The target is written into the reward item itself, where FuncProgressSession reads it: 120
  // bubbles with a factor of 3 make 360.
  item->m_score = bubbles * Factor();
  // Only the reward pointers are kept, not the entries, which past the list are temporary copies
  // destroyed when the caller returns.
  if (prevEntry && prevEntry->m_hallFameReward) m_prevLevelHallFameItem = prevEntry->m_hallFameReward;
  m_nextLevelHallFameItem = item;
}

// The pops of the stretch's levels already played. Counted over the queue, whose first levels they
// are; the hand-placed list's first levels would give another stretch's count.
int LevelHallFameData::GetProgressCommonPopQueueLevel() {
  ::LevelData* catalogue = Catalogue();
  if (!catalogue) return 0;
  const std::vector<int>& queue = catalogue->m_queueIndexLevelToArray;
  // Position 2 counts queue slots 0 and 1. A reset position counts nothing, and one beyond the
  // queue counts the whole queue at most.
  const int played = std::clamp(Position(), 0, static_cast<int>(std::min(queue.size(), catalogue->m_levels.size())));
  int bubbles = 0;
  for (int i = 0; i < played; ++i) bubbles += catalogue->BubbleCountToListIndex(queue[static_cast<size_t>(i)]);
  return bubbles * Factor();
}

float LevelHallFameData::FuncProgressSession() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  if (!m_nextLevelHallFameItem || !player) return 1;
  const int score = m_nextLevelHallFameItem->m_score;
  const int common = player->GetCountPop(TypeCountPop::Common);
  // Testing for equality returns exactly 1 at the target, where the rounded reciprocal below could
  // miss it. Below the target, 90 pops of 360 give 0.25.
  if (score <= 0 || score == common) return 1;  // a stretch without bubbles counts as done
  return static_cast<float>(common) * (1.0f / static_cast<float>(score));
}

void LevelHallFameData::OnProgressSession() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  if (!player) return;
  player->UpdateDataCommonPop(SaturatingAdd(player->GetCountPop(TypeCountPop::Common), 1));
  m_progressValue = FuncProgressSession();
  // Pops beyond the target are still counted and stored, but listeners are no longer told.
  if (m_progressValue <= 1) OnProgressSessionValue.Raise(m_progressValue);
}

void LevelHallFameData::NextLevel() {
  const int position = Position();
  // The position can reach the stretch length, one past the last slot: with 5 levels the slots are
  // 0 to 4 and it stops at 5.
  if (position < m_countCashLevel) SetPosition(position + 1);
}

void LevelHallFameData::NullNextLevel() { SetPosition(-1); }

void LevelHallFameData::UpdateLevelHallFame() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  ::LevelRewardData* schedule = Schedule();
  // The count is cleared even when there is no schedule, so the old stretch's pops never carry
  // over.
  if (player) player->NullCommonCountPop();
  if (!schedule) return;
  if (schedule->IsEndListBaseLevelReward()) {
    const int level = schedule->GetNextRandomLevelBonus();
    // the old next becomes the new previous before the new next is drawn
    std::unique_ptr<LevelRewardItem> prev =
        CopyAt(schedule->GetNewPrevRandomHallFameReward(), level - schedule->m_intervalLevelBonus);
    std::unique_ptr<LevelRewardItem> next = CopyAt(schedule->GetNewNextRandomHallFameReward(), level);
    m_progressValue = 0;
    // The position stays at -1 until NextLevel raises it to 0; before that the queue has no valid
    // slot to play.
    NullNextLevel();
    if (next) SetLevelHallFameItem(next->m_hallFameReward, next.get(), prev.get());
    return;
  }
  LevelRewardItem* next = schedule->GetNextRewardToHallFameReward();
  if (next && next->m_hallFameReward) {
    m_progressValue = 0;
    NullNextLevel();
    SetLevelHallFameItem(next->m_hallFameReward, nullptr, nullptr);
    return;
  }
  // No reward lies ahead: a null next item makes FuncProgressSession return 1 and sends
  // GetLevelToQueue back to play by number.
  m_prevLevelHallFameItem = nullptr;
  m_nextLevelHallFameItem = nullptr;
}
