#pragma once
#include <string>

#include "core/SingletonComponent.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"

class CrystalFlights;
class GameUiManager;
class LevelController;
class LevelManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Vantorel::Core::Effects {
class EffectManager;
namespace CollectEffect {
class CollectController;
}
}  // namespace Vantorel::Core::Effects

namespace Effects {

class EffectsSpawner;
struct EffectsRunStats;

// Turns a popped crystal bubble into a crystal that flies from the bubble to the crystal counter
// and credits the player's balance (coinValue) when it lands: exactly once per crystal, also when
// the level ends or the counter's panel is unloaded while it flies.
class CoinManager : public SingletonComponent<CoinManager>, public engine::di::Injectable {
 public:
  static constexpr const char* kTypeName = "Effects.CoinManager";
  // The counter the crystals fly to until a panel names its own: found by this name.
  static constexpr const char* kCoinPanelName = "Crystal Counter";
  static constexpr double kTemporaryPointsLifetime = 1.5;

  float endPointDistance = 40;
  static inline engine::Event<> OnStartFly;
  static inline engine::Event<> OnAnyCoinEndFly;
  static inline engine::Event<> OnEndFly;

  Vantorel::Core::Effects::CollectEffect::CollectController* collectController = nullptr;
  GameUiManager* uiManager = nullptr;
  Vantorel::Core::Effects::EffectManager* effectManager = nullptr;
  // The game scene's level manager: crystals belong to its current level.
  engine::di::Lazy<LevelManager> m_levelManager;
  // Each crystal counts there from take-off to landing.
  CrystalFlights* crystalFlights = nullptr;
  // The run's counts of crystal bubbles, flights and credits, for its summary.
  EffectsRunStats* runStats = nullptr;

  void SpawnCrystal(engine::Transform& from);
  // Throws std::out_of_range when the remote levelRewardVersion is not one of 1..5.
  bool ProcessCrystals();
  void CheckCrystalsInFlight(float val);
  bool IsFlight() const;
  void SetIsFlight(bool value) { isFlight = value; }
  void SetCoinPanel(engine::GameObject* coinPanel);
  engine::GameObject* CoinPanel();
  void Reset();
  void PlayTextTitleEffect(engine::Transform& transform);
  int CrystalsCounter() const { return crystalsCounter; }

  void Inject(engine::di::Resolver& resolver) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  LevelController* CurrentLevel() const;
  static void Credit(EffectsRunStats* runStats);
  void ResetLevel();
  void PlayLandPulse();
  static engine::Routine DestroyLater(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> end);

  engine::Ref<EffectsSpawner> effectsSpawner;
  engine::Ref<engine::GameObject> coinPanel;
  int crystalsCounter = 0;
  int landedInLevel = 0;
  bool isFlight = true;
  bool m_warnedNoCounter = false;
  engine::Subscription<engine::Transform&> m_onSpawnCrystal;
  engine::Subscription<int> m_onLevelStarted;
};

}  // namespace Effects
