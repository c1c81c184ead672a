#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "ui_framework/UiPanelBase.h"
#include "ui_framework/UiTweenerComponent.h"

class GameUiManager;
class LevelManager;

// A panel whose own screen is still to come: a titled card whose one button carries the game's flow
// on the way the finished panel's close will (back to the game panel, or the overlay closed).
// Its button calls one of its operations:
//   "ShowPanel" (argument: a panel name) - shows that panel and unloads the others;
//   "OpenPanel" (argument: a panel name) - shows that panel over this one;
//   "ClosePanel" - hides this panel;
//   "FinishReward" - a reward screen's way out: the schedule and the player's level move on, the
//     next level is generated and the game panel shown;
//   "StartBonus" / "SkipBonus" - the bonus offer accepted (the bonus level is generated and handed
//     to the game panel) or declined (the next level);
//   "FinishBonus" - the way out of the screens after a bonus level: the current level again.
// With m_locksTouch the level takes no touches while the panel is shown over it.
class PlaceholderPanel : public Vantorel::Core::Ui::UiPanelBase, public engine::di::Injectable {
 public:
  GameUiManager* m_uiManager = nullptr;
  // The game scene's level manager: each answer generates the level that comes next.
  engine::di::Lazy<LevelManager> m_levelManager;
  bool m_locksTouch = false;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  void Show() override;
  void Hide(std::function<void(Vantorel::Core::Ui::UiPanelBase*)> onCompleted) override;
  // While the show or hide tweens of the content root run.
  bool IsInAnimation() override;

  void ShowPanel(const std::string& name);
  void OpenPanel(const std::string& name);
  void ClosePanel();
  void FinishReward();
  void StartBonus();
  void SkipBonus();
  void FinishBonus();

  static void RegisterOperations();
  static const engine::FieldTable<PlaceholderPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  engine::Ref<Vantorel::Core::Ui::UiTweenerComponent> m_animation;
};
