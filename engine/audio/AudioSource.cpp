/*
 * Turns volume, mute and play calls on one object into backend calls, remembering one voice for
 * its own clip and a list of voices for one-shots. Backend voices end by themselves, so Forget()
 * prunes the finished ones before volumes are reapplied or a one-shot is added. Without a running
 * engine the calls that need a backend do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

namespace engine {

IAudioBackend* AudioSource::Backend() const {
  return Engine::HasCurrent() ? &AudioService::Of(Engine::Current()).Backend() : nullptr;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
  // With no voice held the audio service is not looked up at all, as when fields are read before
  // the first play.
  if (!main_.IsValid() && oneShots_.empty()) return;
  IAudioBackend* backend = Backend();
  if (!backend) return;
  Forget();
  // Checked again because Forget() may just have cleared the voice.
  if (main_.IsValid()) backend->SetVolume(main_, Effective(1.0f));
  for (const Sounding& sound : oneShots_) backend->SetVolume(sound.voice, Effective(sound.scale));
}

void AudioSource::Forget() {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  if (main_.IsValid() && !backend->IsPlaying(main_)) main_ = {};
  std::erase_if(oneShots_, [backend](const Sounding& sound) { return !backend->IsPlaying(sound.voice); });
}

void AudioSource::Play() {
  IAudioBackend* backend = Backend();
  if (!backend || !clip_) return;
  // Stopping first frees the old play's channel, so a restart finds room even when every channel
  // was busy.
  backend->Stop(main_);
  main_ = backend->Play(clip_, Effective(1.0f));
}

void AudioSource::Stop() {
  if (!main_.IsValid() && oneShots_.empty()) return;
  IAudioBackend* backend = Backend();
  if (!backend) return;
  backend->Stop(main_);
  main_ = {};
  for (const Sounding& sound : oneShots_) backend->Stop(sound.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale, const SoundVoicing& voicing) {
  if (!clip) {
    Log::Warning("AudioSource on \"" + GetGameObject().Name() + "\": PlayOneShot was given no clip");
    return;
  }
  IAudioBackend* backend = Backend();
  if (!backend) return;
  Forget();
  // Negative scales become 0 but large ones are not capped here: scale 1.5 at volume 0.5 asks for
  // 0.75. The scale is stored apart from the volume, so later volume and mute changes can be
  // combined with it again.
  const float scale = std::max(volumeScale, 0.0f);
  const AudioVoice voice = backend->Play(clip, Effective(scale), voicing);
  if (voice.IsValid()) oneShots_.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const {
  IAudioBackend* backend = Backend();
  return backend && backend->IsPlaying(main_);
}

const FieldTable<AudioSource>& AudioSource::Fields() {
  static const auto table = FieldTable<AudioSource>()
                                .Add("clip", &AudioSource::clip_)
                                .Add("volume", &AudioSource::volume_, &AudioSource::SetVolume)
                                .Add("mute", &AudioSource::mute_);
  return table;
}

void AudioSource::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  SetVolume(volume_);  // clamped as a call would
}

}  // namespace engine
