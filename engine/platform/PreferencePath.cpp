/*
 * Asks SDL for the data folder and falls back to a folder under the system's temp directory, with
 * a warning, when SDL gives none.
 */
#include "engine/platform/PreferencePath.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

std::string PreferencePath::Default() {
  char* raw = SDL_GetPrefPath(kOrganization, kApplication);
  if (!raw) {
    const std::string fallback = (std::filesystem::temp_directory_path() / "pop-puzzle").string();
    Log::Warning(std::string("No preference path (") + SDL_GetError() + "); keeping data in " + fallback);
    return fallback;
  }
  // Copied first, since SDL allocated the buffer and it is freed next.
  std::string path = raw;
  SDL_free(raw);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace engine
