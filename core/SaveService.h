#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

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

  // Checked reads. A stored int that the game uses as a number, a count, an index or an enumeration
  // is read through one of these, never raw, so that no value a player or a broken disk left in the
  // store can crash the game or lock the player out. A value outside its range reads as the safe one
  // with one warning naming the key; an absent key reads as the given absent value, silently.
  //
  // A number within [min, max]; outside, the nearer bound (a level of 0 is level 1).
  static int GetIntClamped(std::string_view key, int absent, int min, int max);
  // A count: 0 and up; a negative count reads as 0. Add to it with SaturatingAdd (core/Saturating.h).
  static int GetCount(std::string_view key, int absent = 0);
  // An index into a list of `size` entries; absent or outside the list, `derived` (the caller's own
  // answer: the first entry, or one worked out afresh).
  static int GetIndex(std::string_view key, int derived, std::size_t size);
  // An enumeration stored as its int value, one of first..last; outside, the fallback.
  template <class E>
  static E GetEnum(std::string_view key, E fallback, E first, E last);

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

template <class E>
E SaveService::GetEnum(std::string_view key, E fallback, E first, E last) {
  static_assert(std::is_enum_v<E>);
  const int value = Store().GetIntOrFallback(key, static_cast<int>(fallback), static_cast<int>(first),
                                             static_cast<int>(last));
  return static_cast<E>(value);
}

template <class T>
void SaveService::SaveObject(std::string_view key, const T& obj) {
  SaveStringValue(key, engine::JsonSerializer::ToJson(obj, true));
}
