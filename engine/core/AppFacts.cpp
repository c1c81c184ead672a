/*
 * Answers platform questions from fields set by hand, trying to create the data folder when asked
 * for it and fitting the safe area to the current screen size.
 */
#include "engine/core/AppFacts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::string HeadlessAppFacts::PersistentDataPath() const {
  std::filesystem::path path =
      dataPath.empty() ? std::filesystem::temp_directory_path() / "pop-puzzle" : std::filesystem::path(dataPath);
  // Passing an error code keeps a failed creation from throwing; the path is returned either way.
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Log::Error("cannot create the data folder " + path.string() + ": " + error.message());
  // Trailing separators are stripped, but a lone "/" keeps its one character.
  std::string text = path.string();
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text;
}

Rect HeadlessAppFacts::SafeArea() const {
  // never larger than the screen
  Rect r = safeArea;
  r.x = std::clamp(r.x, 0.0f, static_cast<float>(width));
  r.y = std::clamp(r.y, 0.0f, static_cast<float>(height));
  // The corner is clamped first because the size limit depends on it: with width 1080, x 100
  // leaves at most 980.
  r.width = std::clamp(r.width, 0.0f, static_cast<float>(width) - r.x);
  r.height = std::clamp(r.height, 0.0f, static_cast<float>(height) - r.y);
  return r;
}

void HeadlessAppFacts::OpenURL(const std::string& url) {
  lastOpenedUrl = url;
  Log::Info("open url: " + url);
}

}  // namespace engine
