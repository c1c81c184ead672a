/*
 * Simulates a fixed set of channels without a device: Play() takes the first free one, and
 * Advance() counts its time down and frees it at zero. Without Advance() a sound stays busy until
 * it is stopped. Freeing resets the whole channel, which drops the clip reference and returns the
 * volume to 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <utility>

namespace engine {

NullAudioBackend::NullAudioBackend(int channels)
    : channels_(channels), state_(static_cast<std::size_t>(channels_.Count())) {}

// A channel is held for the clip's length divided by the pitch: 2 seconds at pitch 2 last 1
// second. The 0.01 floor keeps a zero or negative pitch from dividing by zero or giving a negative
// time.
AudioVoice NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                  const SoundVoicing& voicing) {
  if (!clip) return {};
  const auto freeChannel = std::find_if(state_.begin(), state_.end(), [](const Channel& c) { return !c.busy; });
  if (freeChannel == state_.end()) {
    // A dropped sound is recorded with the volume as requested, a started one with the clamped
    // volume.
    Record({clip->Name(), volume, -1, voicing});
    return {};
  }
  // a sound played faster is over sooner
  *freeChannel = {clip, std::clamp(volume, 0.0f, 1.0f), clip->Length() / std::max(voicing.pitch, 0.01f), true};
  const int channel = static_cast<int>(freeChannel - state_.begin());
  Record({clip->Name(), freeChannel->volume, channel, voicing});
  return channels_.Start(channel);
}

void NullAudioBackend::Record(PlayedSound sound) {
  // After 65 sounds the queue holds 64 and the count says 65.
  if (played_.size() == kRecordLimit) played_.pop_front();
  played_.push_back(std::move(sound));
  ++playedCount_;
}

NullAudioBackend::Channel* NullAudioBackend::Live(AudioVoice voice) {
  return const_cast<Channel*>(std::as_const(*this).Live(voice));
}

const NullAudioBackend::Channel* NullAudioBackend::Live(AudioVoice voice) const {
  if (!channels_.IsCurrent(voice)) return nullptr;
  const Channel& channel = state_[static_cast<std::size_t>(voice.channel)];
  // Nothing here tells channels_ that a sound has ended, so the busy flag decides for a voice
  // whose channel has not been reused.
  return channel.busy ? &channel : nullptr;
}

void NullAudioBackend::Stop(AudioVoice voice) {
  if (Channel* channel = Live(voice)) *channel = {};
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume) {
  if (Channel* channel = Live(voice)) channel->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const { return Live(voice) != nullptr; }

float NullAudioBackend::ChannelVolume(int channel) const {
  if (channel < 0 || channel >= ChannelCount()) return 0.0f;
  return state_[static_cast<std::size_t>(channel)].volume;
}

// A clip of no length (a silent stand-in) still holds its channel until the frame is over.
void NullAudioBackend::Advance(double seconds) {
  for (Channel& channel : state_) {
    if (!channel.busy) continue;
    channel.remaining -= seconds;
    if (channel.remaining <= 0) channel = {};
  }
}

int NullAudioBackend::BusyChannels() const {
  return static_cast<int>(std::count_if(state_.begin(), state_.end(), [](const Channel& c) { return c.busy; }));
}

}  // namespace engine
