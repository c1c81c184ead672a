#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Beside the LevelController of a bonus level: the toy (a simple) turns over after each cleared
// side and every bubble can be popped again from the other side. The stress value counts down over
// all counted turns; the level is ended from outside (the bonus progress bar and the game panel).
class LevelBonusController : public engine::Component {
 public:
  static constexpr float kTurnPause = 0.5f;
  static constexpr float kTurnTime = 0.5f;

  static inline engine::Event<float> OnValueStress;
  static inline engine::Event<> OnStartUpdatePopIt;
  static inline engine::Event<> OnUpdatePopIt;
  static inline engine::Event<> OnEndBonusLevel;

  engine::Ref<engine::Transform> m_rotateObject;  // the transform that turns

  void Init(int numberPopIt);
  void OnPopItem(engine::Transform& popItem);
  void EndBonusLevel();
  void Rotate();

  int CountRotate() const { return m_defaultNumberRotate; }
  float ValueStress() const { return valueStress; }
  int CountRotateDone() const { return m_countRotate; }
  int NumberRotate() const { return m_numberRotate; }
  int NumberPopIt() const { return m_numberPopIt; }
  bool IsEndBonusLevel() const { return m_isEndBonusLevel; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int m_numberRotate = 4;
  int m_defaultNumberRotate = 0;
  int m_defualtNumberPopIt = 0;
  int m_numberPopIt = 0;
  float valueStress = 0;
  int m_countRotate = 0;
  bool m_isEndBonusLevel = false;
  engine::Subscription<engine::Transform&> m_onPopItem;
};
