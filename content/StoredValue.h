#pragma once
#include <optional>
#include <string_view>

// Stored numbers that index into authored lists: a value outside its range (an older save, a
// changed asset, a broken store) is reported once per read and replaced by a safe value, which the
// caller derives again.
class StoredValue {
 public:
  // The stored value when it lies in [min, max]; `absent` when the key is absent or it lies outside.
  static int Index(std::string_view key, int min, int max, int absent);
  // The stored value when present and in [min, max]; none otherwise.
  static std::optional<int> IndexIfValid(std::string_view key, int min, int max);
};
