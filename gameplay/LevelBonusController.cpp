/*
 * Counts the pops of bubbles under its own transform, reports a stress value after each and turns
 * the toy over when a side is cleared. Init() must set the counts before the first pop. Rotate()
 * refills the bubble count at once, then signals the start of the turn immediately and its end
 * from the tween.
 */
#include "gameplay/LevelBonusController.h"

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/PopItItem.h"
#include "publisher/TesseraAdsManager.h"

void LevelBonusController::Awake() {
  m_onPopItem = {PopItItem::OnPopItem, [this](engine::Transform& item) { OnPopItem(item); }};
}

// The event is static and its handler holds this component's address, so the subscription is
// dropped here.
void LevelBonusController::OnDestroy() { m_onPopItem.Reset(); }

void LevelBonusController::Init(int numberPopIt) {
  m_defualtNumberPopIt = m_numberPopIt = numberPopIt;
  m_numberRotate = m_defaultNumberRotate = GameSettings::Current().countRotateSimple;
}

void LevelBonusController::OnPopItem(engine::Transform& popItem) {
  // Bubbles of another level (the one being replaced in this frame) are not ours to count.
  if (!popItem.IsChildOf(&GetTransform())) return;
  if (PlayerData* player = Game::DataManager::CurrentPlayerData()) player->AddCountPop(TypeCountPop::Simple);
  m_numberPopIt -= 1;
  if (valueStress < 1) {
    // With 10 bubbles and 4 turns, the first pop gives (9 + 40) / 50 = 0.98, and clearing the
    // first side gives 0.8.
    const int left = m_numberPopIt + m_numberRotate * m_defualtNumberPopIt;
    const int all = m_defualtNumberPopIt * (m_defaultNumberRotate + 1);
    valueStress = all > 0 ? static_cast<float>(left) / static_cast<float>(all) : 0.0f;
  }
  if (m_numberPopIt <= 0) {
    EndBonusLevel();
    if (m_numberRotate > 0) m_numberRotate -= 1;
    Rotate();
  }
  OnValueStress.Raise(valueStress);
}

void LevelBonusController::EndBonusLevel() {
  if (valueStress < 1 || m_isEndBonusLevel) return;
  m_isEndBonusLevel = true;
  OnEndBonusLevel.Raise();
}

void LevelBonusController::Rotate() {
  if (m_isEndBonusLevel) return;
  m_countRotate += 1;
  m_numberPopIt = m_defualtNumberPopIt;
  TesseraAdsManager::LaunchInterstitialRotateBonusLevel();
  engine::Sequence turn = engine::Tweens::NewSequence().AppendInterval(kTurnPause);
  if (engine::Transform* turning = m_rotateObject.Get()) {
    // The tween aims half a turn from the current yaw, but the end angle comes from the turn
    // count, so small errors don't add up: turn 1 ends at 0, turn 2 at -180.
    const glm::vec3 facing(0, turning->EulerAngles().y - 180, 0);
    // the tween may stop a few hundredths of a degree short: the side ends exactly turned over
    const glm::vec3 exact(0, 180.0f - static_cast<float>(m_countRotate) * 180.0f, 0);
    engine::Ref<engine::Transform> held(turning);
    turn.Append(engine::Tweens::Rotate(*turning, facing, kTurnTime).OnComplete([held, exact] {
      if (held) held->SetLocalEulerAngles(exact);
      OnUpdatePopIt.Raise();
    }));
  } else {
    // With nothing to turn, the same 0.5 s still passes after the pause, so listeners get the end
    // signal at the usual time.
    turn.AppendInterval(kTurnTime).AppendCallback([] { OnUpdatePopIt.Raise(); });
  }
  OnStartUpdatePopIt.Raise();
}
