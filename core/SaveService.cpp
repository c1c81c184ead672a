/*
 * Passes typed reads and writes straight to the preferences store, which Store() looks up again on
 * every call, so no value or store handle is kept here. Booleans travel through the int calls, and
 * the checked reads leave the range test to the store.
 */
#include "core/SaveService.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

bool SaveService::TryGetSavedIntValue(std::string_view key, int& result) {
  // The caller's old value is dropped before the lookup, so it cannot pass for a stored one.
  result = 0;
  return Store().TryGetInt(key, result);
}

bool SaveService::TryGetSavedFloatValue(std::string_view key, float& result) {
  result = 0.0f;
  return Store().TryGetFloat(key, result);
}

bool SaveService::TryGetSavedStringValue(std::string_view key, std::string& result) {
  result.clear();
  return Store().TryGetString(key, result);
}

void SaveService::SaveIntValue(std::string_view key, int value) { Store().SetInt(key, value); }

void SaveService::SaveFloatValue(std::string_view key, float value) { Store().SetFloat(key, value); }

void SaveService::SaveStringValue(std::string_view key, std::string_view value) { Store().SetString(key, value); }

void SaveService::DeleteValue(std::string_view key) { Store().DeleteKey(key); }

bool SaveService::GetBool(std::string_view key, bool fallback) {
  int value = 0;
  // The fallback answers only a failed read: a stored 0 gives false even when the fallback is
  // true.
  return TryGetSavedIntValue(key, value) ? value != 0 : fallback;
}

void SaveService::SaveBool(std::string_view key, bool value) { SaveIntValue(key, value ? 1 : 0); }

int SaveService::GetIntClamped(std::string_view key, int absent, int min, int max) {
  return Store().GetIntClamped(key, absent, min, max);
}

int SaveService::GetCount(std::string_view key, int absent) {
  return Store().GetIntClamped(key, absent, 0, std::numeric_limits<int>::max());
}

int SaveService::GetIndex(std::string_view key, int derived, std::size_t size) {
  // Capped before the cast so that a huge size cannot turn negative. A size of 5 allows 0..4; a
  // size of 0 gives 0..-1, which no stored index fits.
  const std::size_t top = std::min<std::size_t>(size, static_cast<std::size_t>(std::numeric_limits<int>::max()));
  return Store().GetIntOrFallback(key, derived, 0, static_cast<int>(top) - 1);
}

engine::PrefsStore& SaveService::Store() { return engine::PlayerPrefs::Store(); }
