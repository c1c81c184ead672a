#pragma once
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

// A uniform element of the sequence; an empty one logs "Range is zero!" and gives T's empty value.
template <class T>
T PickRandom(const std::vector<T>& sequence) {
  if (sequence.empty()) {
    engine::Log::Error("Range is zero!");
    return T{};
  }
  return sequence[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sequence.size())))];
}
