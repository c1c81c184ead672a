#pragma once
#include <SDL_rwops.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The one way the game reads a file whole (assets, shipped settings, the data folder's JSON): SDL's
// RWops, which on Android looks a relative path up among the APK's assets and an absolute one on the
// file system. The desktop takes the same road, so the phone's path is the one the tests exercise.
class FileSource {
 public:
  enum class Status { Ok, NotFound, Unreadable };
  struct Contents {
    Status status = Status::NotFound;
    std::string bytes;
    std::string error;  // "<file>: not found" or "<file>: cannot be read (<why>)"; empty when read

    bool Ok() const { return status == Status::Ok; }
  };
  // Lists the files below a package folder (relative paths with '/', in any order); installed by
  // platforms whose package cannot be walked as a folder (Android's APK).
  using PackageLister = std::function<std::vector<std::string>(const std::string& folder)>;

  static Contents Read(const std::filesystem::path& file);
  // True when the file can be opened for reading.
  static bool Exists(const std::filesystem::path& file);
  // An open RWops for a reader that takes one (fonts, sounds), or null with SDL's error set; the
  // caller closes it (or hands it on to a reader that does).
  static SDL_RWops* Open(const std::filesystem::path& file);
  // The files below `folder`, as paths relative to it with '/' separators, sorted; none when it is no
  // folder.
  static std::vector<std::string> List(const std::filesystem::path& folder);

  static void SetPackageLister(PackageLister lister);

 private:
  static PackageLister& Lister();
};

}  // namespace engine
