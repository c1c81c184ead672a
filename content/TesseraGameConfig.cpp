/*
 * Moves settings between JSON and the config's integer fields through one table of names, member
 * pointers and ranges. Reading, writing and lookup all walk that table, so a key added there needs
 * no further code in them. The Checked getters test a value against its key's range before casting
 * it to an enum, and throw when it does not fit.
 */
#include "content/TesseraGameConfig.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Config = TesseraGameConfig;

// Counts are how many times something happens, so they cannot be negative.
constexpr int kCountMax = INT_MAX;

// The size must equal the number of entries: a larger one would leave unnamed keys at the end,
// which each loop over the table would visit.
const std::array<Config::Key, 17> kKeys{{
    {"levelRewardVersion", &Config::levelRewardVersion, 1, 5},
    {"isEnablePuzzleBonus", &Config::isEnablePuzzleBonus},
    {"isEnableHallFame", &Config::isEnableHallFame},
    {"stressType", &Config::stressType, 1, 2},
    {"isFreeBonusLevel", &Config::isFreeBonusLevel},
    {"isPopItEndless", &Config::isPopItEndless},
    {"countUpdatePopIt", &Config::countUpdatePopIt, 0, kCountMax},
    {"countRotateSimple", &Config::countRotateSimple, 0, kCountMax},
    {"levelGenerateType", &Config::levelGenerateType, 1, 2},
    {"isEnableSaveSimple", &Config::isEnableSaveSimple},
    {"isFreeSaveSimple", &Config::isFreeSaveSimple},
    {"isCleanScreenMode", &Config::isCleanScreenMode},
    {"isButtonProgressRankLeft", &Config::isButtonProgressRankLeft},
    {"isButtonProgressRankSimpleLeft", &Config::isButtonProgressRankSimpleLeft},
    {"isButtonProgressRankSimpleRight", &Config::isButtonProgressRankSimpleRight},
    {"isButtonShopLeft", &Config::isButtonShopLeft},
    {"isButtonSimpleCollectionRight", &Config::isButtonSimpleCollectionRight},
}};

}  // namespace

std::string OutOfRangeMessage(std::string_view parameter, long long value) {
  return std::string(parameter) + " is out of range: " + std::to_string(value);
}

std::span<const TesseraGameConfig::Key> TesseraGameConfig::Keys() { return kKeys; }

const TesseraGameConfig::Key* TesseraGameConfig::FindKey(std::string_view name) {
  for (const Key& key : kKeys)
    if (name == key.name) return &key;
  return nullptr;
}

TesseraGameConfig TesseraGameConfig::FromJson(const nlohmann::json& gameSettings) {
  if (!gameSettings.is_object()) throw std::invalid_argument("game_settings must be a JSON object");
  TesseraGameConfig config;
  for (const Key& key : kKeys) {
    auto it = gameSettings.find(key.name);
    // A key missing from the JSON leaves the field at its default, so a partial object is
    // accepted; names outside the table are ignored.
    if (it == gameSettings.end()) continue;
    // The value is compared as a 64-bit number, so 3000000000 is refused here instead of being
    // narrowed to a wrong int below. A 2.0 is refused too, because the JSON library holds it as a
    // float.
    if (!it->is_number_integer() || it->get<long long>() < INT_MIN || it->get<long long>() > INT_MAX)
      throw std::invalid_argument(std::string(key.name) + " must be a 32-bit integer, not " + it->dump());
    config.Set(key, it->get<int>());
  }
  return config;
}

nlohmann::json TesseraGameConfig::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (const Key& key : kKeys) json[key.name] = Get(key);
  return json;
}

int TesseraGameConfig::Checked(const char* keyName) const {
  // The result is dereferenced unchecked, so the name must be one from the table, as the literals
  // passed below are.
  const Key& key = *FindKey(keyName);
  const int value = Get(key);
  if (!key.IsValid(value)) throw std::out_of_range(OutOfRangeMessage(key.name, value));
  return value;
}

::TypeVersion TesseraGameConfig::CheckedTypeVersion() const {
  // The cast would take whatever int it is given, so the check runs first: a value of 6 throws
  // "levelRewardVersion is out of range: 6".
  return static_cast<::TypeVersion>(Checked("levelRewardVersion"));
}

::TypeStress TesseraGameConfig::CheckedTypeStress() const {
  return static_cast<::TypeStress>(Checked("stressType"));
}

TypeLevelGenerate TesseraGameConfig::CheckedTypeLevelGeneration() const {
  return static_cast<TypeLevelGenerate>(Checked("levelGenerateType"));
}
