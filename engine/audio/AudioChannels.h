#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

// The serial bookkeeping both backends share: which start each channel carries now, so that a voice
// kept by an audio source cannot stop or re-volume a later sound on the same channel.
class AudioChannels {
 public:
  static constexpr int kDefaultCount = 16;

  explicit AudioChannels(int count);

  int Count() const { return static_cast<int>(serials_.size()); }
  AudioVoice Start(int channel);
  // True while the voice is the latest start on its channel (it may still have ended by itself).
  bool IsCurrent(AudioVoice voice) const;

 private:
  std::vector<std::uint64_t> serials_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
