/*
 * Stamps each start with a fresh serial per channel, so a voice stays current only until its
 * channel starts again.
 */
#include "engine/audio/AudioChannels.h"

#include <algorithm>

namespace engine {

AudioChannels::AudioChannels(int count) : serials_(static_cast<std::size_t>(std::max(count, 1)), 0) {}

AudioVoice AudioChannels::Start(int channel) {
  // Serials begin at 1, leaving 0 for channels not yet started.
  serials_[static_cast<std::size_t>(channel)] = ++nextSerial_;
  return {channel, nextSerial_};
}

bool AudioChannels::IsCurrent(AudioVoice voice) const {
  return voice.channel >= 0 && voice.channel < Count() && voice.serial != 0 &&
         serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

}  // namespace engine
