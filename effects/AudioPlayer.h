#pragma once
#include "effects/EffectPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine {
class AudioSource;
}

namespace Vantorel::Core::Effects {

// Plays the clip of an audio source; a fade lowers its volume to m_endVolume over m_fadeTime
// (real or game time), then stops it.
class AudioPlayer : public EffectPlayer {
 public:
  engine::Ref<engine::AudioSource> m_audioSource;
  float m_fadeTime = 1.5f;
  bool m_fadeRealTime = false;
  float m_startVolume = 1;
  float m_endVolume = 0;
  bool m_withStop = false;

  bool IsPlaying() const override;
  bool IsLooping() const override { return false; }
  void Validate() override;

  // The authored fields, declared once.

  static const engine::FieldTable<AudioPlayer>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void PlayMedia() override;
  void StopMedia() override;
  engine::Routine FadeRoutine() override;
};

}  // namespace Vantorel::Core::Effects
