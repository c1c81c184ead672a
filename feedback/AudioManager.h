#pragma once
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "feedback/PopVoicing.h"
#include "feedback/SoundData.h"

// The game's sounds and the player's two settings. Every sound is a one-shot on the audio source of
// this object, so clips overlap. Sound off mutes the source (clips still run, silently); haptics
// off switches Tremolux off. Both settings are kept in the preferences store.
class AudioManager : public engine::Component {
 public:
  static constexpr std::string_view CONST_SOUND_KEY = "GameSetting_Sound";
  static constexpr std::string_view CONST_VIBRO_KEY = "GameSetting_Vibro";

  // The audio manager of the game scene; null when there is none.
  static AudioManager* Instance() { return m_instance.Get(); }

  // Read from the store on every call (absent means on) and cached.
  bool IsSound();
  bool IsVibro();
  // Cached, applied (both settings) and stored as 1 or 0.
  void SetIsSound(bool value);
  void SetIsVibro(bool value);

  void PlaySoundClickedButton();
  void PlaySoundShowSingleReward();
  void PlaySoundMiniShop();
  void PlaySoundBuySkin();
  void PlaySoundErrorBuySkin();
  void PlaySoundShowSimpleDimple();
  void PlaySoundPopIt();
  // A bubble's pop voiced for its size and place (clip: the bubble's own, or none for the global set).
  void PlayPop(const SoundData::Clip& clip, float size, float screenX01);
  void PlaySoundPopItMerge();
  void PlaySoundPopItMergeFinal();
  void PlaySoundPopItWin();
  void PlaySoundPopItCrystal();
  void PlaySound(const SoundData::Clip& clip, const engine::SoundVoicing& voicing = {});
  void PlayRandomSound(const SoundData::Clips& clips);

  // The global set; by default the one the game's data manager holds.
  SoundData* GlobalSounds();
  void SetGlobalSounds(SoundData* sounds) { m_soundData = sounds; }
  engine::AudioSource* Source() const { return m_audioSource.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ReadSetting(std::string_view key, bool& cache);
  void ApplyState();
  template <class Pick>
  void PlayGlobal(Pick pick);

  static inline engine::Ref<AudioManager> m_instance;

  engine::Ref<engine::AudioSource> m_audioSource;
  engine::Ref<SoundData> m_soundData;
  bool m_isSound = true;
  bool m_isVibro = true;
  PopVoicing m_popVoicing;
};
