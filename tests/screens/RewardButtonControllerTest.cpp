#include <gtest/gtest.h>

#include <chrono>

#include "core/Network.h"
#include "core/NetworkService.h"
#include "engine/core/Log.h"
#include "publisher/TesseraAdsType.h"
#include "screens/RewardButtonController.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using namespace std::chrono_literals;
using Vantorel::Core::Network;

// A rewarded button's logic over the simulated SDK and a loopback network probe.
class RewardButtonControllerTest : public PublisherFixture {
 protected:
  void SetUp() override {
    PublisherOptions options;
    options.ads = {AdsMode::Simulated, 2, 1, {}};
    StartReady(options);
  }
  void TearDown() override { Network::SetSettings({}); }
  // The probe's answer arrives and is taken in; then the ad plays its 2 s out.
  void Settle() {
    for (const auto& check : engine_.Service<Vantorel::Core::NetworkService>().PendingChecks())
      if (auto request = check->Request()) {
        ASSERT_TRUE(request->Wait(10s));
      }
    for (int i = 0; i < 200; ++i) {
      real_.Advance(1.0 / 60);
      engine_.Step();
    }
  }

  test_support::LoopbackHttpServer server_;
  RewardButtonController logic_;
  int rewards_ = 0;
};

TEST_F(RewardButtonControllerTest, OnlineTheAdIsShownAndItsRewardGrantedOnce) {
  server_.Respond("/probe", 200);
  Network::SetSettings({server_.Url("/probe"), 5, false});
  engine::LogCapture log;
  ASSERT_TRUE(logic_.IsAllow(TesseraAdsType::RewardSaveSimple));
  logic_.Handle([this] { ++rewards_; }, TesseraAdsType::RewardSaveSimple);
  EXPECT_EQ(rewards_, 0);  // the network check comes first
  Settle();
  EXPECT_EQ(rewards_, 1);
  EXPECT_TRUE(log.Contains(std::string("Ads Event:\nShow reward with place key ") + TesseraAdsType::RewardSaveSimple));
}

TEST_F(RewardButtonControllerTest, OfflineNothingIsShownAndNothingGranted) {
  Network::SetSettings({server_.Url("/probe"), 5, true});
  engine::LogCapture log;
  logic_.Handle([this] { ++rewards_; }, TesseraAdsType::RewardSaveSimple);
  Settle();
  EXPECT_EQ(rewards_, 0);
  EXPECT_FALSE(log.Contains("Show reward"));
  EXPECT_TRUE(logic_.IsAllow(TesseraAdsType::RewardSaveSimple));  // the ad was not used up
}

}  // namespace
