/*
 * Builds the start-up game settings by laying sources over one another. The shipped file fills
 * both the defaults and the working config; the data folder's file, the player's settings file and
 * the key=value overrides then change the config alone. Because the defaults stay as loaded, a bad
 * value in a later layer puts its key back to the shipped number, not to what an earlier layer had
 * set. Errors that stop start-up travel back in the returned SettingsLoad, while the rest are only
 * logged. Apply holds the per-key rules and serves the remote layer too.
 */
#include "publisher/PublisherSettings.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace {

const char* kLogPrefix = "game settings: ";

SettingsLoad Failure(std::string error) {
  SettingsLoad load;
  load.error = std::move(error);
  return load;
}

// Gives null both when the document is not an object and when the key is absent or holds something
// else. The pointer reaches into the document, which must outlive it.
const nlohmann::json* SettingsObject(const nlohmann::json& document) {
  if (!document.is_object()) return nullptr;
  auto it = document.find(PublisherSettings::kObjectKey);
  return it != document.end() && it->is_object() ? &*it : nullptr;
}

// The range is tested in the wide type before narrowing, so with limits of 0 and 10 the number
// 4294967297 is refused instead of being cut down to 1. A value written as 3.0 is refused as well,
// since JSON stores it as a float.
std::optional<int> ValidValue(const TesseraGameConfig::Key& key, const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto wide = value.get<long long>();
  if (wide < key.min || wide > key.max) return std::nullopt;
  return static_cast<int>(wide);
}

// Writes the default instead of leaving the key alone, so an earlier layer's value is lost: with a
// default of 5, a 7 from the data folder and an invalid value in the settings file, the key ends
// at 5.
void FallBack(const TesseraGameConfig::Key& key, const std::string& source, const std::string& value,
              const TesseraGameConfig& defaults, TesseraGameConfig& config) {
  engine::Log::Warning(kLogPrefix + source + ": " + key.name + " has the invalid value " + value +
                       "; the shipped default " + std::to_string(defaults.Get(key)) + " is used");
  config.Set(key, defaults.Get(key));
}

// The shipped file must give every key a valid value: it is what every bad value falls back to.
SettingsLoad LoadShipped(const std::filesystem::path& file) {
  const engine::JsonReader::Result text = engine::JsonReader::ReadFile(file);
  if (!text.ok) return Failure("shipped settings " + text.error);
  const nlohmann::json* object = SettingsObject(text.value);
  if (!object) return Failure(file.string() + ": holds no \"game_settings\" object");
  SettingsLoad load;
  // Walks the known keys, not the names in the file, so that a missing key is noticed. Extra names
  // in the file pass without a message.
  for (const TesseraGameConfig::Key& key : TesseraGameConfig::Keys()) {
    auto it = object->find(key.name);
    if (it == object->end()) return Failure(file.string() + ": " + key.name + " is missing");
    const std::optional<int> value = ValidValue(key, *it);
    if (!value)
      return Failure(file.string() + ": " + key.name + " has the invalid value " + engine::JsonReader::Echo(*it));
    load.defaults.Set(key, *value);
  }
  // The config starts as a copy, so a key that no later layer names keeps its shipped value.
  load.config = load.defaults;
  load.ok = true;
  return load;
}

void ApplyDataFolderFile(const std::filesystem::path& folder, SettingsLoad& load) {
  const std::filesystem::path file = folder / PublisherSettings::kFileName;
  std::error_code error;
  // With an error_code, exists reports a file system error by returning false instead of throwing,
  // so such a folder is passed over like one without the file.
  if (folder.empty() || !std::filesystem::exists(file, error)) return;
  const engine::JsonReader::Result text = engine::JsonReader::ReadFile(file);
  if (!text.ok) {
    engine::Log::Error(kLogPrefix + text.error + "; the file is ignored");
    return;
  }
  if (!PublisherSettings::Apply(text.value, file.string(), load.defaults, load.config))
    engine::Log::Error(kLogPrefix + file.string() + ": holds no \"game_settings\" object; the file is ignored");
}

// Returns the error text that stops start-up, or nothing once the override has been dealt with. An
// integer out of range counts as dealt with: it is logged and the key gets its default.
std::optional<std::string> ApplyOverride(const std::string& text, SettingsLoad& load) {
  // Splits at the first equals sign, so "a=b=c" has the name "a" and the value "b=c".
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return "setting '" + text + "' is not of the form key=value";
  const std::string name = text.substr(0, equals), value = text.substr(equals + 1);
  const TesseraGameConfig::Key* key = TesseraGameConfig::FindKey(name);
  if (!key) return "setting '" + text + "' names the unknown key '" + name + "'";
  long long number = 0;
  const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
  // from_chars stops at the first character it cannot use, so the end pointer has to be checked:
  // "12abc" yields 12 without an error but stops at the "a". A leading space or plus sign is
  // refused, and a number too large for long long comes back as an error.
  if (value.empty() || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size())
    return "setting '" + text + "' has a value that is not an integer";
  const std::optional<int> valid = ValidValue(*key, nlohmann::json(number));
  if (valid)
    load.config.Set(*key, *valid);
  else
    FallBack(*key, "setting '" + text + "'", value, load.defaults, load.config);
  return std::nullopt;
}

}  // namespace

std::filesystem::path PublisherSettings::ShippedDefaultsPath() {
  return engine::Engine::Current().Assets().Root() / "config" / kFileName;
}

bool PublisherSettings::Apply(const nlohmann::json& document, const std::string& source,
                              const TesseraGameConfig& defaults, TesseraGameConfig& config) {
  const nlohmann::json* object = SettingsObject(document);
  if (!object) return false;
  for (const auto& [name, value] : object->items()) {
    const TesseraGameConfig::Key* key = TesseraGameConfig::FindKey(name);
    if (!key) {
      engine::Log::Warning(kLogPrefix + source + ": the unknown key " + engine::JsonReader::Cut(name) + " is ignored");
      continue;
    }
    if (const std::optional<int> valid = ValidValue(*key, value))
      config.Set(*key, *valid);
    else
      FallBack(*key, source, engine::JsonReader::Echo(value), defaults, config);
  }
  return true;
}

SettingsLoad PublisherSettings::Load(const SettingsLayers& layers) {
  SettingsLoad load = LoadShipped(layers.shippedDefaults.empty() ? ShippedDefaultsPath() : layers.shippedDefaults);
  if (!load.ok) return load;
  ApplyDataFolderFile(layers.dataFolder, load);
  if (!layers.settingsFile.empty()) {
    const engine::JsonReader::Result text = engine::JsonReader::ReadFile(layers.settingsFile);
    if (!text.ok) return Failure("settings file " + text.error);
    if (!Apply(text.value, layers.settingsFile.string(), load.defaults, load.config))
      return Failure("settings file " + layers.settingsFile.string() + ": holds no \"game_settings\" object");
  }
  // Of two overrides for the same key the later one wins. The first malformed one abandons the
  // whole load: the result of Failure carries none of the settings gathered so far.
  for (const std::string& text : layers.overrides)
    if (std::optional<std::string> error = ApplyOverride(text, load)) return Failure(*error);
  return load;
}
