/*
 * Decides which folder holds the assets and records in words why it was chosen. Find() gathers the
 * working directory, the executable's folder and the environment variable, then hands them to the
 * other Find, whose list of candidates depends on that argument alone. On Android the search is
 * skipped and the path stays empty. A missing folder is reported through the returned object,
 * which still carries a path to show.
 */
#include "engine/core/AssetsFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// build/tools/levelgen/levelgen is three levels below the project root
constexpr int kLevelsAbove = 3;

bool IsFolder(const std::filesystem::path& path) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

AssetsFolder AssetsFolder::Find() {
#if defined(__ANDROID__)
  // The assets are packed into the APK, where SDL's file reading finds them by their relative paths.
  AssetsFolder package;
  package.how_ = "inside the app's package";
  package.found_ = true;
  return package;
#else
  Places places;
  std::error_code error;
  places.workingDirectory = std::filesystem::current_path(error);
  places.executableFolder = ExecutableFolder();
  const char* fromEnv = std::getenv("POP_ASSETS_DIR");
  if (fromEnv) places.fromEnvironment = fromEnv;
  return Find(places);
#endif
}

AssetsFolder AssetsFolder::Find(const Places& places) {
  AssetsFolder folder;
  // A set variable is final: a bad value is reported, and no other place is tried.
  if (!places.fromEnvironment.empty()) {
    // an absolute value stands as it is
    folder.path_ = (places.workingDirectory / places.fromEnvironment).lexically_normal();
    folder.how_ = "from $POP_ASSETS_DIR";
    folder.found_ = IsFolder(folder.path_);
    if (!folder.found_) folder.how_ += ", which is not a folder";
    return folder;
  }
  std::vector<std::pair<std::filesystem::path, std::string>> candidates{
      {places.workingDirectory / "assets", "in the working directory"}};
  if (!places.executableFolder.empty()) {
    std::filesystem::path folder = places.executableFolder;
    candidates.emplace_back(folder / "assets", "beside the executable");
    // A root such as "/" has no relative part, which ends the climb early. From
    // /p/build/tools/levelgen the steps give /p/build/tools, /p/build and /p.
    for (int up = 1; up <= kLevelsAbove && folder.has_relative_path(); ++up) {
      folder = folder.parent_path();
      candidates.emplace_back(folder / "assets", std::to_string(up) + (up == 1 ? " level" : " levels") +
                                                     " above the executable");
    }
  }
  for (const auto& [path, how] : candidates) {
    if (!IsFolder(path)) continue;
    folder.path_ = path.lexically_normal();
    folder.how_ = how;
    folder.found_ = true;
    return folder;
  }
  folder.path_ = candidates.front().first;
  folder.how_ = "not found in the working directory, beside the executable or up to " + std::to_string(kLevelsAbove) +
                " levels above it; set POP_ASSETS_DIR to the folder";
  return folder;
}

std::filesystem::path AssetsFolder::ExecutableFolder() {
  std::error_code error;
  // This link exists on Linux; where it cannot be read, the empty result drops the candidates
  // beside and above the executable.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::string AssetsFolder::Describe() const {
  return (found_ ? "assets: " : "assets: no assets folder: ") + path_.string() + " (" + how_ + ")";
}

}  // namespace engine
