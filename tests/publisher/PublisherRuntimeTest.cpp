/*
 * Exercises the start of the publisher runtime from Start to IsReady, together with the remote
 * settings, consent and analytics that depend on it. The remote tests talk to a loopback server
 * and tell the layers apart by value: 7 from the override, 4 from the server, 11 from the cache.
 * Frames are stepped by hand and real time moves only when a test advances it, so the timeout can
 * be checked without waiting.
 */
#include "publisher/PublisherRuntime.h"

#include <chrono>

#include <gmock/gmock.h>

#include "content/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class RemoteSettingsTest : public PublisherFixture {
 protected:
  PublisherOptions Options() {
    PublisherOptions options;
    options.remoteUrl = server_.Url("/settings");
    // Two overrides make up the local layer: remote documents or the cache replace
    // countRotateSimple, while stressType is left alone to show that untouched keys survive.
    options.settings.overrides = {"countRotateSimple=7", "stressType=2"};
    return options;
  }
  void StartAndFetch() { PublisherFixture::StartAndFetch(Options()); }
  std::filesystem::path Cache() const { return data_ / RemoteSettings::kCacheFileName; }

  test_support::LoopbackHttpServer server_;
};

TEST_F(RemoteSettingsTest, TheRemoteDocumentIsTheLastLayerAndIsCached) {
  const std::string document = Settings({{"countRotateSimple", 4}, {"isEnableHallFame", 1}});
  server_.Respond("/settings", 200, document);
  StartAndFetch();
  EXPECT_EQ(TesseraSdk::GetGameSettings().countRotateSimple, 4);
  EXPECT_EQ(TesseraSdk::GetGameSettings().stressType, 2);
  EXPECT_TRUE(TesseraSdk::GetGameSettings().IsEnableHallFame());
  EXPECT_EQ(server_.Requests().at(0).method, "GET");
  std::ifstream cached(Cache());
  // The cache must hold the answer exactly as it was received, not a rewritten form of it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), document);
  EXPECT_FALSE(Runtime().Remote()->UsedCache());
}

// One bad answer from the server, with the text the log must contain for it.
struct FailureCase {
  const char* name;
  int status;
  const char* body;
  const char* logged;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RemoteFailures : public RemoteSettingsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteFailures, TheLastGoodCopyStandsIn) {
  Write(Cache(), Settings({{"countRotateSimple", 11}}));
  server_.Respond("/settings", GetParam().status, GetParam().body);
  engine::LogCapture log;
  StartAndFetch();
  EXPECT_EQ(TesseraSdk::GetGameSettings().countRotateSimple, 11);
  EXPECT_TRUE(Runtime().Remote()->UsedCache());
  EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().logged;
  std::ifstream cached(Cache());
  // The bad answer must not overwrite the cache, or the next run would have no good copy to fall
  // back on.
  EXPECT_EQ(json::parse(cached)["game_settings"]["countRotateSimple"], 11);
}

// The cases cover a bad status, malformed text and valid JSON without the settings object. In
// NotJson the second line has two spaces, the quoted key in columns 3 to 14, a colon and a space,
// so the stray brace is at 2:17.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteFailures,
    testing::Values(FailureCase{"NotFound", 404, "", "failed (status 404)"},
                    FailureCase{"NotJson", 200, "{\"game_settings\": {\n  \"stressType\": }", "/settings:2:17: not valid JSON"},
                    FailureCase{"NoSettingsObject", 200, "{\"settings\": {}}", "holds no \"game_settings\" object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, ASilentServerTimesOutAfterFiveSecondsOfRealTimeWhateverTheFramesDo) {
  server_.NeverAnswer("/settings");
  ASSERT_TRUE(TesseraSdk::Start(Options()).ok);
  engine_.StepFrames(3);
  // The request must have reached the server before the clock is moved, so that the wait being
  // timed is really under way.
  ASSERT_TRUE(server_.WaitForRequests(1, 10s));
  engine::LogCapture log;
  engine_.StepFrames(1200);  // 20 s of frames in no real time, as a headless run may
  // 4.9 s is just short of the limit and the further 0.1 s reaches it; the 1200 frames before
  // count for nothing.
  real_.Advance(4.9);
  engine_.Step();
  EXPECT_FALSE(TesseraSdk::IsReady());
  EXPECT_FLOAT_EQ(TesseraSdk::ReadyProgress(), 0.75f);
  EXPECT_FALSE(log.Contains("timed out"));
  // Tells whoever drives the frames that stepping faster will not help; it must turn false again
  // once the wait is over.
  EXPECT_TRUE(engine_.IsWaitingOnRealTime());
  real_.Advance(0.1);
  engine_.Step();
  EXPECT_TRUE(TesseraSdk::IsReady());
  EXPECT_FALSE(engine_.IsWaitingOnRealTime());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "timed out after 5 s"));
  EXPECT_TRUE(log.Contains("no cached copy"));
  // With neither an answer nor a cached copy, the override still holds.
  EXPECT_EQ(TesseraSdk::GetGameSettings().countRotateSimple, 7);
}

class PublisherRuntimeTest : public PublisherFixture {};

TEST_F(PublisherRuntimeTest, ReadinessFollowsTheStartUpSteps) {
  EXPECT_FALSE(TesseraSdk::IsReady());
  EXPECT_FLOAT_EQ(TesseraSdk::ReadyProgress(), 0);
  ASSERT_TRUE(TesseraSdk::Start({}).ok);
  float last = TesseraSdk::ReadyProgress();
  EXPECT_GT(last, 0);
  int frames = 0;
  // The cap of 10 frames ends the test if readiness never comes. Progress must rise on every
  // frame, not merely hold its value.
  while (!TesseraSdk::IsReady() && frames < 10) {
    engine_.Step();
    EXPECT_GT(TesseraSdk::ReadyProgress(), last);
    last = TesseraSdk::ReadyProgress();
    ++frames;
  }
  EXPECT_TRUE(TesseraSdk::IsReady());
  EXPECT_FLOAT_EQ(TesseraSdk::ReadyProgress(), 1);
  // The start-up steps are spread over several frames, so a caller cannot count on being ready
  // after one step.
  EXPECT_GT(frames, 1);
  // A second start is refused once the runtime has started.
  EXPECT_FALSE(TesseraSdk::Start({}).ok);
}

TEST_F(PublisherRuntimeTest, AGivenFileThatIsNotJsonFailsTheStart) {
  PublisherOptions options;
  options.settings.settingsFile = data_ / "mine.json";
  // The key fills columns 2 to 16, followed by a colon, a space and the bracket in column 19, so
  // the wrong brace is reported at 1:20.
  Write(options.settings.settingsFile, "{\"game_settings\": [}");
  engine::LogCapture log;
  const PublisherStart start = TesseraSdk::Start(options);
  EXPECT_FALSE(start.ok);
  EXPECT_THAT(start.error, testing::HasSubstr("mine.json:1:20: not valid JSON"));
  EXPECT_FALSE(Runtime().IsStarted());
}

TEST_F(PublisherRuntimeTest, TheGameReadsTheSdkSettingsThroughItsSettingsFace) {
  PublisherOptions options;
  options.settings.overrides = {"levelRewardVersion=4"};
  StartReady(options);
  // The addresses are compared: the game reads the SDK's own settings object, not a copy that
  // could fall behind.
  EXPECT_EQ(&GameSettings::Current(), &TesseraSdk::GetGameSettings());
  EXPECT_TRUE(GameSettings::Current().IsWithCurrencyVersion());
}

TEST_F(PublisherRuntimeTest, AnalyticsCallsAreAppendedOnePerLine) {
  TesseraSdk::ReportLevelStarted(2);  // before the file is opened: kept until it is
  engine::LogCapture log;
  StartReady();
  TesseraSdk::ReportLevelStarted(3);
  TesseraSdk::ReportLevelCompleted(3, 0);
  TesseraSdk::ReportEvent("some_event", 5);
  TesseraSdk::ReportEvent("other_event", std::string("True"));
  // The call made before the start comes first, and numbers and strings keep their JSON types.
  const std::vector<json> expected = {
      {{"call", "ReportLevelStarted"}, {"level", 2}},
      {{"call", "ReportLevelStarted"}, {"level", 3}},
      {{"call", "ReportLevelCompleted"}, {"level", 3}, {"score", 0}},
      {{"call", "ReportEvent"}, {"name", "some_event"}, {"value", 5}},
      {{"call", "ReportEvent"}, {"name", "other_event"}, {"value", "True"}},
  };
  EXPECT_EQ(AnalyticsLines(), expected);
  EXPECT_TRUE(log.Contains(R"(Analytics: {"call":"ReportEvent","name":"some_event","value":5})"));
}

TEST_F(PublisherRuntimeTest, ConsentWithdrawnIsRememberedAcrossRuns) {
  StartReady();
  // With nothing stored, consent counts as given.
  EXPECT_TRUE(Runtime().HasConsent());
  engine::LogCapture log;
  TesseraSdk::WithdrawConsent();
  TesseraSdk::OpenRatingPrompt();
  EXPECT_FALSE(Runtime().HasConsent());
  EXPECT_EQ(Runtime().RatingPromptsShown(), 1);
  EXPECT_TRUE(log.Contains("consent withdrawn"));
  EXPECT_TRUE(log.Contains("rating prompt shown"));
  engine_.Step();
  // The key records the withdrawal, so 1 means no consent; the next test starts from that stored
  // value.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PublisherRuntime::kConsentKey), 1);
}

TEST_F(PublisherRuntimeTest, ConsentIsReadFromThePreferencesAtStartUp) {
  engine::PlayerPrefs::SetInt(PublisherRuntime::kConsentKey, 1);
  StartReady();
  EXPECT_FALSE(Runtime().HasConsent());
}

}  // namespace
