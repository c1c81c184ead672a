/*
 * Turns voice descriptions into samples. Render is the core: it sums harmonics of a running phase
 * and shapes them with the envelope. Bell stacks several such renders, while Burst filters seeded
 * noise under the same envelope. The results are not scaled to a peak, which is left to the
 * caller.
 */
#include "tools/soundgen/Synth.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/Noise.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The decay runs from time 0, during the attack as well. With attack 0.002 and decay 0.05, t =
// 0.001 gives 0.5 * 0.98 = 0.49. An attack of 0 skips the ramp; decay must be above 0.
double Envelope(double t, double attack, double decay) {
  const double rise = attack > 0 && t < attack ? t / attack : 1.0;
  return rise * std::exp(-t / decay);
}

double PitchAt(const Tone& tone, double t) {
  if (tone.glide > 0) return tone.endHz + (tone.startHz - tone.endHz) * std::exp(-t / tone.glide);
  // A tone of zero length cannot divide by zero here, as it has no samples to ask a pitch for.
  return tone.startHz + (tone.endHz - tone.startHz) * (t / tone.seconds);
}

// Share of the gap to the input that the filter closes per sample: about 0.63 at 3500 Hz. A
// positive cutoff keeps it between 0 and 1.
float LowPassFactor(double cutoffHz) { return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / Wave::kRate)); }

}  // namespace

Wave Synth::Render(const Tone& tone) {
  Wave wave(tone.seconds);
  double phase = 0;  // in cycles, accumulated so glides stay smooth
  for (std::size_t i = 0; i < wave.Samples().size(); ++i) {
    const double t = Wave::TimeOf(i);
    const double vibrato = 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    double value = 0;
    for (std::size_t h = 0; h < tone.harmonics.size(); ++h) {
      value += tone.harmonics[h] * std::sin(kTwoPi * phase * static_cast<double>(h + 1));
    }
    wave.Samples()[i] = static_cast<float>(value * Envelope(t, tone.attack, tone.decay));
    // Advanced after the sample is written, so a tone starts at phase 0 with value 0. A steady 440
    // Hz adds about 0.02 cycles a sample.
    phase += PitchAt(tone, t) * vibrato / Wave::kRate;
  }
  return wave;
}

Wave Synth::Bell(double hz, double seconds, double decay) {
  struct Partial {
    double ratio;
    float level;
  };
  constexpr Partial kPartials[] = {{1.0, 1.0f}, {2.01, 0.45f}, {2.76, 0.3f}, {5.4, 0.12f}};
  Wave bell(seconds);
  for (std::size_t p = 0; p < std::size(kPartials); ++p) {
    Tone partial;
    partial.seconds = seconds;
    partial.startHz = partial.endHz = hz * kPartials[p].ratio;
    partial.attack = 0.003;
    // A decay of 0.12 becomes about 0.12, 0.067, 0.046 and 0.035 for the four partials.
    partial.decay = decay / (1.0 + 0.8 * static_cast<double>(p));
    bell.Mix(Render(partial), 0.0, kPartials[p].level);
  }
  return bell;
}

Wave Synth::Burst(double seconds, double cutoffHz, double decay, std::uint32_t seed) {
  Wave burst(seconds);
  Noise noise(seed);
  const float factor = LowPassFactor(cutoffHz);
  float filtered = 0;
  for (std::size_t i = 0; i < burst.Samples().size(); ++i) {
    // The noise is filtered before the envelope is applied, so the filter cannot smear the sharp
    // start.
    filtered += factor * (noise.Next() - filtered);
    burst.Samples()[i] = filtered * static_cast<float>(Envelope(Wave::TimeOf(i), 0.001, decay));
  }
  return burst;
}

Wave& Synth::LowPass(Wave& wave, double cutoffHz) {
  const float factor = LowPassFactor(cutoffHz);
  float filtered = 0;
  for (float& sample : wave.Samples()) {
    filtered += factor * (sample - filtered);
    sample = filtered;
  }
  return wave;
}

}  // namespace soundgen
