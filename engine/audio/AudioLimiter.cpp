/*
 * Applies make-up gain to interleaved 16-bit audio in place and keeps peaks at or below the
 * ceiling. The loudest channel of a frame sets one gain for all its channels. That gain persists
 * between calls, so a release carries on into the next buffer.
 */
#include "engine/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// release_ gives an exponential recovery that closes about 63% of the gap to the wanted gain in
// releaseSeconds.
AudioLimiter::AudioLimiter(int sampleRate, int channels, float makeUp, float ceiling, float releaseSeconds)
    : channels_(std::max(channels, 1)),
      makeUp_(makeUp),
      ceiling_(ceiling),
      release_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) * static_cast<float>(std::max(sampleRate, 1))))) {}

void AudioLimiter::Process(std::int16_t* samples, int frames) {
  const float makeUp = makeUp_ / 32768.0f;
  for (int f = 0; f < frames; ++f) {
    std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels_;
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(frame[c] * makeUp));
    // attack at once (no sample above the ceiling), release smoothly
    const float wanted = peak * gain_ > ceiling_ ? ceiling_ / peak : 1.0f;
    // With gain 1, ceiling 0.9 and peak 1.8, the gain drops to 0.5 within this frame.
    gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;  // a release never lifts a peak over
    for (int c = 0; c < channels_; ++c) {
      const float out = std::clamp(frame[c] * makeUp * gain_, -1.0f, 1.0f);
      frame[c] = static_cast<std::int16_t>(std::lrint(out * 32767.0f));
    }
  }
}

}  // namespace engine
