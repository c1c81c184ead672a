#pragma once
#include <cstdint>
#include <limits>

// Sums and differences of ints held within int's range: a counter read from the store may already
// stand at the top, and must stay there rather than wrap to a negative value.
inline int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

inline int SaturatingSubtract(int a, int b) {
  const std::int64_t difference = static_cast<std::int64_t>(a) - b;
  if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(difference);
}
