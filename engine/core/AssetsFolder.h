#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the assets folder of the game and its tools is: $POP_ASSETS_DIR when it is set, else the first
// folder named "assets" in the working directory, beside the executable, or up to three levels above
// the executable's folder (build/pop-puzzle started from inside build/, build/tools/levelgen/levelgen).
class AssetsFolder {
 public:
  struct Places {
    std::filesystem::path workingDirectory;
    std::filesystem::path executableFolder;  // empty when unknown
    std::string fromEnvironment;             // $POP_ASSETS_DIR, empty when unset
  };

  static AssetsFolder Find();
  static AssetsFolder Find(const Places& places);
  // The folder of the running program, empty when the system does not tell.
  static std::filesystem::path ExecutableFolder();

  bool Found() const { return found_; }
  // The folder, absolute; when none was found, "assets" in the working directory. Empty on Android,
  // whose assets are read from the package by relative paths.
  const std::filesystem::path& Path() const { return path_; }
  // One line for the log: which folder is used and why, or where none was found.
  std::string Describe() const;

 private:
  std::filesystem::path path_;
  std::string how_;
  bool found_ = false;
};

}  // namespace engine
