#pragma once
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "content/GameConfigTypes.h"

// The remote settings record that the publisher SDK hands to the game. Every field is an integer
// under its JSON key of the "game_settings" object; an absent key keeps 0. The game reads it afresh
// for every decision and never writes it.
class TesseraGameConfig {
 public:
  // One JSON key: its field and the values it may take (flags take any integer).
  struct Key {
    const char* name;
    int TesseraGameConfig::*field;
    int min = INT_MIN;
    int max = INT_MAX;
    bool IsValid(int value) const { return value >= min && value <= max; }
  };

  int levelRewardVersion = 0;
  int isEnablePuzzleBonus = 0;
  int isEnableHallFame = 0;
  int stressType = 0;
  int isFreeBonusLevel = 0;
  int isPopItEndless = 0;
  int countUpdatePopIt = 0;
  int countRotateSimple = 0;
  int levelGenerateType = 0;
  int isEnableSaveSimple = 0;
  int isFreeSaveSimple = 0;
  int isCleanScreenMode = 0;
  int isButtonProgressRankLeft = 0;
  int isButtonProgressRankSimpleLeft = 0;
  int isButtonProgressRankSimpleRight = 0;
  int isButtonShopLeft = 0;
  int isButtonSimpleCollectionRight = 0;

  static std::span<const Key> Keys();
  static const Key* FindKey(std::string_view name);

  // Reads the keys present in the "game_settings" object; keys it does not know are left alone.
  // Throws std::invalid_argument naming the key when a value is not a 32-bit integer (no range check:
  // the operations that branch on a value reject it).
  static TesseraGameConfig FromJson(const nlohmann::json& gameSettings);
  nlohmann::json ToJson() const;

  int Get(const Key& key) const { return this->*key.field; }
  void Set(const Key& key, int value) { this->*key.field = value; }

  // The typed views give the raw integer as the enumeration, in range or not.
  ::TypeVersion TypeVersion() const { return static_cast<::TypeVersion>(levelRewardVersion); }
  ::TypeStress TypeStress() const { return static_cast<::TypeStress>(stressType); }
  TypeLevelGenerate TypeLevelGeneration() const { return static_cast<TypeLevelGenerate>(levelGenerateType); }

  // For the operations that branch on a value: std::out_of_range naming the key when it is invalid.
  ::TypeVersion CheckedTypeVersion() const;
  ::TypeStress CheckedTypeStress() const;
  TypeLevelGenerate CheckedTypeLevelGeneration() const;

  bool IsWithCurrencyVersion() const { return levelRewardVersion == 2 || levelRewardVersion == 4; }
  bool IsWithoutCurrencyVersion() const { return levelRewardVersion == 3 || levelRewardVersion == 5; }

  bool IsEnablePuzzleBonus() const { return isEnablePuzzleBonus != 0; }
  bool IsEnableHallFame() const { return isEnableHallFame != 0; }
  bool IsFreeBonusLevel() const { return isFreeBonusLevel != 0; }
  bool IsPopItEndless() const { return isPopItEndless != 0; }
  bool IsEnableSaveSimple() const { return isEnableSaveSimple != 0; }
  bool IsFreeSaveSimple() const { return isFreeSaveSimple != 0; }
  bool IsCleanScreenMode() const { return isCleanScreenMode != 0; }
  bool IsButtonProgressRankLeft() const { return isButtonProgressRankLeft != 0; }
  bool IsButtonProgressRankSimpleLeft() const { return isButtonProgressRankSimpleLeft != 0; }
  bool IsButtonProgressRankSimpleRight() const { return isButtonProgressRankSimpleRight != 0; }
  bool IsButtonShopLeft() const { return isButtonShopLeft != 0; }
  bool IsButtonSimpleCollectionRight() const { return isButtonSimpleCollectionRight != 0; }

  friend bool operator==(const TesseraGameConfig&, const TesseraGameConfig&) = default;

 private:
  int Checked(const char* keyName) const;
};

// The message of an out-of-range rejection: "<parameter> is out of range: <value>".
std::string OutOfRangeMessage(std::string_view parameter, long long value);
