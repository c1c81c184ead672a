/*
 * Drives one audio source for the effect player base class: PlayMedia() starts it at the start
 * volume, StopMedia() halts it, and FadeRoutine() lowers it frame by frame before calling Stop().
 * Each method copes with a missing source.
 */
#include "effects/AudioPlayer.h"

#include <algorithm>

#include "engine/async/RoutineWaits.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vantorel::Core::Effects {

const engine::FieldTable<AudioPlayer>& AudioPlayer::Fields() {
  using T = AudioPlayer;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_audioSource", &T::m_audioSource)
                                .Add("m_fadeTime", &T::m_fadeTime)
                                .Add("m_fadeRealTime", &T::m_fadeRealTime)
                                .Add("m_startVolume", &T::m_startVolume)
                                .Add("m_endVolume", &T::m_endVolume)
                                .Add("m_withStop", &T::m_withStop);
  return table;
}

void AudioPlayer::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void AudioPlayer::Validate() {
  // An authored source is kept; only an empty reference is filled from the object and its
  // children.
  if (!m_audioSource) m_audioSource = GetGameObject().GetComponentInChildren<engine::AudioSource>(true);
}

bool AudioPlayer::IsPlaying() const {
  engine::AudioSource* source = m_audioSource.Get();
  return source && source->IsActiveAndEnabled() && source->IsPlaying();
}

void AudioPlayer::PlayMedia() {
  if (engine::AudioSource* source = m_audioSource.Get()) {
    // Set on every play, because an earlier fade leaves the source at m_endVolume.
    source->SetVolume(m_startVolume);
    source->Play();
  }
}

void AudioPlayer::StopMedia() {
  if (engine::AudioSource* source = m_audioSource.Get()) source->Stop();
}

// A straight line from the volume at the start of the fade to the end volume.
engine::Routine AudioPlayer::FadeRoutine() {
  engine::AudioSource* source = m_audioSource.Get();
  const float from = source ? source->Volume() : 0.0f;
  // With a fade from 1 to 0 over 1.5 s, the volume at 0.75 s is 0.5. A fade time of 0 skips the
  // loop, and with it the division.
  for (float elapsed = 0; source && elapsed < m_fadeTime;) {
    source->SetVolume(from + (m_endVolume - from) * (elapsed / m_fadeTime));
    co_await engine::NextFrame();
    elapsed += m_fadeRealTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  }
  // The last frame seldom falls exactly on m_fadeTime, so the end volume is set outright.
  if (source) source->SetVolume(m_endVolume);
  // Cleared first, so that Stop() finds no fade recorded as running.
  m_fadeRoutine = {};
  Stop();
}

}  // namespace Vantorel::Core::Effects
