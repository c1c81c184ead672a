#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/TesseraGameConfig.h"

// Where the game settings come from, later layers winning over earlier ones. The remote layer,
// which comes last, is fetched by RemoteSettings once the game runs.
struct SettingsLayers {
  std::filesystem::path shippedDefaults;  // every key with a valid value; empty: the shipped asset
  std::filesystem::path dataFolder;       // its game_settings.json is read when present; empty: none
  std::filesystem::path settingsFile;     // given by the player; empty: none
  std::vector<std::string> overrides;     // "key=value", in order
};

struct SettingsLoad {
  bool ok = false;
  std::string error;  // why start-up cannot go on, when not ok
  TesseraGameConfig defaults;
  TesseraGameConfig config;
};

// Loads the game settings from their layers. A broken file in the data folder is logged and
// skipped; a value out of range is logged with its key and falls back to the shipped default of
// that key. What the player gave by hand (a settings file that is not JSON, a malformed override)
// stops start-up instead.
class PublisherSettings {
 public:
  static constexpr const char* kFileName = "game_settings.json";
  static constexpr const char* kObjectKey = "game_settings";

  static SettingsLoad Load(const SettingsLayers& layers);
  static std::filesystem::path ShippedDefaultsPath();

  // Lays the "game_settings" object of a document over config, key by key. False, with nothing
  // applied, when the document holds no such object.
  static bool Apply(const nlohmann::json& document, const std::string& source, const TesseraGameConfig& defaults,
                    TesseraGameConfig& config);
};
