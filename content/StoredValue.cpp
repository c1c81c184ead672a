/*
 * Accepts a stored number only within inclusive bounds: for 0 to 4, a stored 4 passes, while 5 is
 * logged and refused. An absent key gives no value and no warning here.
 */
#include "content/StoredValue.h"

#include <string>

#include "core/SaveService.h"
#include "engine/core/Log.h"

std::optional<int> StoredValue::IndexIfValid(std::string_view key, int min, int max) {
  int value = 0;
  if (!SaveService::TryGetSavedIntValue(key, value)) return std::nullopt;
  if (value >= min && value <= max) return value;
  engine::Log::Warning("stored \"" + std::string(key) + "\" is " + std::to_string(value) + ", outside " +
                       std::to_string(min) + ".." + std::to_string(max) + "; it is derived again");
  return std::nullopt;
}

int StoredValue::Index(std::string_view key, int min, int max, int absent) {
  return IndexIfValid(key, min, max).value_or(absent);
}
