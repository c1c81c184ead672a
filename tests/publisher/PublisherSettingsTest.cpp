/*
 * Checks how the settings layers are merged and which mistakes stop the start. Load runs the data
 * folder file, the given file and the overrides over the shipped defaults, later ones winning.
 * Unreadable or malformed input that was named explicitly fails the load, while a broken data
 * folder file is only logged. An invalid value in a layer falls back to the shipped default, but
 * the shipped defaults themselves must be complete and valid.
 */
#include "publisher/PublisherSettings.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

class PublisherSettingsTest : public PublisherFixture {
 protected:
  // The given file joins in only when a test has set settingsFile_; the data folder is always
  // searched, though it starts out empty.
  SettingsLoad Load(std::vector<std::string> overrides = {}) {
    SettingsLayers layers;
    layers.dataFolder = data_;
    layers.settingsFile = settingsFile_;
    layers.overrides = std::move(overrides);
    return PublisherSettings::Load(layers);
  }
  std::filesystem::path settingsFile_;
};

TEST_F(PublisherSettingsTest, TheShippedDefaultsAreAllValid) {
  const SettingsLoad load = Load();
  ASSERT_TRUE(load.ok) << load.error;
  // With no layer on top, the merged settings must equal the shipped ones.
  EXPECT_EQ(load.config, load.defaults);
  for (const auto& key : TesseraGameConfig::Keys()) EXPECT_TRUE(key.IsValid(load.defaults.Get(key))) << key.name;
  // The checked getters throw on a value outside their type, so the defaults must pass them as
  // well.
  EXPECT_NO_THROW(load.config.CheckedTypeVersion());
  EXPECT_NO_THROW(load.config.CheckedTypeStress());
  EXPECT_NO_THROW(load.config.CheckedTypeLevelGeneration());
}

TEST_F(PublisherSettingsTest, LaterLayersWin) {
  Write(data_ / "game_settings.json", Settings({{"levelRewardVersion", 3}, {"stressType", 2}, {"isPopItEndless", 1}}));
  settingsFile_ = data_ / "given.json";
  Write(settingsFile_, Settings({{"levelRewardVersion", 4}, {"countUpdatePopIt", 9}}));
  // levelRewardVersion goes from 3 in the data folder to 4 in the given file to 5 in the override.
  // countUpdatePopIt is overridden twice, and the later 6 beats the 5.
  const SettingsLoad load = Load({"countUpdatePopIt=5", "levelRewardVersion=5", "countUpdatePopIt=6"});
  ASSERT_TRUE(load.ok) << load.error;
  EXPECT_EQ(load.config.levelRewardVersion, 5);
  EXPECT_EQ(load.config.stressType, 2);
  EXPECT_EQ(load.config.isPopItEndless, 1);
  EXPECT_EQ(load.config.countUpdatePopIt, 6);
  // A key that no layer mentions keeps its shipped value.
  EXPECT_EQ(load.config.levelGenerateType, load.defaults.levelGenerateType);
}

TEST_F(PublisherSettingsTest, AGivenFileThatIsNotJsonStopsStartUpWithLineAndColumn) {
  settingsFile_ = data_ / "given.json";
  Write(settingsFile_, "{\n  \"game_settings\": {\n    \"stressType\": 2,\n  }\n}\n");
  engine::LogCapture log;
  const SettingsLoad load = Load();
  EXPECT_FALSE(load.ok);
  EXPECT_THAT(load.error, HasSubstr(settingsFile_.string() + ":4:3: not valid JSON"));
}

TEST_F(PublisherSettingsTest, GivenFilesThatCannotServeStopStartUp) {
  const struct {
    const char* text;
    // An empty file fails as JSON at its very first position; the second text is valid JSON but
    // lacks the object that holds the settings.
    const char* error;
  } cases[] = {{"", ":1:1: not valid JSON"}, {R"({"stressType": 2})", "holds no \"game_settings\" object"}};
  settingsFile_ = data_ / "given.json";
  for (const auto& c : cases) {
    Write(settingsFile_, c.text);
    const SettingsLoad load = Load();
    EXPECT_FALSE(load.ok);
    EXPECT_THAT(load.error, HasSubstr(c.error));
  }
  settingsFile_ = data_ / "missing.json";
  EXPECT_THAT(Load().error, HasSubstr("missing.json: cannot be read"));
}

TEST_F(PublisherSettingsTest, ABrokenDataFolderFileIsLoggedAndIgnored) {
  // The colon is missing after the key, which ends in column 31, so the parser stops at the 2 in
  // column 33.
  Write(data_ / "game_settings.json", "{\"game_settings\": {\"stressType\" 2}}");
  engine::LogCapture log;
  const SettingsLoad load = Load({"isEnableHallFame=1"});
  ASSERT_TRUE(load.ok);
  EXPECT_EQ(load.config.stressType, load.defaults.stressType);
  // Only the broken file is dropped; the override after it still applies.
  EXPECT_EQ(load.config.isEnableHallFame, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (data_ / "game_settings.json").string() + ":1:33: not valid JSON"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the file is ignored"));
}

TEST_F(PublisherSettingsTest, InvalidValuesFallBackToTheShippedDefaultOfTheirKey) {
  // These values are valid, yet they must not come back when a later layer gives a bad one: the 9
  // for levelRewardVersion leads to the shipped default, not to the 4 set here.
  Write(data_ / "game_settings.json", Settings({{"levelRewardVersion", 4}, {"stressType", 1}}));
  settingsFile_ = data_ / "given.json";
  Write(settingsFile_, Settings({{"levelRewardVersion", 9}, {"countRotateSimple", "three"}, {"bogus", 1}}));
  engine::LogCapture log;
  const SettingsLoad load = Load({"stressType=3", "levelGenerateType=0"});
  ASSERT_TRUE(load.ok) << load.error;
  EXPECT_EQ(load.config.levelRewardVersion, load.defaults.levelRewardVersion);
  EXPECT_EQ(load.config.countRotateSimple, load.defaults.countRotateSimple);
  EXPECT_EQ(load.config.stressType, load.defaults.stressType);
  EXPECT_EQ(load.config.levelGenerateType, load.defaults.levelGenerateType);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "levelRewardVersion has the invalid value 9"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "countRotateSimple has the invalid value \"three\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stressType has the invalid value 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "levelGenerateType has the invalid value 0"));
  // An unknown key in a file is only a warning, whereas the same mistake in an override stops the
  // start.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the unknown key bogus is ignored"));
}

// Overrides must be key=value with a known key and a whole number. The twenty nines are all digits
// but exceed 64 bits, so they are refused rather than wrapped or cut.
TEST_F(PublisherSettingsTest, MalformedOverridesStopStartUp) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {{"stressType", "not of the form key=value"},
               {"stressTipe=1", "unknown key 'stressTipe'"},
               {"stressType=", "not an integer"},
               {"stressType=1.5", "not an integer"},
               {"stressType=99999999999999999999", "not an integer"}};
  for (const auto& c : cases) {
    const SettingsLoad load = Load({c.text});
    EXPECT_FALSE(load.ok) << c.text;
    EXPECT_THAT(load.error, HasSubstr(c.error)) << c.text;
  }
}

TEST_F(PublisherSettingsTest, ShippedDefaultsMustGiveEveryKeyAValidValue) {
  json settings = TesseraGameConfig().ToJson();
  // Builds a complete valid document without knowing the real defaults: each key gets 1 if it
  // accepts that, otherwise 0.
  for (const auto& key : TesseraGameConfig::Keys()) settings[key.name] = key.IsValid(1) ? 1 : 0;
  SettingsLayers layers;
  layers.shippedDefaults = data_ / "shipped.json";
  Write(layers.shippedDefaults, Settings(settings));
  EXPECT_TRUE(PublisherSettings::Load(layers).ok);
  // The file is then spoiled in two ways, first with an invalid value and then with the key gone.
  // Both are errors here, as there is no further default to fall back on.
  settings["stressType"] = 7;
  Write(layers.shippedDefaults, Settings(settings));
  EXPECT_THAT(PublisherSettings::Load(layers).error, HasSubstr("stressType has the invalid value 7"));
  settings.erase("stressType");
  Write(layers.shippedDefaults, Settings(settings));
  EXPECT_THAT(PublisherSettings::Load(layers).error, HasSubstr("stressType is missing"));
}

}  // namespace
