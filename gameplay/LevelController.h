#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Injectable.h"
#include "gameplay/IPopItLevel.h"

class ContainerPopIt;
class ILevelProgress;
class LevelBonusController;
class LevelZone;
class SoundData;

// The root component of every level template: runs one level of the toy. It lays the parts out,
// counts placements, merges neighbouring placed parts, counts pops into the stress value, refills
// the bubbles in endless mode, picks the crystal bubbles and ends the level.
class LevelController : public engine::Component, public IPopItLevel, public engine::di::Injectable {
 public:
  static constexpr double kRefillDelay = 0.2;
  static constexpr double kPopAllInterval = 0.05;

  static inline engine::Event<float> OnValueStress;
  static inline engine::Event<> OnEndLevel;
  static inline engine::Event<> OnUpdatePopIt;
  static inline engine::Event<> OnClearPopIts;
  static inline engine::Event<> OnInitPop;

  engine::Ref<engine::Transform> m_completeDummy;  // merged parts are gathered under it
  std::vector<engine::Ref<ContainerPopIt>> m_containerPopIts;
  int m_countCrystal = 5;
  engine::DataAsset* m_soundDataLevel = nullptr;  // the level's own SoundData, or none
  // The progression side, from the container: each pop counts toward the hall-of-fame session.
  ILevelProgress* m_levelProgress = nullptr;
  void Inject(engine::di::Resolver& resolver) override;

  // Authoring-time wiring: part i is bound to zone i and records its world position as its finish.
  void Init(LevelZone& levelZone, const std::vector<ContainerPopIt*>& containerPopIts, engine::Transform& completeDummy);

  std::vector<ContainerPopIt*> ContainerPopIts() const;

  // Run time.
  void Init(bool isInitCrystal, bool isEnablePuzzle);
  void OnPopItem(engine::Transform& popItem);
  void OnCompleteMerge(ContainerPopIt& containerPopIt, bool isEndMerge);
  bool IsAllUseZones();
  bool CheckAllPopItItems() override;
  void EndLevel();
  void InitSound();
  engine::RoutineHandle PopAll();
  int GetPopItSum() const;
  int GetCountMaxCrystal() const;
  int CountCrystal() const { return m_countCrystal; }

  float ValueStress() const { return valueStress; }
  bool IsEndLevel() const { return m_isEndLevel; }
  bool IsCheckEndRotate() const { return m_isCheckEndRotate; }
  bool IsBonusLevel() const { return BonusController() != nullptr; }
  LevelBonusController* BonusController() const;
  int MaxZones() const { return m_maxZones; }
  int CurrentStateZone() const { return m_currentStateZone; }
  int NumberPopIt() const { return m_numberPopIt; }
  int NumberUpdate() const { return m_numberUpdate; }
  const std::vector<engine::Ref<ContainerPopIt>>& ListMerge() const { return m_listMerge; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ChooseCrystals();
  void StartWithoutPuzzle();
  void RecomputeStress();
  void OnCycleCleared();
  void RefillAfterCycle();
  static engine::Routine RefillRoutine(engine::Ref<LevelController> level);
  void PlayMergeSound(bool isEndMerge) const;
  void PlayWinSound() const;
  bool Owns(const ContainerPopIt& part) const;
  const SoundData* LevelSoundData() const;

  int m_maxZones = 0;
  int m_currentStateZone = 0;
  bool m_isEndLevel = false;
  std::vector<engine::Ref<ContainerPopIt>> m_listMerge;
  engine::Ref<LevelBonusController> m_levelBonusController;
  int m_numberUpdate = 3;
  int m_defaultNumberUpdate = 0;
  int m_defualtNumberPopIt = 0;
  int m_numberPopIt = 0;
  float valueStress = 0;
  bool m_isCheckEndRotate = false;

  engine::Subscription<engine::Transform&> m_onPopItem;
  engine::Subscription<ContainerPopIt&, bool> m_onCompleteMerge;
  engine::Subscription<> m_onBonusRefill;
  engine::Subscription<> m_onEndBonusLevel;
};
