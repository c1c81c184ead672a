/*
 * Runs one level from its layout to its end. Init(bool, bool) sets the counts that the rest relies
 * on, so it has to run after Awake, which finds the bonus controller, and before pops arrive.
 * Placements are counted by IsAllUseZones, merges regroup parts under m_completeDummy, and in a
 * level without a bonus controller pops go through OnPopItem into valueStress and, when the
 * bubbles run out, into OnCycleCleared. The events are class-wide and a replaced level can briefly
 * overlap the next, so the pop and merge handlers first check that the object belongs to this
 * level.
 */
#include "gameplay/LevelController.h"

#include <algorithm>
#include <memory>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "feedback/AudioManager.h"
#include "feedback/SoundData.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/ILevelProgress.h"
#include "gameplay/LevelZone.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PopItItem.h"
#include "publisher/GameAnalytics.h"
#include "publisher/TesseraAdsManager.h"

namespace {

// The list is taken by value, so the routine keeps its own copy across the waits. A part destroyed
// meanwhile is skipped but still costs its interval; four parts at 0.05 take about 0.2 seconds.
engine::Routine PopPartsInTurn(std::vector<engine::Ref<ContainerPopIt>> parts, double interval) {
  for (const auto& part : parts) {
    if (part) part->PopItems();
    co_await engine::WaitSeconds(interval);
  }
}

}  // namespace

void LevelController::Init(LevelZone& levelZone, const std::vector<ContainerPopIt*>& containerPopIts,
                           engine::Transform& completeDummy) {
  m_containerPopIts.clear();
  for (size_t i = 0; i < containerPopIts.size(); ++i) {
    ContainerPopIt* part = containerPopIts[i];
    m_containerPopIts.emplace_back(part);
    // A part with no zone at its index stays in the list but is not bound.
    if (ContainerZone* zone = levelZone.GetZoneItemToIndex(static_cast<int>(i))) part->Init(*zone);
  }
  m_completeDummy = &completeDummy;
}

// Leaves out parts that no longer exist. The raw pointers are for use at once; code that waits
// should keep the Refs.
std::vector<ContainerPopIt*> LevelController::ContainerPopIts() const {
  std::vector<ContainerPopIt*> parts;
  for (const auto& part : m_containerPopIts)
    if (part) parts.push_back(part.Get());
  return parts;
}

LevelBonusController* LevelController::BonusController() const { return m_levelBonusController.Get(); }

void LevelController::Inject(engine::di::Resolver& resolver) { m_levelProgress = resolver.TryResolve<ILevelProgress>(); }

void LevelController::Awake() {
  m_levelBonusController = GetGameObject().GetComponent<LevelBonusController>();
  // Only a level without a bonus controller listens to pops, so on a bonus level this event
  // changes neither m_numberPopIt nor valueStress.
  if (!m_levelBonusController)
    m_onPopItem = {PopItItem::OnPopItem, [this](engine::Transform& item) { OnPopItem(item); }};
  m_onCompleteMerge = {PlayerController::OnCompleteMerge,
                       [this](ContainerPopIt& part, bool isEnd) { OnCompleteMerge(part, isEnd); }};
  m_onBonusRefill = {LevelBonusController::OnUpdatePopIt, [this] { InitSound(); }};
  m_onEndBonusLevel = {LevelBonusController::OnEndBonusLevel, [this] { EndLevel(); }};
}

void LevelController::OnDestroy() {
  m_onPopItem.Reset();
  m_onCompleteMerge.Reset();
  m_onBonusRefill.Reset();
  m_onEndBonusLevel.Reset();
}

void LevelController::Init(bool isInitCrystal, bool isEnablePuzzle) {
  if (!isEnablePuzzle) OnInitPop.Raise();
  if (isInitCrystal) ChooseCrystals();
  // Must be set before StartWithoutPuzzle, which copies it to mark all zones as used.
  m_maxZones = static_cast<int>(ContainerPopIts().size());
  // An ordinary level gets the puzzle whatever isEnablePuzzle says; a bonus level needs both the
  // argument and the setting.
  const bool withPuzzle = !m_levelBonusController || (GameSettings::Current().IsEnablePuzzleBonus() && isEnablePuzzle);
  if (withPuzzle) {
    std::vector<engine::Transform*> targets;
    for (ContainerPopIt* part : ContainerPopIts()) targets.push_back(&part->GetTransform());
    LevelAnimation::TweenLevelGenerateLevelAnimation(targets);
  } else {
    StartWithoutPuzzle();
  }
  InitSound();
  const int bubbles = GetPopItSum();
  if (LevelBonusController* bonus = m_levelBonusController.Get()) bonus->Init(bubbles);
  m_defualtNumberPopIt = m_numberPopIt = bubbles;
  // m_numberUpdate counts down the refills still to come, while the default copy keeps the total
  // for RecomputeStress.
  m_numberUpdate = m_defaultNumberUpdate = GameSettings::Current().countUpdatePopIt;
}

void LevelController::StartWithoutPuzzle() {
  m_currentStateZone = m_maxZones;
  for (ContainerPopIt* part : ContainerPopIts()) {
    part->SetFinishPosition();
    if (m_completeDummy) part->GetTransform().SetParent(m_completeDummy.Get());
  }
  if (m_completeDummy) LevelAnimation::TweenLevelCollectAnimation(*m_completeDummy, nullptr);
}

// Each crystal goes to a different bubble, drawn uniformly from those still without one.
void LevelController::ChooseCrystals() {
  if (m_countCrystal <= 0) return;
  std::vector<PopItItem*> bubbles;
  for (ContainerPopIt* part : ContainerPopIts()) {
    const std::vector<PopItItem*> own = part->GetPopItItems();
    bubbles.insert(bubbles.end(), own.begin(), own.end());
  }
  // Taking the drawn bubble out of the list is what keeps the draws distinct. With 5 crystals and
  // 3 bubbles the loop stops after 3.
  for (int i = 0; i < m_countCrystal && !bubbles.empty(); ++i) {
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bubbles.size())));
    bubbles[index]->InitCrystal();
    bubbles.erase(bubbles.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

const SoundData* LevelController::LevelSoundData() const { return dynamic_cast<const SoundData*>(m_soundDataLevel); }

void LevelController::InitSound() {
  const SoundData* sounds = LevelSoundData();
  if (!sounds || !sounds->IsHavePopItSounds()) return;
  // The clip is drawn once per part, so parts of one level can sound different.
  for (ContainerPopIt* part : ContainerPopIts()) part->InitSound(sounds->GetRandomAudioClipPopIt());
}

// This is not a plain query: each call counts one more placement, so it must be called once per
// placed part. With 4 zones the fourth call runs ShowPop on every part and returns true; a fifth
// would still return true but not run ShowPop again.
bool LevelController::IsAllUseZones() {
  m_currentStateZone += 1;
  if (m_currentStateZone == m_maxZones)
    for (ContainerPopIt* part : ContainerPopIts()) part->ShowPop();
  return m_currentStateZone >= m_maxZones;
}

bool LevelController::Owns(const ContainerPopIt& part) const {
  return std::any_of(m_containerPopIts.begin(), m_containerPopIts.end(),
                     [&part](const engine::Ref<ContainerPopIt>& own) { return own.Get() == &part; });
}

void LevelController::OnCompleteMerge(ContainerPopIt& containerPopIt, bool isEndMerge) {
  // The merge event is class-wide: a level that is on its way out ignores the parts of the next one.
  if (!Owns(containerPopIt) || !m_completeDummy) return;
  engine::Transform& dummy = *m_completeDummy;
  // The previous group is let go first, so a part that is in both groups ends up under the dummy
  // again instead of beside it.
  for (const auto& member : m_listMerge) {
    if (!member) continue;
    member->NullNearest();
    member->GetTransform().SetParent(dummy.Parent());
    member->GetTransform().SetLocalScale(glm::vec3(1));
  }
  // The snapped part heads the group, and the Contains check keeps a part from entering twice when
  // the neighbour list names it again.
  ContainerPopIt::PartMap group;
  group.emplace_back(containerPopIt.GetGameObject().Handle(), &containerPopIt);
  for (const auto& entry : containerPopIt.GetIdUseNearestPartsPopIt())
    if (!ContainerPopIt::Contains(group, entry.first)) group.push_back(entry);
  m_listMerge.clear();
  for (const auto& [id, part] : group) {
    m_listMerge.emplace_back(part);
    part->GetTransform().SetParent(&dummy);
  }
  engine::Ref<engine::Transform> heldDummy(&dummy);
  engine::Ref<ContainerPopIt> snapped(&containerPopIt);
  // The animation may finish after the level is gone, so the callback holds Refs and tests them.
  // Both scales go back to 1 whatever flag the callback is given.
  auto settle = [heldDummy, snapped](bool) {
    if (heldDummy) heldDummy->SetLocalScale(glm::vec3(1));
    if (snapped) snapped->GetTransform().SetLocalScale(glm::vec3(1));
  };
  if (isEndMerge)
    LevelAnimation::TweenLevelCollectAnimation(dummy, settle);
  else
    JellyAnimation::TweenJellyFallAnimation(dummy, settle, dummy.LocalScale());
  PlayMergeSound(isEndMerge);
}

// The level's own clips come first; the audio manager's default plays when the level has no
// SoundData or none for this kind of merge.
void LevelController::PlayMergeSound(bool isEndMerge) const {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  const SoundData* sounds = LevelSoundData();
  if (isEndMerge) {
    if (sounds && sounds->IsHaveMergeFinalSounds())
      audio->PlaySound(sounds->GetRandomAudioClipPopItMergeFinal());
    else
      audio->PlaySoundPopItMergeFinal();
  } else if (sounds && sounds->IsHaveMergeSounds()) {
    audio->PlaySound(sounds->GetRandomAudioClipPopItMerge());
  } else {
    audio->PlaySoundPopItMerge();
  }
}

void LevelController::OnPopItem(engine::Transform& popItem) {
  // Bubbles of another level (the one being replaced in this frame) are not ours to count.
  if (!popItem.IsChildOf(&GetTransform())) return;
  if (PlayerData* player = Game::DataManager::CurrentPlayerData()) player->AddCountPop(TypeCountPop::PopIt);
  m_numberPopIt -= 1;
  // The stress is worked out before the cycle is closed, while m_numberUpdate still holds the
  // refills that follow this cycle.
  if (valueStress < 1) RecomputeStress();
  if (m_numberPopIt <= 0) OnCycleCleared();
  // This comes after OnCycleCleared, so the pop that clears the last cycle finds
  // m_isCheckEndRotate already set and is not reported.
  if (GameSettings::Current().IsEnableHallFame() && !m_isCheckEndRotate && m_levelProgress)
    m_levelProgress->OnProgressSession();
  OnValueStress.Raise(valueStress);
}

// The share of all pops of the level, every cycle included, that are still to come.
void LevelController::RecomputeStress() {
  // With 10 bubbles and 3 refills there are 40 pops. The first leaves 9 + 30 = 39, so 0.975, and
  // the tenth leaves 30, so 0.75. After the refill m_numberUpdate is 2, and the next pop leaves 9
  // + 20 = 29, so 0.725: the value falls without a jump. A level with no bubbles gives 0 instead
  // of dividing by zero.
  const int left = m_numberPopIt + m_numberUpdate * m_defualtNumberPopIt;
  const int all = m_defualtNumberPopIt * (m_defaultNumberUpdate + 1);
  valueStress = all > 0 ? static_cast<float>(left) / static_cast<float>(all) : 0.0f;
}

// In endless mode a cleared cycle uses up one refill. When none is left, or the mode is not
// endless, the level is flagged as cleared. An endless level refills even then, because its end
// comes from a listener that sees the stress value reach 0.
void LevelController::OnCycleCleared() {
  const bool endless = GameSettings::Current().IsPopItEndless();
  if (endless && m_numberUpdate > 0) {
    m_numberUpdate -= 1;
  } else {
    m_isCheckEndRotate = true;
    OnClearPopIts.Raise();
  }
  if (endless) RefillAfterCycle();
}

void LevelController::RefillAfterCycle() {
  TesseraAdsManager::LaunchInterstitialUpdatePopItLevel();
  engine::StartRoutine(*this, RefillRoutine(engine::Ref<LevelController>(this)));
}

// Takes a Ref because the level can be replaced during the delay. The count is full again before
// OnUpdatePopIt is raised, so listeners see the new cycle.
engine::Routine LevelController::RefillRoutine(engine::Ref<LevelController> level) {
  co_await engine::WaitSeconds(kRefillDelay);
  if (!level) co_return;
  level->m_numberPopIt = level->m_defualtNumberPopIt;
  OnUpdatePopIt.Raise();
  if (level->m_completeDummy) LevelAnimation::TweenLevelCollectAnimation(*level->m_completeDummy, nullptr);
}

// Returns true once per level: m_isEndLevel is not reset, so later cycles of an endless level do
// not report completion again. A level with no live parts counts as all popped.
bool LevelController::CheckAllPopItItems() {
  const std::vector<ContainerPopIt*> parts = ContainerPopIts();
  const bool allPopped =
      std::all_of(parts.begin(), parts.end(), [](const ContainerPopIt* part) { return part->IsAllPopItItems(); });
  if (!allPopped || m_isEndLevel) return false;
  m_isEndLevel = true;
  GameAnalytics::AnalyticsCompleteLevel();
  // Bonus and endless levels are only marked as complete here; the bonus event or a listener to
  // the stress value ends them.
  if (!m_levelBonusController && !GameSettings::Current().IsPopItEndless()) EndLevel();
  return true;
}

// Has no guard of its own: each call raises the event and plays the sound. Listeners have to drop
// repeats, as LevelConductor does with m_waiting.
void LevelController::EndLevel() {
  OnEndLevel.Raise();
  PlayWinSound();
}

void LevelController::PlayWinSound() const {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  const SoundData* sounds = LevelSoundData();
  if (sounds && sounds->IsHaveWinSounds())
    audio->PlaySound(sounds->GetRandomAudioClipPopItWin());
  else
    audio->PlaySoundPopItWin();
}

engine::RoutineHandle LevelController::PopAll() {
  return engine::StartRoutine(*this, PopPartsInTurn(m_containerPopIts, kPopAllInterval));
}

int LevelController::GetPopItSum() const {
  int sum = 0;
  for (const ContainerPopIt* part : ContainerPopIts()) sum += static_cast<int>(part->GetPopItItems().size());
  return sum;
}

int LevelController::GetCountMaxCrystal() const {
  // The factor is the first round plus the rotations: 5 crystals with a CountRotate of 2 give 5 *
  // 3 = 15.
  if (const LevelBonusController* bonus = m_levelBonusController.Get())
    return m_countCrystal * (bonus->CountRotate() + 1);
  return m_countCrystal;
}
