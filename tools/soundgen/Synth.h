#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/Wave.h"

namespace soundgen {

// A pitched voice: a pitch that glides from one frequency to another, harmonics over it, a short
// attack and an exponential decay.
struct Tone {
  double seconds = 0.1;
  double startHz = 440;
  double endHz = 440;
  double glide = 0;  // time constant of the glide in seconds; 0 glides evenly over the length
  double attack = 0.002;
  double decay = 0.05;                // time constant in seconds
  std::vector<float> harmonics{1.0f};  // amplitude of the 1st, 2nd, ... harmonic
  double vibratoHz = 0;
  double vibratoDepth = 0;  // relative to the pitch
};

// The few sound sources every clip is built from.
class Synth {
 public:
  static Wave Render(const Tone& tone);
  // A struck bell or glass: slightly inharmonic partials, the higher ones dying sooner.
  static Wave Bell(double hz, double seconds, double decay);
  // Noise through a one-pole low-pass, with an exponential decay: the soft transient of a pop.
  static Wave Burst(double seconds, double cutoffHz, double decay, std::uint32_t seed);
  // The same one-pole low-pass over a whole wave (softens square-ish tones).
  static Wave& LowPass(Wave& wave, double cutoffHz);
};

}  // namespace soundgen
