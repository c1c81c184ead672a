/*
 * Turns the end of one level into the start of the next. LevelController and LevelBonusController
 * raise class-wide events; the component listens from Awake to OnDestroy, ends a level whose
 * stress value has run out, and after a level end starts a routine that waits and then asks
 * LevelManager for the next level. The m_waiting flag ties these paths together: it is set when
 * the routine starts and cleared when the wait is over, and ends heard in between are dropped.
 */
#include "gameplay/LevelConductor.h"

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PopItCrystals.h"

namespace {
int PlayerLevel() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  return player ? player->Level() : 1;
}
}  // namespace

void LevelConductor::Awake() {
  m_onEndLevel = {LevelController::OnEndLevel, [this] { OnEndLevel(); }};
  m_onBonusStress = {LevelBonusController::OnValueStress, [this](float value) { OnBonusStress(value); }};
  m_onStress = {LevelController::OnValueStress, [this](float value) { OnStress(value); }};
}

void LevelConductor::OnDestroy() {
  m_onEndLevel.Reset();
  m_onBonusStress.Reset();
  m_onStress.Reset();
}

// A manager assigned to m_levelManager wins over the shared instance. The result can still be
// null, so every caller checks it.
LevelManager* LevelConductor::Manager() const {
  if (LevelManager* own = m_levelManager.Get()) return own;
  return LevelManager::Instance();
}

void LevelConductor::Started() {
  ++m_levelsStarted;
  OnLevelStarted.Raise(PlayerLevel());
}

void LevelConductor::StartCurrentLevel() {
  LevelManager* manager = Manager();
  if (!manager) {
    engine::Log::Error("LevelConductor: no LevelManager in the scene");
    return;
  }
  manager->GenerateCurrentLevel();
  Started();
}

void LevelConductor::StartBonusLevel(const LevelBonusItemInfo& bonus) {
  LevelManager* manager = Manager();
  if (!manager) {
    engine::Log::Error("LevelConductor: no LevelManager in the scene");
    return;
  }
  manager->GenerateBonusLevel(bonus, true, true);
  Started();
  OnBonusLevelStarted.Raise(bonus);
}

void LevelConductor::OnBonusStress(float value) {
  LevelManager* manager = Manager();
  LevelController* level = manager ? manager->CurrentLevel() : nullptr;
  // m_waiting keeps further zero values from ending the same level again during the wait.
  if (value <= 0 && level && level->IsBonusLevel() && !m_waiting) level->EndLevel();
}

void LevelConductor::OnStress(float value) {
  LevelManager* manager = Manager();
  LevelController* level = manager ? manager->CurrentLevel() : nullptr;
  if (value <= 0 && level && GameSettings::Current().IsPopItEndless() && !m_waiting) level->EndLevel();
}

// A level may hear more than one end (the last bubble, a button, the bonus bar): one is enough.
void LevelConductor::OnEndLevel() {
  if (m_waiting) return;
  LevelManager* manager = Manager();
  if (!manager || !manager->CurrentLevel()) return;
  m_waiting = true;
  engine::StartRoutine(*this, NextLevelLater(engine::Ref<LevelConductor>(this), manager->CurrentLevel()));
}

// Takes Refs rather than using this, so that the conductor and the ended level can both be checked
// after the waits.
engine::Routine LevelConductor::NextLevelLater(engine::Ref<LevelConductor> conductor, engine::Ref<LevelController> ended) {
  co_await engine::WaitSeconds(kAfterEndLevelTime);
  // every crystal of the level lands (and is credited) before the next level comes
  engine::WaitUntil landed([] { return !PopItCrystals::IsAnyInFlight(); });
  if (PopItCrystals::IsAnyInFlight()) co_await landed;
  LevelConductor* self = conductor.Get();
  if (!self) co_return;
  // Cleared before the check below, so that a routine that gives up still leaves the conductor
  // ready for the next end.
  self->m_waiting = false;
  LevelManager* manager = self->Manager();
  if (!manager || manager->CurrentLevel() != ended.Get()) co_return;  // someone else moved on already
  const bool bonus = ended && ended->IsBonusLevel();
  // A bonus level leaves the player's number alone: a bonus played at level 7 is followed by level
  // 7, while an ordinary level 7 is followed by level 8.
  if (bonus) {
    OnBonusLevelEnded.Raise();
    manager->GenerateCurrentLevel();
  }
  else
    manager->GenerateNextLevel();
  self->Started();
}
