#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_framework/UiPanelBase.h"
#include "ui_framework/ButtonControllerBase.h"
#include "ui_framework/UiTweenerComponent.h"
#include "engine/core/FieldTable.h"

class GameUiManager;
class LevelManager;
class PlayerData;
class LevelRewardData;
class UiDataConfig;

// What the screens between two levels share: the panel's own show / hide / start animations (by
// index 0, 1, 2 of `animation`), the crystal counter that follows the balance, the "no thanks"
// control that only fades in after a delay, and one answer per showing, so two fast taps never
// grant or spend twice.
class RewardPanelBase : public Vantorel::Core::Ui::UiPanelBase, public engine::di::Injectable {
 public:
  static constexpr int kStartClip = 2;

  engine::Ref<Vantorel::Core::Ui::UiTweenerComponent> animation;
  GameUiManager* uiManager = nullptr;
  // The game scene's level manager: the screens' answers generate the level that comes next.
  engine::di::Lazy<LevelManager> m_levelManager;

  void Inject(engine::di::Resolver& resolver) override;
  bool IsInAnimation() override;
  void Show() override;
  // The panel's own exit has already played when the manager hides it; only the content goes.
  void Hide(std::function<void(Vantorel::Core::Ui::UiPanelBase*)> onCompleted) override;
  // The authored fields, declared once.
  static const engine::FieldTable<RewardPanelBase>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

  // True once the player has chosen; every later choice of this showing is ignored.
  bool IsAnswered() const { return m_answered; }
  // True when the no-thanks text takes taps.
  bool IsNoThanksShown() const;

 protected:
  // Whether the level behind is locked while the panel is shown.
  virtual bool LocksTouch() const { return true; }
  // Runs once the content is active and its show has started: the pictures' own clips start here.
  virtual void OnShown() {}
  // Claims the one answer of this showing; false when it is already taken.
  bool Answer();
  // Plays the clip of that index (or the hide) and runs `then` once it has ended.
  void PlayThen(int index, std::function<void()> then);
  void PlayHideThen(std::function<void()> then);
  void ShowGamePanel();
  void StartMoneyRefresh(engine::Ref<engine::ui::Text> money);
  // Hides the text of the no-thanks control, waits the configured delay and fades it in; it takes
  // taps when the fade has ended, or, with `touchableAtFadeStart`, as soon as the fade starts.
  void StartNoThanksReveal(engine::ui::Text* text, bool touchableAtFadeStart);
  void StopNoThanksReveal();
  void RefreshMoney(engine::ui::Text* money) const;

  static void SetIcon(engine::ui::Image* image, const std::string& assetPath);
  // Plays the picture's own clip of that index (its tween component), if it has one.
  static void PlayPictureClip(engine::ui::Image* image, int index);
  // The record of that type the previous panel left in the data slot (a default one if none);
  // the slot is emptied either way, so no later panel sees it.
  template <class T>
  T TakeData() {
    T record{};
    if (uiManager) {
      if (auto* found = std::any_cast<T>(&DataSlot())) record = *found;
      DataSlot().reset();
    }
    return record;
  }
  static PlayerData* Player();
  static LevelRewardData* Schedule();
  static UiDataConfig* Config();
  // The schedule moves on, the player goes to the next level, and the hall of fame too when it is on.
  static void AdvanceProgress();
  // Crystals still flying when the screen opens land on its own counter instead of the heads-up one.
  static void PointCrystalsAt(engine::ui::Image* moneyImage);

 private:
  std::any& DataSlot();
  engine::Routine MoneyRefresh(engine::Ref<engine::ui::Text> money);
  engine::Routine NoThanksReveal(engine::Ref<engine::ui::Text> text, bool touchableAtFadeStart);

  bool m_answered = false;
  bool m_closing = false;
  engine::Ref<engine::ui::Text> m_noThanksText;
  engine::RoutineHandle m_noThanksRoutine;
};
