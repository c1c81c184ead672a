/*
 * Plays clips through the Animation component on the same object and times their end with a
 * routine. Each play operation reports +1 first, then finds a clip and hands it to
 * PlayAnimationClip, which starts the player and a wait as long as the clip. When the wait ends,
 * the listener gets its -1. The player and its states are cached by Player(), so code that reads
 * m_states has to call that first.
 */
#include "ui_framework/UiAnimationComponent.h"

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

namespace Vantorel::Core::Ui {

const engine::FieldTable<UiAnimationComponent>& UiAnimationComponent::Fields() {
  static const auto table =
      engine::FieldTable<UiAnimationComponent>().Add("m_animClipTypes", &UiAnimationComponent::m_animClipTypes);
  return table;
}

void UiAnimationComponent::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Looks the player up when the cached reference yields none, and rebuilds m_states with it. The
// pointers in m_states are not owned; they point at states held by the player.
engine::Animation* UiAnimationComponent::Player() {
  if (engine::Animation* player = m_animation.Get()) return player;
  engine::Animation* player = GetGameObject().GetComponent<engine::Animation>();
  if (!player) return nullptr;
  m_animation = player;
  m_states.clear();
  for (const auto& state : player->States()) m_states.push_back(state.get());
  return player;
}

bool UiAnimationComponent::CheckCorrectAnimationConfig() {
  engine::Animation* player = Player();
  if (!player) {
    engine::Log::Warning("Animation component not found");
    return false;
  }
  if (player->GetClipCount() == 0) {
    engine::Log::Warning("Animation component contains no clips");
    return false;
  }
  return true;
}

const engine::AnimationClip* UiAnimationComponent::GetClipByIndex(int index) {
  // The configuration check has to come first, since it fills m_states through Player(). With
  // three states, 0 to 2 are valid, while -1 and 3 give null.
  if (!CheckCorrectAnimationConfig() || index < 0 || index >= static_cast<int>(m_states.size())) return nullptr;
  return m_states[static_cast<size_t>(index)]->Clip();
}

// Reflects the wait, not the player: after Stop() it stays true until the clip's length has
// passed.
bool UiAnimationComponent::IsPlaying() const { return m_playWait.IsRunning(); }

const engine::AnimationState* UiAnimationComponent::StateOf(const engine::AnimationClip* clip) const {
  for (const engine::AnimationState* state : m_states)
    if (state->Clip() == clip) return state;
  return nullptr;
}

void UiAnimationComponent::PlayAnimationClip(const engine::AnimationClip* clip, PlayState onEnd) {
  engine::Animation* player = Player();
  if (!clip || !player) return;
  if (IsPlaying() && player->Clip() == clip) return;  // the running play goes on
  const engine::AnimationState* state = StateOf(clip);
  player->Stop();
  player->SetClip(clip);
  // The player is started by state name, and the clip's own name serves when no cached state holds
  // the clip.
  player->Play(state ? state->Name() : clip->ClipName());
  // Ending the earlier wait drops its callback, so a replaced request cannot report the end of the
  // new clip.
  m_playWait.Stop();
  m_playWait.Reset();
  if (GetGameObject().ActiveInHierarchy() && Enabled())
    m_playWait = engine::StartRoutine(*this, WaitClipEnd(clip->Length(), std::move(onEnd)));
}

// onEnd is taken by value because the routine outlives the call that started it.
engine::Routine UiAnimationComponent::WaitClipEnd(float seconds, PlayState onEnd) {
  // a looping clip is waited for one length, like a clip that plays once
  co_await engine::WaitSeconds(seconds);
  // Cleared before the callback runs: a callback that starts another clip stores a new wait here,
  // and clearing afterwards would drop that one.
  m_playWait.Reset();
  OnPlayEnded(onEnd);
}

void UiAnimationComponent::Play(const PlayState& playState) {
  ChangePlayState(playState, true);
  engine::Animation* player = Player();
  if (!player) return;
  PlayAnimationClip(player->Clip(), playState);
}

void UiAnimationComponent::PlayByIndex(int index, const PlayState& playState) {
  ChangePlayState(playState, true);
  PlayAnimationClip(GetClipByIndex(index), playState);
}

void UiAnimationComponent::PlayByType(AnimType type, const PlayState& playState) {
  ChangePlayState(playState, true);
  // The first entry of the type wins; later entries of the same type are not reached.
  for (const AnimClipType& entry : m_animClipTypes)
    if (entry.GetAnimType() == type) return PlayAnimationClip(GetClipByIndex(entry.Index()), playState);
}

void UiAnimationComponent::PlayRandom(const PlayState& playState) {
  ChangePlayState(playState, true);
  if (!CheckCorrectAnimationConfig()) return;
  // the last clip is never drawn; with one clip the draw is 0
  const int r = engine::Random::Range(0, static_cast<int>(m_states.size()) - 1);
  PlayAnimationClip(GetClipByIndex(r), playState);
}

void UiAnimationComponent::PlayRandomRange(int index1, int index2, const PlayState& playState) {
  ChangePlayState(playState, true);
  PlayAnimationClip(GetClipByIndex(engine::Random::Range(index1, index2)), playState);
}

void UiAnimationComponent::PlayQueue(const PlayState& playState) {
  ChangePlayState(playState, true);
  engine::Animation* player = Player();
  if (!player) return;
  for (const engine::AnimationState* state : m_states) player->PlayQueued(state->Name());
  // A null clip makes PlayAnimationClip return at its first check, so no wait is started for the
  // queue.
  PlayAnimationClip(nullptr, playState);
}

void UiAnimationComponent::Stop() {
  // the end-of-clip wait goes on, so the -1 still arrives after the clip's length
  if (engine::Animation* player = Player()) player->Stop();
}

void UiAnimationComponent::StopByIndex(int) { Stop(); }

// Applies the current clip's pose once and leaves the player disabled. Sample has to come between
// Play and Stop, while the state is still playing.
void UiAnimationComponent::Restart() {
  engine::Animation* player = Player();
  if (!player || !player->Clip()) return;
  const engine::AnimationState* current = StateOf(player->Clip());
  player->SetEnabled(true);
  player->Play(current ? current->Name() : player->Clip()->ClipName());
  player->Sample();
  player->Stop();
  player->SetEnabled(false);
}

}  // namespace Vantorel::Core::Ui
