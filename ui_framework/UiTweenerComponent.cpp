/*
 * Starts tweeners together, singly or in a queue, and reports the start and the end of the playing
 * through the PlayState callback. The play methods report the start, start the tweeners, and then
 * leave a detached coroutine to watch for the end; PlayQueue uses a tween sequence for that
 * instead. The coroutines take their token from m_cancel, which is cancelled in OnDestroy.
 */
#include "ui_framework/UiTweenerComponent.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/core/RandomSource.h"
#include "engine/tween/Tweens.h"

namespace Vantorel::Core::Ui {
namespace {

// The end is noticed at the next poll, so a 0.25 second tween is reported at about 0.3 seconds.
constexpr int kPollMs = 100;

// Empty or destroyed entries count as not playing, so they cannot hold up a wait.
bool AnyPlaying(const std::vector<engine::Ref<UiTweener>>& tweeners) {
  return std::any_of(tweeners.begin(), tweeners.end(), [](const auto& t) { return t && t->IsPlaying(); });
}

engine::Task<> WaitOne(engine::Ref<UiTweener> tweener, PlayState action, engine::CancellationToken token) {
  if (!tweener) co_return;
  if (tweener->HaveAnyLoopTween()) {
    // IsPlaying would stay true for a loop, so one pass is timed instead: 0.75 seconds becomes 750
    // ms.
    co_await engine::Delay(static_cast<int>(tweener->GetLongestTime() * 1000), token);
  } else {
    while (tweener && tweener->IsPlaying()) co_await engine::Delay(kPollMs, token);
  }
  if (action) action(-1);
}

// The list, the loop flag and the longest time are taken when the wait starts, so later changes to
// m_tweeners do not affect it.
engine::Task<> WaitAll(engine::Ref<UiTweenerComponent> owner, std::vector<engine::Ref<UiTweener>> tweeners,
                       bool looping, float longest, PlayState action, engine::CancellationToken token) {
  if (looping) {
    co_await engine::Delay(static_cast<int>(longest * 1000), token);
  } else {
    while (owner && AnyPlaying(tweeners)) co_await engine::Delay(kPollMs, token);
  }
  if (action) action(-1);
}

}  // namespace

const engine::FieldTable<UiTweenerComponent>& UiTweenerComponent::Fields() {
  static const auto table =
      engine::FieldTable<UiTweenerComponent>().Add("m_tweeners", &UiTweenerComponent::m_tweeners);
  return table;
}

void UiTweenerComponent::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Null stands for both an index out of range and an empty slot, so callers need just one check.
UiTweener* UiTweenerComponent::At(int index) const {
  if (index < 0 || index >= static_cast<int>(m_tweeners.size())) return nullptr;
  return m_tweeners[static_cast<size_t>(index)].Get();
}

bool UiTweenerComponent::IsPlaying() const { return AnyPlaying(m_tweeners); }

bool UiTweenerComponent::HaveAnyLoopUiTweener() const {
  return std::any_of(m_tweeners.begin(), m_tweeners.end(), [](const auto& t) { return t && t->HaveAnyLoopTween(); });
}

float UiTweenerComponent::GetLongestUiTweenerTime() const {
  float longest = 0;
  for (const auto& t : m_tweeners)
    if (t) longest = std::max(longest, t->GetLongestTime());
  return longest;
}

void UiTweenerComponent::WaitEndOfPlaying(UiTweener* tweener, PlayState action) {
  WaitOne(tweener, std::move(action), m_cancel.Token()).Forget();
}

void UiTweenerComponent::WaitEndOfAllPlaying(PlayState action) {
  WaitAll(this, m_tweeners, HaveAnyLoopUiTweener(), GetLongestUiTweenerTime(), std::move(action), m_cancel.Token())
      .Forget();
}

void UiTweenerComponent::Play(const PlayState& playState) {
  ChangePlayState(playState, true);
  for (const auto& t : m_tweeners)
    if (t) t->Play();
  // The wait must come after the tweeners start: it polls IsPlaying and would otherwise find
  // nothing playing and end at once.
  WaitEndOfAllPlaying(playState);
}

void UiTweenerComponent::PlayByIndex(int index, const PlayState& playState) {
  ChangePlayState(playState, true);
  UiTweener* tweener = At(index);
  // The other tweeners are stopped before the chosen one starts; the chosen one is left alone if
  // it is already running.
  for (const auto& t : m_tweeners)
    if (t && t.Get() != tweener && t->IsPlaying()) t->Stop();
  if (tweener && !tweener->IsPlaying() && m_lastPlayedTween.Get() != tweener) {
    tweener->Play();
    m_lastPlayedTween = tweener;
  }
  WaitEndOfPlaying(tweener, playState);
}

void UiTweenerComponent::PlayByType(AnimType type, const PlayState& playState) {
  ChangePlayState(playState, true);
  for (const auto& t : m_tweeners)
    if (t && t->GetAnimType() == type) t->Play();
  // This wait covers the whole list, so tweeners of other types that are still running also delay
  // the end report.
  WaitEndOfAllPlaying(playState);
}

void UiTweenerComponent::PlayRandom(const PlayState& playState) {
  ChangePlayState(playState, true);
  // The size is cast to int before the subtraction, so an empty list gives -1 instead of wrapping
  // round. At then turns any index into null.
  UiTweener* tweener = At(engine::Random::Range(0, static_cast<int>(m_tweeners.size()) - 1));
  if (tweener) tweener->Play();
  WaitEndOfPlaying(tweener, playState);
}

void UiTweenerComponent::PlayRandomRange(int index1, int index2, const PlayState& playState) {
  ChangePlayState(playState, true);
  // The caller's bounds are not clamped; At gives null for an index outside the list, and nothing
  // is started.
  UiTweener* tweener = At(engine::Random::Range(index1, index2));
  if (tweener) tweener->Play();
  WaitEndOfPlaying(tweener, playState);
}

void UiTweenerComponent::PlayQueue(const PlayState& playState) {
  Stop();
  ChangePlayState(playState, true);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(*this);
  for (const auto& t : m_tweeners) {
    if (!t) continue;
    sequence.AppendCallback([t] {
      if (t) t->Play();
    });
    sequence.AppendInterval(t->GetLongestTime());
  }
  sequence.OnComplete([playState] { OnPlayEnded(playState); });
}

// Waits already under way are not cancelled. A polling wait sees the stop at its next check and
// reports the end then; a timed wait for a loop runs its full delay.
void UiTweenerComponent::Stop() {
  for (const auto& t : m_tweeners)
    if (t) t->Stop();
}

void UiTweenerComponent::StopByIndex(int index) {
  if (UiTweener* t = At(index)) t->Stop();
}

// Makes no start or end report of its own and starts no wait, unlike the play methods.
void UiTweenerComponent::Restart() {
  for (const auto& t : m_tweeners)
    if (t) t->Restart();
}

}  // namespace Vantorel::Core::Ui
