#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

class GameUiManager;
class LevelManager;

// The root of the game scene: prepares the game data in a fixed order when created, then starts the
// first level. It also owns the touch lock that panels raise over the level.
class GameManager : public engine::Component, public engine::di::Injectable {
 public:
  static GameManager* Instance() { return s_instance.Get(); }
  // true: level input is locked; false: unlocked. Raised with nobody listening, it does nothing.
  static inline engine::Event<bool> OnSuccessTouch;

  // The panel manager, from the container.
  GameUiManager* UiManager = nullptr;

  void Inject(engine::di::Resolver& resolver) override;
  void InitGame();
  void LockTouch() { OnSuccessTouch.Raise(true); }
  void UnlockTouch() { OnSuccessTouch.Raise(false); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static inline engine::Ref<GameManager> s_instance;
  bool m_started = false;
};
