#pragma once
#include <stdexcept>
#include <vector>

#include "engine/core/RandomSource.h"

namespace Vantorel::Core {

struct StaticMethods {
  // True for half of the uniform draws in [0, 1).
  static bool RandomBoolValue() { return engine::Random::ValueBelowOne() < 0.5f; }
};

struct ExtensionsMethods {
  // A uniform element; an empty collection is the caller's error.
  template <class T>
  static const T& RandomFromList(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("RandomFromList: the list is empty");
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  template <class T, size_t N>
  static const T& RandomFromArray(const T (&array)[N]) {
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
  }
};

}  // namespace Vantorel::Core
