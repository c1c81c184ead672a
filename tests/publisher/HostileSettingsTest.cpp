/*
 * Feeds each malformed document to every place settings can come from: a given file, the data
 * folder, the remote answer and its cached copy. Only the given file may stop the start; the other
 * sources must log the position and leave the remaining layers in force. The numbers show which
 * layer won: 7 comes from the override and 11 from a good cached copy. A separate test checks that
 * oversized keys and values are cut in the log.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "publisher/PublisherSettings.h"
#include "tests/engine/core/HostileJson.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using engine::test::HostileJson;

// Hostile settings never crash: given on the command line they stop the start with the file and the
// position; found in the data folder, the remote answer or its cached copy they are logged and the
// game plays on with the other layers.
class HostileSettings : public PublisherFixture, public testing::WithParamInterface<HostileJson> {
 protected:
  // An error line naming the position, short enough for a log.
  bool LoggedError(const engine::LogCapture& log, const std::string& source) const {
    // The source and the position are joined as in the message itself, which reads like
    // given.json:4:3: not valid JSON.
    const std::string where = source + ":" + GetParam().where + " not valid JSON";
    // The size limit is part of the match: a line that names the right position but echoes a huge
    // document does not count.
    for (const engine::LogLine& line : log.Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(where) != std::string::npos && line.text.size() < 500)
        return true;
    return false;
  }
  void StartAndFetch(const std::string& url) {
    PublisherOptions options;
    options.remoteUrl = url;
    options.settings.overrides = {"countRotateSimple=7"};
    PublisherFixture::StartAndFetch(options);
  }
  std::filesystem::path Cache() const { return data_ / RemoteSettings::kCacheFileName; }

  test_support::LoopbackHttpServer server_;
};

TEST_P(HostileSettings, AGivenFileStopsTheStartNamingThePosition) {
  SettingsLayers layers;
  layers.settingsFile = data_ / "given.json";
  Write(layers.settingsFile, GetParam().text);
  const SettingsLoad load = PublisherSettings::Load(layers);
  EXPECT_FALSE(load.ok);
  EXPECT_THAT(load.error, testing::HasSubstr(layers.settingsFile.string() + ":" + GetParam().where + " not valid JSON"));
  EXPECT_LT(load.error.size(), 500u);
}

TEST_P(HostileSettings, ADataFolderFileIsIgnored) {
  SettingsLayers layers;
  layers.dataFolder = data_;
  const std::filesystem::path file = data_ / PublisherSettings::kFileName;
  Write(file, GetParam().text);
  engine::LogCapture log;
  const SettingsLoad load = PublisherSettings::Load(layers);
  ASSERT_TRUE(load.ok) << load.error;
  // No other layer is set here, so ignoring the file must leave exactly the shipped defaults.
  EXPECT_EQ(load.config, load.defaults);
  EXPECT_TRUE(LoggedError(log, file.string()));
}

TEST_P(HostileSettings, ARemoteAnswerLeavesTheCachedCopyInPlace) {
  // The good copy is written before the start, so that 11 in the result can only come from the
  // cache and not from the override's 7.
  Write(Cache(), Settings({{"countRotateSimple", 11}}));
  server_.Respond("/settings", 200, GetParam().text);
  engine::LogCapture log;
  StartAndFetch(server_.Url("/settings"));
  EXPECT_EQ(TesseraSdk::GetGameSettings().countRotateSimple, 11);
  EXPECT_TRUE(LoggedError(log, server_.Url("/settings")));
}

TEST_P(HostileSettings, ACachedCopyIsIgnored) {
  Write(Cache(), GetParam().text);
  // The 404 sends the runtime to its cached copy, which is malformed too, so the override's 7 is
  // what remains.
  server_.Respond("/settings", 404);
  engine::LogCapture log;
  StartAndFetch(server_.Url("/settings"));
  EXPECT_EQ(TesseraSdk::GetGameSettings().countRotateSimple, 7);
  EXPECT_FALSE(Runtime().Remote()->UsedCache());
  EXPECT_TRUE(LoggedError(log, Cache().string()));
}

// Every shape runs through each of the parameterised tests above and lends its name to the test,
// so names must be unique and made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Publisher, HostileSettings, testing::ValuesIn(engine::test::HostileJsonShapes()),
                         [](const auto& info) { return info.param.name; });

TEST(HostileSettingsEcho, ValuesEchoedIntoTheLogAreCut) {
  engine::Engine engine;
  TesseraGameConfig defaults, config;
  // Both an invalid value and an unknown key of 100000 characters are given, as each is echoed by
  // a warning of its own.
  const nlohmann::json document = {{"game_settings", {{"stressType", std::string(100000, 'x')},
                                                      {std::string(100000, 'k'), 1}}}};
  engine::LogCapture log;
  ASSERT_TRUE(PublisherSettings::Apply(document, "doc", defaults, config));
  // Without this check the loop below would pass on an empty log.
  ASSERT_FALSE(log.Lines().empty());
  for (const engine::LogLine& line : log.Lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 400);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stressType has the invalid value \"xxx"));
}

}  // namespace
