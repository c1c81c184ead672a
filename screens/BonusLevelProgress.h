#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "screens/ProgressPartData.h"
#include "ui_framework/UiBaseAnimUtil.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Vantorel::Core::Effects {
class EffectManager;
}
class SimpleEvent;

// The bar at the top of a bonus level. It fills as the bonus level's stress falls, blends its colour
// between the steps it passes and swaps its end icon to the step just passed; when the stress runs
// out it plays the win effect at the icon, says the bar is full and slides away.
class BonusLevelProgress : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr float kTweenTime = 0.2f;
  static constexpr float kStartStress = 0.999f;  // the bar starts just above empty, never at the end
  static constexpr int kHideAfterFullWithButtonMs = 800;
  static constexpr int kHideAfterFullMs = 650;
  static constexpr int kHideDelayMs = 1200;
  static constexpr float kWinRise = 0.06f;
  static constexpr int Switch2 = engine::Animator::StringToHash("Switch2");

  // The win effect has risen: the pops counter takes the bar's place.
  static inline engine::Event<> OnEndBonusAnimation;
  engine::Event<> OnFullProgressBar;

  engine::Ref<engine::ui::Image> progressColor;
  engine::Ref<engine::ui::RectTransform> progress;
  engine::Ref<engine::ui::Image> icon;
  float editorVal = 0;
  float startWidth = 692;
  std::vector<ProgressPartData> progressPartData;
  engine::Ref<Vantorel::Core::Ui::UiBaseAnimUtil> uiAnimationComponent;
  Vantorel::Core::Effects::EffectManager* effectManager = nullptr;
  int index = 0;

  // Each throws std::out_of_range, changing nothing, when the remote stress type is unknown.
  void Show();
  void OnProgressChange(float val);
  void OnStartUpdatePopIt();
  void Hide();
  void PlayEndBonusProgressAnimation();
  void OnValueChangedCallback() { OnProgressChangeEditor(editorVal); }
  void OnProgressChangeEditor(float val);
  static float ClampNormalize(float val, float max, float min);

  static const engine::FieldTable<BonusLevelProgress>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
  void Inject(engine::di::Resolver& resolver) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Steps {
    ProgressPartData next, passed;
    int passedIndex = -1;
  };
  Steps Find(float fill) const;
  static engine::Task<> OnProgressChangeBase(engine::Ref<BonusLevelProgress> self, float val);
  static engine::Task<> HideLater(engine::Ref<BonusLevelProgress> self, engine::CancellationToken token);
  void ApplyFill(float fill);
  void OnStartUpdatePopItBase();
  void Subscribe();
  void Unsubscribe();
  void PlayAnimation(Vantorel::Core::Ui::AnimType type);
  engine::CancellationToken NewToken();

  engine::Ref<engine::Animator> iconAnimator;
  engine::Ref<SimpleEvent> iconSimpleEvent;
  engine::Tween colorTween;
  engine::CancellationTokenSource cancelationTokenSource;
  engine::Subscription<float> m_onValueStress;
  engine::Subscription<> m_onEndBonusLevel;
  engine::Subscription<> m_onStartUpdatePopIt;
  engine::Subscription<> m_pendingSwap;
  int m_pendingIndex = -1;
};
