#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/Tween.h"
#include "ui_framework/AnimType.h"
#include "ui_framework/UiAnimTweenObj.h"

namespace Vantorel::Core::Ui {

// A named set of tween steps that start together. It is playing from Play() until the last tween
// it started completes or Stop() runs; a looping step never completes.
class UiTweener : public engine::Component {
 public:
  AnimType m_animType = AnimType::None;
  bool m_playWhenCreated = false;
  std::vector<UiAnimTweenObj> m_animTweenObjs;

  void Play();
  void Stop();
  void Restart() {
    Stop();
    Play();
  }
  float GetLongestTime() const;
  bool HaveAnyLoopTween() const;
  bool IsPlaying() const { return m_isPlaying; }
  AnimType GetAnimType() const { return m_animType; }
  size_t RunningTweenCount() const { return m_tweensMap.size(); }

  static const engine::FieldTable<UiTweener>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;

 private:
  void ApplyTweenAnim(const UiAnimTweenObj& step);
  void KillOwnTweens(const UiAnimTweenObj& step, bool sameKindOnly);
  void OnTweenerComplete(const engine::Tween& tween);

  std::vector<std::pair<engine::Tween, TweenAnimType>> m_tweensMap;
  bool m_isPlaying = false;
};

}  // namespace Vantorel::Core::Ui
