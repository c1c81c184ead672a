#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"
#include "engine/serial/JsonSerializer.h"

// Typed static access to the preferences store. Booleans are kept as the integers 0 and 1 and read
// back as true when non-zero. Nothing here forces the store to disk: the engine commits it at the end
// of the frame, at pause and at quit.
class SaveService {
 public:
  static bool TryGetSavedIntValue(std::string_view key, int& result);
  static bool TryGetSavedFloatValue(std::string_view key, float& result);
  static bool TryGetSavedStringValue(std::string_view key, std::string& result);
  // The stored string parsed as JSON into a T; a fresh T (and false) when the key is absent.
  template <class T>
  static bool TryGetSavedValue(std::string_view key, T& result);

  static void SaveIntValue(std::string_view key, int value);
  static void SaveFloatValue(std::string_view key, float value);
  static void SaveStringValue(std::string_view key, std::string_view value);
  // The object's pretty-printed JSON text, stored as a string.
  template <class T>
  static void SaveObject(std::string_view key, const T& obj);
  static void DeleteValue(std::string_view key);

  static bool GetBool(std::string_view key, bool fallback);
  static void SaveBool(std::string_view key, bool value);

  // The store every call goes to: the current engine's preferences.
  static engine::PrefsStore& Store();
};

template <class T>
bool SaveService::TryGetSavedValue(std::string_view key, T& result) {
  result = T{};
  std::string text;
  if (!TryGetSavedStringValue(key, text)) return false;
  // a stored text that does not fit T leaves the fields it cannot match at their defaults
  engine::JsonSerializer::FromJson(text, result);
  return true;
}

template <class T>
void SaveService::SaveObject(std::string_view key, const T& obj) {
  SaveStringValue(key, engine::JsonSerializer::ToJson(obj, true));
}
