#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class LevelBonusItemInfo;
class LevelController;
class LevelManager;

// Keeps levels following each other while there is no game panel to do it: a moment after a level
// ends, the player's level goes up and the next level is generated. An endless level is ended when
// its stress value reaches 0, and a bonus level when its stress value has counted every turn down
// to 0, as the game panel and the bonus progress bar would; a bonus level is followed by the
// player's current level.
class LevelConductor : public engine::Component {
 public:
  static constexpr double kAfterEndLevelTime = 1.0;

  // Raised when a new level (ordinary or bonus) has been generated, with the level number then.
  static inline engine::Event<int> OnLevelStarted;
  // A bonus level was generated / the bonus level is over and the next level is coming (the scene
  // is dressed for it and back).
  static inline engine::Event<const LevelBonusItemInfo&> OnBonusLevelStarted;
  static inline engine::Event<> OnBonusLevelEnded;

  engine::Ref<LevelManager> m_levelManager;

  // Generates the player's current level (the start of a session).
  void StartCurrentLevel();
  // Generates this bonus level with crystals and the puzzle, as the game panel does.
  void StartBonusLevel(const LevelBonusItemInfo& bonus);

  int LevelsStarted() const { return m_levelsStarted; }
  bool IsWaiting() const { return m_waiting; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEndLevel();
  void OnBonusStress(float value);
  void OnStress(float value);
  static engine::Routine NextLevelLater(engine::Ref<LevelConductor> conductor, engine::Ref<LevelController> ended);
  void Started();
  LevelManager* Manager() const;

  int m_levelsStarted = 0;
  bool m_waiting = false;
  engine::Subscription<> m_onEndLevel;
  engine::Subscription<float> m_onBonusStress;
  engine::Subscription<float> m_onStress;
};
