/*
 * Checks how TesseraGameConfig is filled from JSON and how its integers are then read as switches
 * and types. Refusal is tested at two points: FromJson throws for a value of the wrong type, and
 * the Checked calls throw for a number outside its range. Both errors must name the key. The plain
 * getters are tested as well, and they pass unknown numbers through without throwing.
 */
#include "content/TesseraGameConfig.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// A version number with the answers expected from the two currency tests; both false means that
// the version is neither.
struct VersionCase {
  int version;
  bool withCurrency;
  bool withoutCurrency;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "version " << c.version; }

// A case's name in a test name: letters, digits and underscores only.
std::string NameOf(std::string text, int value) {
  // A minus sign is not allowed in a test name, so -2 becomes "version_minus_2" and 6 becomes
  // "version_6".
  return text + (value < 0 ? "_minus" : "_") + std::to_string(value < 0 ? -value : value);
}

class VersionTests : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTests, CurrencyTestsFollowTheVersion) {
  TesseraGameConfig config;
  config.levelRewardVersion = GetParam().version;
  EXPECT_EQ(config.IsWithCurrencyVersion(), GetParam().withCurrency);
  EXPECT_EQ(config.IsWithoutCurrencyVersion(), GetParam().withoutCurrency);
  // TypeVersion converts without a range check, so 6 and -2 come back unchanged.
  EXPECT_EQ(static_cast<int>(config.TypeVersion()), GetParam().version);
}

// Version 1 is neither; values outside 1-5 are neither as well.
INSTANTIATE_TEST_SUITE_P(AllVersions, VersionTests,
                         testing::Values(VersionCase{0, false, false}, VersionCase{1, false, false},
                                         VersionCase{2, true, false}, VersionCase{3, false, true},
                                         VersionCase{4, true, false}, VersionCase{5, false, true},
                                         VersionCase{6, false, false}, VersionCase{-2, false, false}),
                         [](const auto& info) { return NameOf("version", info.param.version); });

TEST(TesseraGameConfigTest, AbsentKeysReadAsZeroAndUnknownKeysAreIgnored) {
  const auto config = TesseraGameConfig::FromJson(json{{"stressType", 2}, {"someLaterKey", "x"}});
  EXPECT_EQ(config.stressType, 2);
  EXPECT_EQ(config.levelRewardVersion, 0);
  EXPECT_FALSE(config.IsEnableHallFame());
  EXPECT_EQ(config.TypeStress(), TypeStress::BonusWithoutButton);
}

TEST(TesseraGameConfigTest, EveryKeyIsReadIntoItsOwnField) {
  json settings = json::object();
  // Each key gets a different number, 1 for the first, 2 for the second and so on. Two keys bound
  // to the same field would therefore show up as a wrong value.
  int value = 1;
  for (const auto& key : TesseraGameConfig::Keys()) settings[key.name] = value++;
  const auto config = TesseraGameConfig::FromJson(settings);
  value = 1;
  for (const auto& key : TesseraGameConfig::Keys()) EXPECT_EQ(config.Get(key), value++) << key.name;
  // The round trip must give the same object, so ToJson may neither drop a key nor add one.
  EXPECT_EQ(config.ToJson(), settings);
}

TEST(TesseraGameConfigTest, AnyNonZeroFlagIsTrue) {
  for (int flag : {1, 2, -1}) {
    const auto config = TesseraGameConfig::FromJson(
        json{{"isEnableHallFame", flag}, {"isPopItEndless", flag}, {"isButtonSimpleCollectionRight", flag}});
    EXPECT_TRUE(config.IsEnableHallFame()) << flag;
    EXPECT_TRUE(config.IsPopItEndless()) << flag;
    EXPECT_TRUE(config.IsButtonSimpleCollectionRight()) << flag;
    // This flag is not in the JSON, so it must stay false while the three others are set.
    EXPECT_FALSE(config.IsCleanScreenMode()) << flag;
  }
}

TEST(TesseraGameConfigTest, ValuesThatAreNotIntegersAreRefusedByKey) {
  // A string, a fraction, a boolean and an array are of the wrong type. 4294967296 is a whole
  // number but is 2 to the power 32, too large for a 32-bit int; cut down to 32 bits it would
  // silently become 0.
  for (const json& bad : {json("2"), json(1.5), json(true), json(4294967296LL), json::array()}) {
    try {
      TesseraGameConfig::FromJson(json{{"countRotateSimple", bad}});
      // Records the failure and goes on, so the remaining values are still tried.
      ADD_FAILURE() << bad.dump();
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr("countRotateSimple"));
    }
  }
  // The top level has to be an object; even an empty array is refused.
  EXPECT_THROW(TesseraGameConfig::FromJson(json::array()), std::invalid_argument);
}

struct RangeCase {
  const char* key;
  int value;
  bool valid;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.key << " = " << c.value; }

class CheckedViewTests : public testing::TestWithParam<RangeCase> {};

TEST_P(CheckedViewTests, OutOfRangeValuesAreRejectedNamingTheKey) {
  TesseraGameConfig config;
  // All three checked fields start at a valid 1. Left at 0, the others would throw too, and the
  // error could name a key that the case is not about.
  config.levelRewardVersion = 1;
  config.stressType = 1;
  config.levelGenerateType = 1;
  // Set stores the number without complaint. FindKey gives null for an unknown name and is
  // dereferenced here, so a case must use an existing key.
  config.Set(*TesseraGameConfig::FindKey(GetParam().key), GetParam().value);
  auto checkAll = [&] {
    config.CheckedTypeVersion();
    config.CheckedTypeStress();
    config.CheckedTypeLevelGeneration();
  };
  if (GetParam().valid) {
    EXPECT_NO_THROW(checkAll());
    return;
  }
  try {
    checkAll();
    ADD_FAILURE() << "accepted " << GetParam().value;
  } catch (const std::out_of_range& error) {
    // The whole message is compared, so it must carry both the key and the refused value.
    EXPECT_EQ(error.what(), OutOfRangeMessage(GetParam().key, GetParam().value));
  }
}

// The rows sit on and just past the limits: versions run from 1 to 5, so 0 and 6 fail, and the
// other two types end at 2, so 3 fails.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CheckedViewTests,
    testing::Values(RangeCase{"levelRewardVersion", 0, false}, RangeCase{"levelRewardVersion", 1, true},
                    RangeCase{"levelRewardVersion", 5, true}, RangeCase{"levelRewardVersion", 6, false},
                    RangeCase{"stressType", 0, false}, RangeCase{"stressType", 2, true},
                    RangeCase{"stressType", 3, false}, RangeCase{"levelGenerateType", 2, true},
                    RangeCase{"levelGenerateType", -1, false}, RangeCase{"levelGenerateType", 3, false}),
    [](const auto& info) { return NameOf(info.param.key, info.param.value); });

TEST(TesseraGameConfigTest, KeysKnowTheirValidRanges) {
  // A flag takes any integer, even -7, while a count starts at 0 and refuses -1.
  EXPECT_TRUE(TesseraGameConfig::FindKey("isEnableHallFame")->IsValid(-7));
  EXPECT_FALSE(TesseraGameConfig::FindKey("countUpdatePopIt")->IsValid(-1));
  EXPECT_TRUE(TesseraGameConfig::FindKey("countUpdatePopIt")->IsValid(0));
  EXPECT_EQ(TesseraGameConfig::FindKey("nope"), nullptr);
  // The number of keys is fixed here, so adding or removing a setting means changing this line.
  EXPECT_EQ(TesseraGameConfig::Keys().size(), 17u);
}

}  // namespace
