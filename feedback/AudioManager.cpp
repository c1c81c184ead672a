/*
 * Plays the game's sounds through one audio source and holds the sound and vibration settings.
 * Awake sets up the instance, the source and the settings; afterwards a play method picks a clip,
 * usually from the shared SoundData, and hands it to PlaySound. Settings are read from the save
 * service into caches, and ApplyState passes the caches on to the source and to VibroManager.
 */
#include "feedback/AudioManager.h"

#include "content/DataManager.h"
#include "core/SaveService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "feedback/VibroManager.h"

void AudioManager::Awake() {
  m_instance = engine::Ref<AudioManager>(this);
  engine::AudioSource* source = GetGameObject().GetComponent<engine::AudioSource>();
  // Uses an audio source already on the object, with its authored settings, and adds one only if
  // there is none.
  m_audioSource = source ? source : GetGameObject().AddComponent<engine::AudioSource>();
  // Called for their side effect: they fill the caches that ApplyState reads, so they must come
  // first.
  IsSound();
  IsVibro();
  ApplyState();
  if (!GlobalSounds()) engine::Log::Warning("AudioManager: the data manager holds no SoundData; the game is silent");
}

void AudioManager::OnDestroy() {
  // If another manager has since become the instance, destroying this one must not clear it.
  if (m_instance.Get() == this) m_instance.Reset();
}

bool AudioManager::ReadSetting(std::string_view key, bool& cache) {
  // With nothing saved yet, the setting counts as on.
  cache = SaveService::GetBool(key, true);
  return cache;
}

bool AudioManager::IsSound() { return ReadSetting(CONST_SOUND_KEY, m_isSound); }

bool AudioManager::IsVibro() { return ReadSetting(CONST_VIBRO_KEY, m_isVibro); }

void AudioManager::SetIsSound(bool value) {
  m_isSound = value;
  ApplyState();
  SaveService::SaveBool(CONST_SOUND_KEY, value);
}

void AudioManager::SetIsVibro(bool value) {
  m_isVibro = value;
  ApplyState();
  SaveService::SaveBool(CONST_VIBRO_KEY, value);
}

// Both settings from the caches, whichever of them changed.
void AudioManager::ApplyState() {
  // Sound is switched off by muting the source; PlaySound itself doesn't look at the setting.
  if (engine::AudioSource* source = m_audioSource.Get()) source->SetMute(!m_isSound);
  Tremolux::VibroManager::ChangeState(m_isVibro);
}

SoundData* AudioManager::GlobalSounds() {
  // Only a found set is cached. After a failure the next call searches again, so data that arrives
  // late is still picked up.
  if (SoundData* cached = m_soundData.Get()) return cached;
  Game::DataManager* data = Game::DataManager::Instance();
  // Data of another type gives null here, just like a missing data manager.
  m_soundData = data ? dynamic_cast<SoundData*>(data->SoundData()) : nullptr;
  return m_soundData.Get();
}

// A missing set or clip is a content fault already reported; the sound is skipped.
void AudioManager::PlaySound(const SoundData::Clip& clip, const engine::SoundVoicing& voicing) {
  engine::AudioSource* source = m_audioSource.Get();
  if (source && clip) source->PlayOneShot(clip, 1.0f, voicing);
}

void AudioManager::PlayPop(const SoundData::Clip& clip, float size, float screenX01) {
  // Worked out before the clip is chosen, so the given clip and the random fallback get the same
  // voicing for this pop.
  const engine::SoundVoicing voicing = m_popVoicing.Next(size, screenX01, engine::Time::GameTime());
  if (clip) return PlaySound(clip, voicing);
  if (const SoundData* sounds = GlobalSounds()) PlaySound(sounds->GetRandomAudioClipPopIt(), voicing);
}

void AudioManager::PlayRandomSound(const SoundData::Clips& clips) { PlaySound(SoundData::PickRandom(clips)); }

// The pick is a pointer to a SoundData getter, called only when a set exists, so without one the
// request is silently dropped.
template <class Pick>
void AudioManager::PlayGlobal(Pick pick) {
  if (const SoundData* sounds = GlobalSounds()) PlaySound((sounds->*pick)());
}

void AudioManager::PlaySoundClickedButton() { PlayGlobal(&SoundData::GetClickedButtonSound); }
void AudioManager::PlaySoundShowSingleReward() { PlayGlobal(&SoundData::GetShowSingleRewardSound); }
void AudioManager::PlaySoundMiniShop() { PlayGlobal(&SoundData::GetShowMiniShopSound); }
void AudioManager::PlaySoundBuySkin() { PlayGlobal(&SoundData::GetBuySkinSound); }
void AudioManager::PlaySoundErrorBuySkin() { PlayGlobal(&SoundData::GetErrorBuySkinSound); }
void AudioManager::PlaySoundShowSimpleDimple() { PlayGlobal(&SoundData::GetShowSimpleDimpleLevelSound); }
// Draws from the same clips as the fallback in PlayPop, but without the voicing by size and
// position.
void AudioManager::PlaySoundPopIt() { PlayGlobal(&SoundData::GetRandomAudioClipPopIt); }
void AudioManager::PlaySoundPopItMerge() { PlayGlobal(&SoundData::GetRandomAudioClipPopItMerge); }
void AudioManager::PlaySoundPopItMergeFinal() { PlayGlobal(&SoundData::GetRandomAudioClipPopItMergeFinal); }
void AudioManager::PlaySoundPopItWin() { PlayGlobal(&SoundData::GetRandomAudioClipPopItWin); }
void AudioManager::PlaySoundPopItCrystal() { PlayGlobal(&SoundData::GetRandomAudioClipPopItCrystal); }
