/*
 * Holds the sample arithmetic under the synthesis: placing waves by time, shaping their level and
 * converting them to integers. Times in seconds become sample counts through Frames, so lengths
 * and offsets round alike. Mix may push samples beyond 1; Normalize or the clamp in ToPcm16 brings
 * them back.
 */
#include "tools/soundgen/Wave.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Wave::Wave(double seconds) : samples_(static_cast<std::size_t>(Frames(seconds)), 0.0f) {}

// Rounds to the nearest frame, and a negative time counts as 0.
int Wave::Frames(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

Wave& Wave::Mix(const Wave& other, double at, float gain) {
  const auto offset = static_cast<std::size_t>(Frames(at));
  // Grown with silence before adding: mixing 0.1 s at 0.1 s into a 0.1 s wave takes it from 2205
  // to 4410 samples.
  if (samples_.size() < offset + other.samples_.size()) samples_.resize(offset + other.samples_.size(), 0.0f);
  for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[offset + i] += gain * other.samples_[i];
  return *this;
}

Wave& Wave::Normalize(float peak) {
  const float current = Peak();
  // Without this a silent or empty wave would divide by zero.
  if (current <= 0.0f) return *this;
  const float gain = peak / current;
  for (float& sample : samples_) sample *= gain;
  return *this;
}

Wave& Wave::Fade(double inSeconds, double outSeconds) {
  const std::size_t count = samples_.size();
  // A fade longer than the wave is cut to its length.
  const auto in = std::min(count, static_cast<std::size_t>(Frames(inSeconds)));
  const auto out = std::min(count, static_cast<std::size_t>(Frames(outSeconds)));
  for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
  // Counts back from the end, so the very last sample becomes 0, as the first does in the loop
  // above.
  for (std::size_t i = 0; i < out; ++i) samples_[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  return *this;
}

float Wave::Peak() const {
  float peak = 0.0f;
  for (float sample : samples_) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double Wave::Rms() const {
  // No samples would mean dividing by zero below.
  if (samples_.empty()) return 0.0;
  double sum = 0.0;
  for (float sample : samples_) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples_.size()));
}

std::vector<std::int16_t> Wave::ToPcm16() const {
  std::vector<std::int16_t> pcm(samples_.size());
  std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float sample) {
    // Clamping comes first, so a sample above 1 stays at 32767 instead of wrapping round; 0.7
    // becomes 22937.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

}  // namespace soundgen
