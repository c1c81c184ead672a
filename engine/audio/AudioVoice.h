#pragma once
#include <cstdint>

namespace engine {

// One sound started on a backend: the channel it took and the start's serial number. Once the
// sound has ended its channel may carry another sound, which the serial tells apart.
struct AudioVoice {
  int channel = -1;
  std::uint64_t serial = 0;

  bool IsValid() const { return channel >= 0; }
  bool operator==(const AudioVoice&) const = default;
};

}  // namespace engine
