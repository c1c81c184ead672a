#pragma once
#include <cstdint>

namespace soundgen {

// White noise from a fixed seed (xorshift32), so every run writes the same bytes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  float Next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
