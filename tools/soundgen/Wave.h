#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

// A mono sound being built: float samples in -1..1 at a fixed rate.
class Wave {
 public:
  static constexpr int kRate = 22050;

  Wave() = default;
  explicit Wave(double seconds);

  static int Frames(double seconds);
  static double TimeOf(std::size_t frame) { return static_cast<double>(frame) / kRate; }

  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }
  double Length() const { return static_cast<double>(samples_.size()) / kRate; }

  // Adds the other wave starting `at` seconds in, growing this one as needed.
  Wave& Mix(const Wave& other, double at = 0.0, float gain = 1.0f);
  // Scales to the given peak; a silent wave stays silent.
  Wave& Normalize(float peak);
  // Short fades at both ends, so no clip starts or stops with a click.
  Wave& Fade(double inSeconds, double outSeconds);
  float Peak() const;
  double Rms() const;
  std::vector<std::int16_t> ToPcm16() const;

 private:
  std::vector<float> samples_;
};

}  // namespace soundgen
