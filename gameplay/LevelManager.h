#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Injectable.h"

namespace engine {
class ObjectTemplate;
}
class GameUiManager;
class ILevelProgress;
class LevelBonusItemInfo;
class LevelController;
class LevelData;

// The scene component that creates the current level from the level catalogue, replaces it by the
// next one and starts bonus levels. The new level's object is a child of the manager's object; the
// one it replaces is destroyed at the end of the frame. Others reach it through the container.
class LevelManager : public engine::Component, public engine::di::Injectable {
 public:
  // The panel manager, from the container: the new-level interstitial waits while a panel animates.
  GameUiManager* m_uiManager = nullptr;
  // The progression side, from the container: told of each new level and hall-of-fame step.
  ILevelProgress* m_levelProgress = nullptr;
  void Inject(engine::di::Resolver& resolver) override;
  bool IsPanelAnimating() const;

  LevelController* CurrentLevel() const;
  engine::Transform* TransformCurrentLevel() const;
  ::LevelData* LevelData() const { return m_levelData; }
  // Tests and tools may hand the manager a catalogue of their own.
  void SetLevelData(::LevelData* levelData) { m_levelData = levelData; }

  void GenerateCurrentLevel() { GenerateLevel(); }
  void GenerateNextLevel();
  void GenerateLevel();
  void GenerateBonusLevel(const LevelBonusItemInfo& levelBonusItemInfo, bool isInitCrystal, bool isEnablePuzzle);
  void GenerateNextBonusLevel(const LevelBonusItemInfo& levelBonusItemInfo, bool isInitCrystal, bool isEnablePuzzle) {
    GenerateBonusLevel(levelBonusItemInfo, isInitCrystal, isEnablePuzzle);
  }
  void HideLevel();
  bool IsAllUseZones();
  bool CheckEndLevel();

 protected:
  void OnEnable() override;

 private:
  // In the calm after a level starts (its parts still drop into the tray), the level that comes
  // next by number gets its geometry made, so that building it later costs only its objects.
  static engine::Routine PrepareNextLevel(engine::Ref<LevelManager> self, int listIndex);
  void LaunchInterstitialAttempt();
  void DestroyCurrentLevel();
  // The interstitial attempt and the end of the current level; false when there is no catalogue.
  bool ReplaceLevel(const char* what);
  // Instantiates the template under the manager; false, with the reason in the log, when it holds no level.
  bool Instantiate(const engine::ObjectTemplate* levelTemplate, const char* what);
  // After the chosen template built no level: a random variant of the catalogue instead.
  bool InstantiateVariantInstead(const engine::ObjectTemplate* failed, const char* what);

  engine::Ref<LevelController> m_currentLevel;
  ::LevelData* m_levelData = nullptr;
  bool m_levelDataTaken = false;
};
