#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SoundVoicing.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace engine {

class IAudioBackend;

// Plays sounds of one object: its own clip (Play / Stop) and any number of overlapping one-shot
// clips. Volume and mute apply at once to everything still sounding; a muted source keeps playing,
// silently. Disabling or destroying the source stops its sounds.
//
// Authored fields: "clip" (a WAV path under the assets root), "volume" (0..1), "mute".
class AudioSource : public Component {
 public:
  using ClipPtr = std::shared_ptr<const AudioClip>;

  const ClipPtr& Clip() const { return clip_; }
  void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning, cutting short the clip's previous play; no clip, no sound.
  void Play();
  // Stops the clip and every one-shot this source started.
  void Stop();
  void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f, const SoundVoicing& voicing = {});
  // True while the clip started by Play() is sounding (one-shots do not count).
  bool IsPlaying() const;

  // The authored fields, declared once; the volume can be animated (a fade).
  static const FieldTable<AudioSource>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Sounding {
    AudioVoice voice;
    float scale;
  };
  IAudioBackend* Backend() const;  // null when no engine is running
  float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolumes();
  void Forget();  // drops the voices that have ended

  ClipPtr clip_;
  float volume_ = 1;
  bool mute_ = false;
  AudioVoice main_;
  std::vector<Sounding> oneShots_;
};

}  // namespace engine
