#pragma once
#include <cstdint>

namespace engine {

// The last stage of the mix: the voices are mixed with headroom (so their sum does not clip inside
// the mixer), brought back up here, and any peak above the ceiling is turned down at once and let
// back up smoothly, so a burst of overlapping sounds never clips.
class AudioLimiter {
 public:
  // The mixer plays every voice at this share of its volume; the limiter's make-up gain brings the
  // sum back to the level a voice is meant to have.
  static constexpr float kHeadroom = 0.25f;

  AudioLimiter(int sampleRate, int channels, float makeUp, float ceiling = 0.9f, float releaseSeconds = 0.08f);

  // Interleaved 16-bit samples, in place.
  void Process(std::int16_t* samples, int frames);
  float Gain() const { return gain_; }

 private:
  int channels_;
  float makeUp_;
  float ceiling_;
  float release_;  // per frame, how far the gain goes back toward 1
  float gain_ = 1;
};

}  // namespace engine
