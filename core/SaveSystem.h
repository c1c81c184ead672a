#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/serial/BinarySerializer.h"

namespace Vantorel::Core {

// Whole objects kept as binary files "<persistent-data folder>/<name>.vantorel".
template <class T>
class SaveSystem {
 public:
  static constexpr const char* Format = ".vantorel";

  static std::string PathOf(const std::string& name) {
    return engine::Application::PersistentDataPath() + "/" + name + Format;
  }

  // Replaces any earlier file of that name; the write goes through a temporary file, so a crash
  // leaves the old save or the new one, never half of one.
  static void SaveData(const T& data, const std::string& name) {
    engine::BinarySerializer::WriteFile(PathOf(name), data);
  }

  // Absent when there is no such file or it holds an object of another type. A file that cannot be
  // read as an object raises the serializer's error to the caller.
  static std::optional<T> LoadData(const std::string& name) {
    const std::string path = PathOf(name);
    if (!std::filesystem::exists(path)) {
      engine::Log::Error("!!!!!!!!!!! no file found by path: " + path + " !!!!!!!!!!!!!!!!");
      return std::nullopt;
    }
    return engine::BinarySerializer::ReadFile<T>(path);
  }
};

}  // namespace Vantorel::Core
