#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// What the fuzz targets share: the input as text, a scratch folder of the process's own, the
// shipped assets, and a quiet log (a fuzzer feeds millions of broken inputs; writing each complaint
// would be most of its time).
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// In memory where the system has /dev/shm: the store syncs to disk at every commit, which on a real
// disk would make its fuzzer a hundred times slower.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    const std::filesystem::path made = base / ("pop-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// $POP_ASSETS_DIR, else the assets of the source tree the fuzzer was built from.
inline std::filesystem::path AssetsRoot() {
  const char* fromEnv = std::getenv("POP_ASSETS_DIR");
  return fromEnv && *fromEnv ? fromEnv : POP_FUZZ_ASSETS_DIR;
}

inline void QuietLog() { engine::Log::SetMinLevel(engine::LogLevel::Off); }

// Removes the scratch folder when the process ends normally.
struct ScratchCleanup {
  ~ScratchCleanup() {
    std::error_code error;
    std::filesystem::remove_all(Scratch(), error);
  }
};

}  // namespace fuzz
