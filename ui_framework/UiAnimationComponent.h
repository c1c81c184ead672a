#pragma once
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui_framework/AnimClipType.h"
#include "ui_framework/UiBaseAnimUtil.h"

namespace Vantorel::Core::Ui {

// Plays the clips of the clip player on the same object and reports the end of a clip once its
// length has passed in game time. A request that finds no clip (no player, no clips, an index out
// of range, no entry for the type, a queue), a request for the clip already playing, a request
// while the object is inactive and a request replaced by a later one report +1 and never -1.
class UiAnimationComponent : public UiBaseAnimUtil {
 public:
  using UiBaseAnimUtil::Play;
  using UiBaseAnimUtil::PlayByIndex;
  using UiBaseAnimUtil::PlayByType;
  using UiBaseAnimUtil::PlayRandom;

  std::vector<AnimClipType> m_animClipTypes;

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
  // Logs why the component cannot play, and answers whether it can.
  bool CheckCorrectAnimationConfig();
  const engine::AnimationClip* GetClipByIndex(int index);

  static const engine::FieldTable<UiAnimationComponent>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  engine::Animation* Player();
  void PlayAnimationClip(const engine::AnimationClip* clip, PlayState onEnd);
  engine::Routine WaitClipEnd(float seconds, PlayState onEnd);
  const engine::AnimationState* StateOf(const engine::AnimationClip* clip) const;

  engine::Ref<engine::Animation> m_animation;
  std::vector<engine::AnimationState*> m_states;
  engine::RoutineHandle m_playWait;
};

}  // namespace Vantorel::Core::Ui
