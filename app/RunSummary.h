#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

// The JSON written at exit for --summary: how long the run went and where the player stands.
class RunSummary {
 public:
  static nlohmann::json Collect(engine::Engine& engine, double wallSeconds);
  // False, with the reason in the log, when the file cannot be written.
  static bool Write(const std::string& path, const nlohmann::json& summary);
};

}  // namespace app
