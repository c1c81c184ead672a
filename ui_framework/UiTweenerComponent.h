#pragma once
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui_framework/UiBaseAnimUtil.h"
#include "ui_framework/UiTweener.h"

namespace Vantorel::Core::Ui {

// Plays tweeners the way the clip component plays clips, with the same +1/-1 reports. Its waits
// poll every 100 ms of wall time; a looping tweener counts as ended after one longest pass.
class UiTweenerComponent : public UiBaseAnimUtil {
 public:
  using UiBaseAnimUtil::Play;
  using UiBaseAnimUtil::PlayByIndex;
  using UiBaseAnimUtil::PlayByType;
  using UiBaseAnimUtil::PlayRandom;

  std::vector<engine::Ref<UiTweener>> m_tweeners;

  void Play(const PlayState& playState) override;
  void PlayByIndex(int index, const PlayState& playState) override;
  void PlayByType(AnimType type, const PlayState& playState) override;
  void PlayRandom(const PlayState& playState) override;
  void PlayRandomRange(int index1, int index2, const PlayState& playState) override;
  void PlayQueue(const PlayState& playState) override;
  void Stop() override;
  void StopByIndex(int index) override;
  void Restart() override;

  bool IsPlaying() const;

  static const engine::FieldTable<UiTweenerComponent>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnDestroy() override { m_cancel.Cancel(); }

 private:
  UiTweener* At(int index) const;
  bool HaveAnyLoopUiTweener() const;
  float GetLongestUiTweenerTime() const;
  void WaitEndOfPlaying(UiTweener* tweener, PlayState action);
  void WaitEndOfAllPlaying(PlayState action);

  engine::Ref<UiTweener> m_lastPlayedTween;
  engine::CancellationTokenSource m_cancel;
};

}  // namespace Vantorel::Core::Ui
