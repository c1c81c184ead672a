#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioChannels.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// One start of a sound as the headless backend saw it.
struct PlayedSound {
  std::string clip;
  float volume = 1;
  int channel = -1;  // -1: every channel was busy and the sound was dropped
  SoundVoicing voicing;
};

// The headless backend: no device, the same channel rules as the mixer, and a record of the sounds
// played last (bounded, so a bot playing for hours keeps its memory) with a count of all of them.
// A sound keeps its channel for the clip's length of frame time.
class NullAudioBackend final : public IAudioBackend {
 public:
  explicit NullAudioBackend(int channels = AudioChannels::kDefaultCount);

  using IAudioBackend::Play;
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, const SoundVoicing& voicing) override;
  void Stop(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  bool IsPlaying(AudioVoice voice) const override;
  int ChannelCount() const override { return channels_.Count(); }
  void Advance(double seconds) override;

  static constexpr std::size_t kRecordLimit = 64;

  // The last kRecordLimit sounds started, oldest first.
  const std::deque<PlayedSound>& Played() const { return played_; }
  // Every sound started (or dropped) since the backend was made or last cleared.
  long long PlayedCount() const { return playedCount_; }
  void ClearPlayed() {
    played_.clear();
    playedCount_ = 0;
  }
  int BusyChannels() const;
  // The volume of what plays on the channel now; 0 when it is free.
  float ChannelVolume(int channel) const;

 private:
  struct Channel {
    std::shared_ptr<const AudioClip> clip;
    float volume = 0;
    double remaining = 0;
    bool busy = false;
  };
  Channel* Live(AudioVoice voice);
  const Channel* Live(AudioVoice voice) const;

  void Record(PlayedSound sound);

  AudioChannels channels_;
  std::vector<Channel> state_;
  std::deque<PlayedSound> played_;
  long long playedCount_ = 0;
};

}  // namespace engine
