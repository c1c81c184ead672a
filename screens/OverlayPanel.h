#pragma once
#include <functional>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "ui_framework/UiBaseAnimUtil.h"
#include "ui_framework/UiPanelBase.h"

class GameUiManager;
class LevelBonusItemInfo;
class LevelManager;

// A dialog over the game: its own animation component plays Show when the panel is initialised and
// Hide before the panel is hidden by name. A close asked for while the show still plays waits for its
// end; a second close asked for while one is under way is ignored. With m_locksTouch the level takes
// no touches from its show until its hide.
class OverlayPanel : public Vantorel::Core::Ui::UiPanelBase, public engine::di::Injectable {
 public:
  engine::Ref<Vantorel::Core::Ui::UiBaseAnimUtil> m_animationComponent;
  bool m_locksTouch = true;
  GameUiManager* m_uiManager = nullptr;
  engine::di::Lazy<LevelManager> m_levelManager;  // the game scene's, which may come after the panel

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  void Show() override;
  void Hide(std::function<void(Vantorel::Core::Ui::UiPanelBase*)> onCompleted) override;
  // While the show or the hide of this panel plays.
  bool IsInAnimation() override { return m_showing || m_hiding; }
  bool IsClosing() const { return m_closeRequested; }

  static const engine::FieldTable<OverlayPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  // Hide plays (once the show has ended); at its end `afterHide` runs and the panel is hidden by name.
  void CloseWithHide(std::function<void()> afterHide);
  // The same close with another animation of the panel's component (a replay's way out) in Hide's place.
  void CloseWithAnimation(int index, std::function<void()> afterHide);
  // The collections' replay: the bonus level handed to the game panel through the data slot and
  // generated without crystals or puzzle, then the panel lifts away with its replay animation and
  // `spawned` is set. One per visit.
  void ReplayBonusAndClose(LevelBonusItemInfo& bonus, bool& spawned);
  // The show-menu interstitial and the replay's way out: `spawned` hides a replay started here,
  // which ends with the normal level made again. False when a close is already under way.
  bool CloseAfterReplay(bool& spawned);
  static constexpr int kReplayAnimation = 2;
  // Plays an extra animation of the panel's component (a reveal) without waiting for it.
  void PlayIndex(int index);

 private:
  void StartHide();
  bool m_showing = false;
  bool m_hiding = false;
  bool m_closeRequested = false;
  int m_closeIndex = -1;  // the animation that closes; -1: Hide
  std::function<void()> m_afterHide;
};
