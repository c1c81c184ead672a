/*
 * Runs the connection probe against a loopback HTTP server with time moved by hand, so that no
 * test depends on an outside network. A check sends a request, the answer arrives over a socket,
 * and a later engine frame takes it in; hence the tests wait for the answer first and step the
 * engine second. One fixture steps frames on the engine's default clocks, the other splits frame
 * time from real time to show which of them time-outs and pauses follow. Both point the static
 * Network settings at their own server in SetUp and reset them in TearDown.
 */
#include "core/Network.h"

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/NetworkService.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"

namespace Vantorel::Core {
namespace {

using namespace std::chrono_literals;

class NetworkTest : public testing::Test {
 protected:
  void SetUp() override { Network::SetSettings({server_.Url("/probe"), 5, false}); }
  void TearDown() override { Network::SetSettings({}); }

  // Lets the loopback answers of every request in flight arrive, then runs one frame to take them in.
  void Settle() {
    // A check answered without a request has a null Request() and is skipped. Waiting comes before
    // the step, since a frame run too early would find no answer to take in.
    for (const auto& check : engine_.Service<NetworkService>().PendingChecks())
      if (auto request = check->Request()) {
        ASSERT_TRUE(request->Wait(10s));
      }
    engine_.Step();
  }
  bool Answer(const std::shared_ptr<NetworkCheck>& check) {
    Settle();
    EXPECT_TRUE(check->IsDone());
    return check->Result();
  }
  void SetReachability(engine::InternetReachability reachability) {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->reachability = reachability;
    engine_.SetAppFacts(std::move(facts));
  }
  void ListenForConnected() {
    connected_ = engine::Subscription<>(Network::OnConnected, [this] { ++raised_; });
  }

  engine::Engine engine_;
  test_support::LoopbackHttpServer server_;
  engine::Subscription<> connected_;
  int raised_ = 0;
};

struct ProbeCase {
  const char* name;
  void (*serve)(test_support::LoopbackHttpServer&);
  bool online;
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class ProbeAnswers : public NetworkTest, public testing::WithParamInterface<ProbeCase> {};

// Redirects are followed, so the last status decides: 301 then 200 is online, 302 then 511 is not.
// A 204 is a success in HTTP terms but still counts as offline.
TEST_P(ProbeAnswers, OnlineOnlyForAFinal200) {
  GetParam().serve(server_);
  const auto check = Network::StartOnlineTest();
  EXPECT_FALSE(check->IsDone());
  EXPECT_EQ(Answer(check), GetParam().online);
  ASSERT_FALSE(server_.Requests().empty());
  EXPECT_EQ(server_.Requests()[0].method, "HEAD");
  EXPECT_EQ(server_.Requests()[0].path, "/probe");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ProbeAnswers,
    testing::Values(
        ProbeCase{"Ok", [](auto& s) { s.Respond("/probe", 200); }, true},
        ProbeCase{"RedirectToOk",
                  [](auto& s) {
                    s.Redirect("/probe", "/home", 301);
                    s.Respond("/home", 200);
                  },
                  true},
        ProbeCase{"NotFound", [](auto& s) { s.Respond("/probe", 404); }, false},
        ProbeCase{"NoContent", [](auto& s) { s.Respond("/probe", 204); }, false},
        ProbeCase{"CaptivePortalLogin",
                  [](auto& s) {
                    s.Redirect("/probe", "/portal/login", 302);
                    s.Respond("/portal/login", 511, "<form>sign in</form>");
                  },
                  false},
        ProbeCase{"ServerError", [](auto& s) { s.Respond("/probe", 503); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTest, ASilentServerCountsAsOfflineAfterFiveSeconds) {
  server_.NeverAnswer("/probe");
  const auto check = Network::StartProbe();
  ASSERT_TRUE(server_.WaitForRequests(1, 10s));
  engine_.StepFrames(290);  // 4.83 s
  EXPECT_FALSE(check->IsDone());
  // Half a second more reaches 5.33 s, past the limit of 5 s.
  EXPECT_TRUE(engine_.StepUntil([&] { return check->IsDone(); }, 0.5));
  EXPECT_FALSE(check->Result());
  EXPECT_TRUE(check->Request()->IsCancelled());
}

TEST_F(NetworkTest, AnUnreachablePlatformAnswersFalseAtOnceWithoutARequest) {
  // The first round sets the settings flag while the device reports a carrier connection; the
  // second clears it and makes the device unreachable. Either cause is thus shown to be enough
  // alone.
  for (bool flightSetting : {true, false}) {
    Network::SetSettings({server_.Url("/probe"), 5, flightSetting});
    SetReachability(flightSetting ? engine::InternetReachability::ViaCarrier
                                  : engine::InternetReachability::NotReachable);
    const auto check = Network::StartOnlineTest();
    EXPECT_TRUE(check->IsDone());
    EXPECT_FALSE(check->Result());
    EXPECT_EQ(check->Request(), nullptr);
    // Starts as true so that the check below fails if a callback added to a finished check is not
    // run at once.
    bool told = true;
    check->OnDone([&](bool online) { told = online; });
    EXPECT_FALSE(told);
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(NetworkTest, CallbacksHearTheAnswerOnce) {
  server_.Respond("/probe", 200);
  const auto check = Network::StartOnlineTest();
  int calls = 0;
  // An offline answer would add 100, so a total of 1 means exactly one call, with true.
  check->OnDone([&](bool online) { calls += online ? 1 : 100; });
  Settle();
  engine_.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(NetworkTest, TasksAwaitTheAnswer) {
  server_.Respond("/probe", 200);
  engine::Task<bool> online = Network::IsSuccessNetwork();
  EXPECT_FALSE(online.IsCompleted());
  Settle();
  engine_.Step();
  ASSERT_TRUE(online.IsCompleted());
  EXPECT_TRUE(*online.Result());

  SetReachability(engine::InternetReachability::NotReachable);
  engine::Task<bool> offline = Network::IsSuccessNetwork();
  ASSERT_TRUE(offline.IsCompleted());
  EXPECT_FALSE(*offline.Result());

  engine::CancellationTokenSource source;
  // The device is still unreachable here, yet this task has to be pending when the token is
  // cancelled, and its status must change without a frame.
  engine::Task<bool> dropped = Network::CheckInternetConnection(source.Token());
  source.Cancel();
  EXPECT_EQ(dropped.Status(), engine::TaskStatus::Cancelled);
  Settle();
}

TEST_F(NetworkTest, WaitingWhileOnlineRaisesAfterOneTestAndOneSecond) {
  server_.Respond("/probe", 200);
  ListenForConnected();
  Network::WaitForConnection();
  Settle();
  // With the frame of Settle this makes 56 frames, or 0.93 s at 60 a second; ten more make 1.1 s
  // and pass the pause.
  engine_.StepFrames(55);
  EXPECT_EQ(raised_, 0);
  engine_.StepFrames(10);
  EXPECT_EQ(raised_, 1);
  engine_.StepFrames(120);
  EXPECT_EQ(raised_, 1);
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(engine_.Service<NetworkService>().RunningWaits(), 0u);
}

TEST_F(NetworkTest, WaitingRetriesEverySecondUntilTheConnectionIsBack) {
  server_.Respond("/probe", 404);
  ListenForConnected();
  Network::WaitForConnection();
  Network::WaitForConnection();
  // Two waits were started and each sends its own probes, so a round adds two requests: 2, 4 and 6
  // here, then 8 after the fourth.
  for (size_t round = 1; round <= 3; ++round) {
    Settle();
    EXPECT_EQ(server_.Requests().size(), 2 * round);
    EXPECT_EQ(raised_, 0);
    // the server's answer changes between two rounds, never while a probe is on its way
    if (round == 3) server_.Respond("/probe", 200);
    // 61 frames last just over a second: enough to end the pause and send the next probes, too
    // short for a further round.
    engine_.StepFrames(61);
  }
  Settle();
  engine_.StepFrames(61);
  EXPECT_EQ(raised_, 2);
  EXPECT_EQ(server_.Requests().size(), 8u);
}

TEST_F(NetworkTest, WaitingInFlightModeSendsNothingUntilTheDeviceIsBack) {
  SetReachability(engine::InternetReachability::NotReachable);
  server_.Respond("/probe", 200);
  ListenForConnected();
  Network::WaitForConnection();
  engine_.StepFrames(200);
  EXPECT_EQ(raised_, 0);
  SetReachability(engine::InternetReachability::ViaLocalArea);
  // The wait looks at the device again after its pause, so up to a second may pass before the
  // probe is sent, and Settle needs it pending.
  engine_.StepFrames(61);
  Settle();
  engine_.StepFrames(61);
  EXPECT_EQ(raised_, 1);
  EXPECT_EQ(server_.Requests().size(), 1u);
}

// A headless run has frames on a manual clock and real time beside it: hundreds of frames may pass
// in a millisecond. The time-out and the pause of a wait count real time only.
class NetworkRealTimeTest : public testing::Test {
 protected:
  NetworkRealTimeTest() {
    // The engine owns the second clock; real_ is a plain pointer kept to advance it, taken before
    // the move empties the unique_ptr.
    auto real = std::make_unique<engine::ManualClock>();
    real_ = real.get();
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), std::move(real));
  }
  void SetUp() override { Network::SetSettings({server_.Url("/probe"), 5, false}); }
  void TearDown() override { Network::SetSettings({}); }

  test_support::LoopbackHttpServer server_;
  engine::ManualClock* real_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(NetworkRealTimeTest, ASilentServerTimesOutAfterFiveSecondsOfRealTimeWhateverTheFramesDo) {
  server_.NeverAnswer("/probe");
  const auto check = Network::StartProbe();
  ASSERT_TRUE(server_.WaitForRequests(1, 10s));
  engine_->StepFrames(1200);  // 20 s of frames
  EXPECT_FALSE(check->IsDone());
  EXPECT_TRUE(engine_->IsWaitingOnRealTime());
  real_->Advance(4.9);
  engine_->Step();
  EXPECT_FALSE(check->IsDone());
  // 4.9 + 0.1 brings the clock to 5 s, so the time-out has to fire on reaching the limit, not
  // somewhere past it.
  real_->Advance(0.1);
  engine_->Step();
  ASSERT_TRUE(check->IsDone());
  EXPECT_FALSE(check->Result());
  EXPECT_TRUE(check->Request()->IsCancelled());
  EXPECT_FALSE(engine_->IsWaitingOnRealTime());
}

TEST_F(NetworkRealTimeTest, TheSecondAfterEachTestOfAWaitIsRealTime) {
  server_.Respond("/probe", 200);
  int raised = 0;
  engine::Subscription<> connected(Network::OnConnected, [&] { ++raised; });
  Network::WaitForConnection();
  const auto& pending = engine_->Service<NetworkService>().PendingChecks();
  ASSERT_EQ(pending.size(), 1u);
  ASSERT_TRUE(pending.front()->Request()->Wait(10s));
  // Ten seconds of frames take the answer in and still leave the pause running, as the real clock
  // has not moved.
  engine_->StepFrames(600);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(engine_->IsWaitingOnRealTime());
  real_->Advance(1);
  engine_->Step();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(engine_->IsWaitingOnRealTime());
}

}  // namespace
}  // namespace Vantorel::Core
