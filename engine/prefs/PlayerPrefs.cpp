/*
 * Forwards static preference calls to the current engine. Reads, writes and deletions go to the
 * PrefsStore that Store looks up, while Save goes to PrefsService itself. No state is kept here,
 * so an engine must be current before a call is made.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsService.h"

namespace engine {

// Looked up anew on each call, so a change of current engine is followed at once; a reference a
// caller keeps would still point at the earlier engine's store.
PrefsStore& PlayerPrefs::Store() { return Engine::Current().Service<PrefsService>().Store(); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
bool PlayerPrefs::TryGetInt(std::string_view key, std::int32_t& out) { return Store().TryGetInt(key, out); }
bool PlayerPrefs::TryGetFloat(std::string_view key, float& out) { return Store().TryGetFloat(key, out); }
bool PlayerPrefs::TryGetString(std::string_view key, std::string& out) { return Store().TryGetString(key, out); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Engine::Current().Service<PrefsService>().Save(); }

}  // namespace engine
