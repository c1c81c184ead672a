/*
 * Swaps the running level for a new one: asks for an interstitial, destroys the old level, picks a
 * template from the catalogue, instantiates it under this object, initialises it and announces it.
 * Ordinary and bonus levels share the replacing and instantiating steps, and differ in how the
 * template is picked and in what follows. The current level is a weak point between two
 * generations: it is empty from the destruction until a template has built successfully, so
 * readers must accept null. The catalogue has to be in place, through enabling or the setter,
 * before a level can be generated.
 */
#include "gameplay/LevelManager.h"

#include "gameplay/LevelFlowEvents.h"

#include <stdexcept>
#include <string>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelData.h"
#include "content/PlayerData.h"
#include "engine/async/Delay.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/ILevelProgress.h"
#include "ui_framework/GameUiManager.h"
#include "publisher/GameAnalytics.h"
#include "publisher/TesseraAdsManager.h"

namespace {
constexpr int kPanelPollMs = 100;
constexpr double kPrepareNextAfter = 0.3;  // seconds into a level
constexpr int kVariantDraws = 3;


// The manager is held through a Ref and tested again after each delay, since it can be destroyed
// while a panel animates; the loop then ends and no interstitial is launched.
engine::Task<> InterstitialAfterPanels(engine::Ref<LevelManager> manager) {
  while (manager && manager->IsPanelAnimating()) co_await engine::Delay(kPanelPollMs);
  if (manager) TesseraAdsManager::LaunchInterstitialNewLevel();
}
}  // namespace

void LevelManager::Inject(engine::di::Resolver& resolver) {
  // Either pointer may stay null when the container has no binding, so each use below tests it
  // first.
  m_uiManager = resolver.TryResolve<GameUiManager>();
  m_levelProgress = resolver.TryResolve<ILevelProgress>();
}

bool LevelManager::IsPanelAnimating() const {
  return (m_uiManager && m_uiManager->IsInAnimation()) || (m_levelProgress && m_levelProgress->IsPanelAnimating());
}

// The catalogue is taken once: a later change of the remote setting waits for the next game scene.
void LevelManager::OnEnable() {
  if (m_levelDataTaken) return;
  // Set before the lookup, so a failed lookup is not repeated when the component is enabled again.
  // A catalogue handed over earlier through SetLevelData is kept.
  m_levelDataTaken = true;
  if (m_levelData) return;
  const Game::DataManager* data = Game::DataManager::Instance();
  if (!data) {
    engine::Log::Error("LevelManager: no Game.DataManager is loaded, so there is no level catalogue");
    return;
  }
  try {
    m_levelData = data->LevelData();
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("LevelManager: no level catalogue: ") + error.what());
  }
}

LevelController* LevelManager::CurrentLevel() const { return m_currentLevel.Get(); }

engine::Transform* LevelManager::TransformCurrentLevel() const {
  LevelController* level = m_currentLevel.Get();
  return level ? &level->GetTransform() : nullptr;
}

void LevelManager::LaunchInterstitialAttempt() {
  if (!IsPanelAnimating()) {
    TesseraAdsManager::LaunchInterstitialNewLevel();
    return;
  }
  InterstitialAfterPanels(this).Forget();
}

// The reference is cleared at once although the object lives until the end of the frame, so
// CurrentLevel() never returns the level being removed.
void LevelManager::DestroyCurrentLevel() {
  if (LevelController* level = m_currentLevel.Get()) engine::GameObject::Destroy(&level->GetGameObject());
  m_currentLevel.Reset();
}

bool LevelManager::Instantiate(const engine::ObjectTemplate* levelTemplate, const char* what) {
  if (!levelTemplate) {
    engine::Log::Error(std::string("LevelManager: the catalogue gave no template for the ") + what);
    return false;
  }
  engine::GameObject* root = levelTemplate->Instantiate(&GetTransform());
  // The current level is assigned only once the root proves to hold a LevelController; a root
  // without one is destroyed so that no stray object stays under the manager.
  LevelController* level = root ? root->GetComponent<LevelController>() : nullptr;
  if (!level) {
    engine::Log::Error(std::string("LevelManager: the template '") + levelTemplate->AssetPath() + "' of the " + what +
                       " has no LevelController on its root");
    if (root) engine::GameObject::Destroy(root);
    return false;
  }
  m_currentLevel = level;
  return true;
}

// A recipe whose fault shows only once its level is worked out builds nothing; the player gets a
// random variant in its place. A few draws, since a pool may hold more such recipes.
bool LevelManager::InstantiateVariantInstead(const engine::ObjectTemplate* failed, const char* what) {
  // A null template gets no substitute: only a template that existed but built no level leads to a
  // draw. Callers must have checked the catalogue already, as ReplaceLevel does.
  if (!failed || m_levelData->m_levelVariants.empty()) return false;
  for (int draw = 0; draw < kVariantDraws; ++draw) {
    engine::Log::Warning(std::string("LevelManager: a random variant plays as the ") + what);
    if (Instantiate(m_levelData->GetRandomLevelVariant(), what)) return true;
  }
  return false;
}

// The queue and the player's level move on first, because GenerateLevel reads both to choose the
// template.
void LevelManager::GenerateNextLevel() {
  if (GameSettings::Current().IsEnableHallFame() && m_levelProgress) m_levelProgress->HallFameNextLevel();
  if (PlayerData* player = Game::DataManager::CurrentPlayerData()) player->NextLevel();
  GenerateLevel();
}

// On false the old level is gone all the same, leaving no current level.
bool LevelManager::ReplaceLevel(const char* what) {
  LaunchInterstitialAttempt();
  DestroyCurrentLevel();
  if (m_levelData) return true;
  engine::Log::Error(std::string("LevelManager: cannot generate a ") + what + " without a level catalogue");
  return false;
}

void LevelManager::GenerateLevel() {
  GameAnalytics::AnalyticsStartLevel();
  if (!ReplaceLevel("level")) return;
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  const int number = player ? player->Level() : 1;
  engine::ObjectTemplate* chosen = GameSettings::Current().IsEnableHallFame() ? m_levelData->GetLevelToQueue()
                                                                                : m_levelData->GetLevelToIndex(number);
  const std::string what = "level " + std::to_string(number);
  // The variant is tried only after the chosen template fails, and generation stops when both
  // fail, so the current level is set from here on.
  if (!Instantiate(chosen, what.c_str()) && !InstantiateVariantInstead(chosen, what.c_str())) return;
  engine::StartRoutine(*this, PrepareNextLevel(engine::Ref<LevelManager>(this), number));
  m_currentLevel->Init(true, true);
  if (m_levelProgress) m_levelProgress->NowSingleLevelReward();
  LevelFlowEvents::OnLevelStarted.Raise(player ? player->Level() : 1);
}

engine::Routine LevelManager::PrepareNextLevel(engine::Ref<LevelManager> self, int listIndex) {
  co_await engine::WaitSeconds(kPrepareNextAfter);
  if (!self || !self->m_levelData) co_return;
  // the catalogue's own entry, its recipe read now if it was not, without drawing a variant: a level
  // beyond the list is a random draw made when it is reached
  const std::vector<LevelInfos>& levels = self->m_levelData->m_levels;
  // The level number serves as a zero-based index, which lands one entry further: during level 3,
  // index 3 is the fourth entry. On the last listed level the index equals the size and nothing is
  // prepared.
  if (listIndex < 0 || listIndex >= static_cast<int>(levels.size())) co_return;
  if (const auto* next = dynamic_cast<const LevelRecipeTemplate*>(levels[static_cast<size_t>(listIndex)].Template()))
    next->PrepareGeometry();
}

// Unlike an ordinary level, a failed bonus template is not replaced by a variant, and neither the
// reward schedule nor the early geometry is involved. The event carries the player's ordinary
// level number.
void LevelManager::GenerateBonusLevel(const LevelBonusItemInfo& levelBonusItemInfo, bool isInitCrystal,
                                      bool isEnablePuzzle) {
  GameAnalytics::AnalyticsStartBonusLevel();
  if (!ReplaceLevel("bonus level")) return;
  if (!Instantiate(m_levelData->GetBonusLevelToIndex(levelBonusItemInfo), "bonus level")) return;
  m_currentLevel->Init(isInitCrystal, isEnablePuzzle);
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  LevelFlowEvents::OnLevelStarted.Raise(player ? player->Level() : 1);
}

// The hidden level stays the current one; it is only deactivated.
void LevelManager::HideLevel() {
  if (LevelController* level = m_currentLevel.Get()) level->GetGameObject().SetActive(false);
}

bool LevelManager::IsAllUseZones() {
  LevelController* level = m_currentLevel.Get();
  return level && level->IsAllUseZones();
}

// Not a plain query: by the IPopItLevel contract, the level reports its completion when this check
// finds every bubble popped. Without a level the answer is false.
bool LevelManager::CheckEndLevel() {
  LevelController* level = m_currentLevel.Get();
  return level && level->CheckAllPopItItems();
}
