#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

// Static face of the current engine's preferences (PrefsService). A missing key, or one that holds
// another kind, reads as the default: 0, 0.0 or "". Writes are served from memory at once and reach
// the disk at the end of the frame.
class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key);

  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // True and out set when the key holds a value of that kind; otherwise out is left as it was.
  static bool TryGetInt(std::string_view key, std::int32_t& out);
  static bool TryGetFloat(std::string_view key, float& out);
  static bool TryGetString(std::string_view key, std::string& out);

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static void DeleteKey(std::string_view key);  // a missing key: nothing happens
  static void DeleteAll();
  // Commits every pending write now; false (with the error logged) when the disk refused it.
  static bool Save();

  static PrefsStore& Store();
};

}  // namespace engine
